// SPDX-License-Identifier: GPL-3.0-or-later
// The carets of the program's edit boxes blink only while the user works.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace platform {

// While it lives, the caret of every edit box of the application stops
// blinking after `rest` without a key press or a mouse click and shows
// steadily; the next key or click makes it blink again (the desktop's
// convention: a focused box left alone costs no repaint twice a second).
class CaretBlink : public QObject {
public:
    explicit CaretBlink(std::chrono::milliseconds rest = std::chrono::seconds(10));
    ~CaretBlink() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest();

    // The toolkit's blink period when blinking, as it was at the start.
    int flashTime_;
    QTimer restTimer_;
};

} // namespace platform
