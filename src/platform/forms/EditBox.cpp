// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box with the change, enter, exit and key-down events the windows' handlers expect.
#include "platform/forms/EditBox.h"

#include "platform/forms/Control.h"
#include "platform/forms/KeyPress.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace platform {

EditBox::EditBox(QWidget* parent)
    : QLineEdit(parent)
{
    FollowControlRules(*this);
}

// Popups count too, so opening a context menu over the box is no exit and closing it no new entry.
bool EditBox::WithTheWindow(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

void EditBox::setFlat(bool flat)
{
    flat_ = flat;
    update();
}

void EditBox::focusInEvent(QFocusEvent* event)
{
    // Both conditions are needed: a window activation that brings the focus without an earlier
    // loss of that kind still counts as entering. The flag is read before it is cleared.
    const bool returning = awayWithWindow_ && WithTheWindow(event->reason());
    awayWithWindow_ = false;
    QLineEdit::focusInEvent(event);
    if (returning)
        return;
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    emit entered();
}

void EditBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (WithTheWindow(event->reason())) {
        awayWithWindow_ = true;
        return;
    }
    emit exited();
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    int key = VirtualKey(*event);
    if (key != 0) {
        // The handler writes to this local through the reference, so it has to run within the
        // emit. Only 0 has an effect; another number is ignored, as the box handles the original
        // event.
        emit keyDown(key);
        if (key == 0) {
            event->accept();
            return;
        }
    }
    handleKey(event);
}

void EditBox::handleKey(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
}

void EditBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!flat_ || !hasFrame())
        return;
    // Paints the style's frame and the shadow inside it over: the box's own
    // colour and one dark line.
    QPainter painter(this);
    // One pixel more than the frame, for the shadow. With a frame of 2, width is 3: a box of 100
    // by 20 has its inner area at 3..96 by 3..16, and the bottom strip starts at 17, 3 high.
    const int width = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 1;
    const QRect outer = rect();
    const QRect inner = outer.adjusted(width, width, -width, -width);
    const QColor base = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), base);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()), base);
    painter.fillRect(QRect(outer.left(), outer.top(), inner.left() - outer.left(), outer.height()), base);
    painter.fillRect(QRect(inner.right() + 1, outer.top(), outer.right() - inner.right(), outer.height()), base);
    painter.setPen(palette().color(QPalette::WindowText));
    // Drawn after the strips, which would cover it. A one-pixel pen draws the right and bottom
    // edges one pixel outside the rectangle's size, hence the -1.
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
}

} // namespace platform
