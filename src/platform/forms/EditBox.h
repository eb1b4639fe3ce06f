// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box with the change, enter, exit and key-down events the windows' handlers expect.
#pragma once

#include <QLineEdit>

namespace platform {

// An edit box.
// - Change: connect textChanged. It fires inside setText when the text
//   differs and not when it is equal, so a handler that sets another box's
//   text runs that box's change handler at once (collect its exception with
//   RethrowPending right after the setText).
// - entered/exited: the focus comes into the box or leaves it for another
//   control; switching to another application and back raises neither.
// - keyDown: every key press before the box handles it, as a virtual-key
//   number (KeyPress.h); a handler that sets it to 0 swallows the key.
// - Entered by Tab, Backtab or from code the whole text is selected; a mouse
//   click places the cursor.
// - maxLength (Qt's) limits typing (and cuts a longer setText). frame=false
//   draws no border at all; flat=true with the frame draws one dark line
//   instead of the sunken frame.
// Wiring, with handlers through platform::Handler:
//   connect(ui.STimeHour, &EditBox::textChanged, this, Handler(this, &TAlarmSet::STimeHourChange));
//   connect(ui.STimeHour, &EditBox::keyDown, this, Handler(this, &TAlarmSet::STimeHourKeyDown));
//   where STimeHourKeyDown(int& key).
class EditBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool flat READ isFlat WRITE setFlat)

public:
    explicit EditBox(QWidget* parent = nullptr);

    bool isFlat() const { return flat_; }
    void setFlat(bool flat);

signals:
    void entered();
    void exited();
    void keyDown(int& key);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A key the key-down handlers left to the box.
    virtual void handleKey(QKeyEvent* event);
    // The focus goes or comes with the window's activation, not to or from
    // another control.
    static bool WithTheWindow(Qt::FocusReason reason);

private:
    bool flat_ = false;
    // The focus left with the window's activation and comes back the same way.
    bool awayWithWindow_ = false;
};

} // namespace platform
