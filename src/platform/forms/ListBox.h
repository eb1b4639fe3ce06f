// SPDX-License-Identifier: GPL-3.0-or-later
// A list box whose click event fires when the user changes the current entry, not from code.
#pragma once

#include <QListWidget>

namespace platform {

// A list box whose clickEvent fires when the user changes the current entry
// by mouse or keyboard, not when code sets it (setCurrentRow). itemHeight
// sets the height of every entry in pixels (0: the style's). Taking the
// focus, it tells a screen reader the current entry.
//   connect(ui.AlarmListBox, &ListBox::clickEvent, this, Handler(this, &TAlarmSet::AlarmListBoxClick));
class ListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    explicit ListBox(QWidget* parent = nullptr);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

signals:
    void clickEvent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int itemHeight_ = 0;
    bool byUser_ = false;
};

} // namespace platform
