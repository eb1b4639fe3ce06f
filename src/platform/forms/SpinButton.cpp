// SPDX-License-Identifier: GPL-3.0-or-later
// Two small arrow buttons that focus their control first and repeat while held down.
#include "platform/forms/SpinButton.h"

#include "platform/forms/Control.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {

// A null control counts as one that cannot; focusControl_ is a QPointer, so a control deleted in
// the meantime arrives here as null.
bool CanTakeFocus(const QWidget* control)
{
    return control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

// A raised (or, pressed, sunken) button face with a black frame and a
// triangle pointing up or down, as the classic spin buttons were drawn.
void DrawHalf(QPainter& painter, QRect rect, bool up, bool pressed, const QPalette& palette, bool enabled)
{
    painter.fillRect(rect, Qt::black);
    rect.adjust(1, 1, -1, -1);
    painter.fillRect(rect, palette.color(QPalette::Button));
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    // Light from the top left looks raised, dark there looks sunken; a pressed face gets no edge
    // at its bottom and right.
    const QColor& topLeft = pressed ? dark : light;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    if (!pressed) {
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dark);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dark);
    }
    rect.adjust(1, 1, -1, -1);
    if (pressed)
        rect.translate(1, 1);
    // Rows of 1, 3, 5 ... pixels, as high as the face allows.
    const int rows = std::max(1, std::min(rect.height() / 2, (rect.width() + 1) / 4));
    // At the size hint of 15 by 20 the upper half is 15 by 10, and its unpressed face after both
    // insets is 11 by 6 at (2, 2). That gives min(6 / 2, 12 / 4) = 3 rows, top 2 + 3 / 2 = 3 and
    // centre 2 + 10 / 2 = 7.
    const int top = rect.top() + (rect.height() - rows) / 2;
    const int centre = rect.left() + (rect.width() - 1) / 2;
    const QColor ink = enabled ? palette.color(QPalette::Active, QPalette::ButtonText)
                               : palette.color(QPalette::Disabled, QPalette::ButtonText);
    for (int row = 0; row < rows; ++row) {
        // With 3 rows half runs 0, 1, 2 for the up arrow and 2, 1, 0 for the down arrow.
        const int half = up ? row : rows - 1 - row;
        painter.fillRect(QRect(centre - half, top + row, 2 * half + 1, 1), ink);
    }
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent)
    , repeatTimer_(this)
{
    FollowControlRules(*this);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    // The spin button takes the focus only when its FocusControl cannot.
    setFocusPolicy(Qt::NoFocus);
    connect(&repeatTimer_, &QTimer::timeout, this, &SpinButton::repeat);
}

QSize SpinButton::sizeHint() const
{
    return {15, 20};
}

QRect SpinButton::partRect(Part part) const
{
    // An odd height gives its spare pixel to the lower half: 21 splits into 10 and 11.
    const int upHeight = height() / 2;
    if (part == Part::Up)
        return {0, 0, width(), upHeight};
    if (part == Part::Down)
        return {0, upHeight, width(), height() - upHeight};
    // An empty rectangle contains no point, so None can never be hit.
    return {};
}

SpinButton::Part SpinButton::partAt(const QPoint& pos) const
{
    if (partRect(Part::Up).contains(pos))
        return Part::Up;
    if (partRect(Part::Down).contains(pos))
        return Part::Down;
    return Part::None;
}

void SpinButton::clickPart(Part part)
{
    if (part == Part::Up)
        emit upClicked();
    else if (part == Part::Down)
        emit downClicked();
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool enabled = isEnabled();
    DrawHalf(painter, partRect(Part::Up), true, pressed_ == Part::Up && pointerOnPressed_, palette(), enabled);
    // The halves share the black line between them.
    DrawHalf(painter, partRect(Part::Down).adjusted(0, -1, 0, 0), false, pressed_ == Part::Down && pointerOnPressed_,
        palette(), enabled);
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    const Part part = partAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || part == Part::None) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The focus moves before the click, so a handler of upClicked or downClicked already finds it
    // in its new place.
    if (CanTakeFocus(focusControl_)) {
        if (!focusControl_->hasFocus())
            focusControl_->setFocus(Qt::OtherFocusReason);
    } else if (!hasFocus()) {
        // The NoFocus policy stops Tab and plain clicks, not this call; from here on the arrow
        // keys reach keyPressEvent.
        setFocus(Qt::MouseFocusReason);
    }
    pressed_ = part;
    pointerOnPressed_ = true;
    update();
    // Started before the click: a handler may run a modal dialog inside clickPart, and repeat must
    // already be ticking to notice it. The explicit time also replaces the RepeatMs left by an
    // earlier press.
    repeatTimer_.start(FirstRepeatMs);
    clickPart(part);
}

void SpinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (pressed_ == Part::None)
        return;
    // Leaving the half only pauses the clicks: the timer runs on, and they resume when the pointer
    // comes back.
    const bool on = partAt(event->position().toPoint()) == pressed_;
    if (on != pointerOnPressed_) {
        pointerOnPressed_ = on;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressed_ != Part::None)
        release();
}

void SpinButton::repeat()
{
    // A handler that opened a modal window took the mouse: the release comes
    // there, so the repeat ends here.
    const QWidget* modal = QApplication::activeModalWidget();
    // A spin button inside the modal window itself keeps repeating.
    if (pressed_ == Part::None || (modal && modal != window())) {
        release();
        return;
    }
    // Only the first wait is long: a held button clicks at about 0, 400, 500 and 600 ms.
    repeatTimer_.setInterval(RepeatMs);
    if (pointerOnPressed_)
        clickPart(pressed_);
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        clickPart(event->key() == Qt::Key_Up ? Part::Up : Part::Down);
    else
        QWidget::keyPressEvent(event);
}

// May be called with nothing pressed. pointerOnPressed_ keeps its old value, as it counts only
// while pressed_ names a half.
void SpinButton::release()
{
    repeatTimer_.stop();
    pressed_ = Part::None;
    update();
}

void SpinButton::changeEvent(QEvent* event)
{
    // Disabled, hidden or left for another window, the button gets no release.
    if ((event->type() == QEvent::EnabledChange && !isEnabled())
        || (event->type() == QEvent::ActivationChange && !isActiveWindow()))
        release();
    QWidget::changeEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event)
{
    release();
    QWidget::hideEvent(event);
}

} // namespace platform
