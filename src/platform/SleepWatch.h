// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the clock when the machine wakes from a suspend, as logind announces it.
#pragma once

#include <QObject>

#include <functional>

namespace platform {

// Calls woken each time the machine comes back from a suspend, as logind
// announces on the system bus (PrepareForSleep with false). Without a system
// bus or logind it stays silent: the clock then sees the gap at its next tick.
class SleepWatch : public QObject {
    Q_OBJECT

public:
    explicit SleepWatch(std::function<void()> woken, QObject* parent = nullptr);

private slots:
    void prepareForSleep(bool sleeping);

private:
    std::function<void()> woken_;
};

} // namespace platform
