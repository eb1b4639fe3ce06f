// SPDX-License-Identifier: GPL-3.0-or-later
// A speed button: plain, or one of a group of which one at a time stays down.
#include "platform/forms/SpeedButton.h"

#include "platform/forms/Control.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <vector>

namespace platform {

SpeedButton::SpeedButton(QWidget* parent)
    : QToolButton(parent)
{
    FollowControlRules(*this);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::toggled, this, &SpeedButton::releaseOthers);
}

void SpeedButton::setGroupIndex(int index)
{
    groupIndex_ = index;
    setCheckable(index > 0);
}

void SpeedButton::setAllowAllUp(bool allow)
{
    allowAllUp_ = allow;
}

void SpeedButton::setGlyphs(const QPixmap& up, const QPixmap& down)
{
    QIcon icon;
    icon.addPixmap(up, QIcon::Normal, QIcon::Off);
    icon.addPixmap(down, QIcon::Normal, QIcon::On);
    setIcon(icon);
}

void SpeedButton::nextCheckState()
{
    // A down button of a group that must keep one down stays down.
    if (isChecked() && !allowAllUp_)
        return;
    QToolButton::nextCheckState();
}

void SpeedButton::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own; Enter presses it too.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out; repeats of a held key don't
    // click again here.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void SpeedButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    // A flat tool button shows no focus in every style: draw the frame here.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void SpeedButton::releaseOthers(bool checked)
{
    if (!checked || groupIndex_ <= 0 || !parentWidget())
        return;
    // setChecked bypasses nextCheckState, so a button that a click may not release still comes up
    // here. Its toggled(false) returns at the check above, so the calls don't cascade.
    for (SpeedButton* other : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->groupIndex_ == groupIndex_)
            other->setChecked(false);
    }
}

void AddSpeedButtonsToTabOrder(QWidget& window)
{
    std::vector<SpeedButton*> buttons;
    for (SpeedButton* button : window.findChildren<SpeedButton*>())
        buttons.push_back(button);
    const auto place = [&window](const QWidget* widget) { return widget->mapTo(&window, QPoint(0, 0)); };
    std::stable_sort(buttons.begin(), buttons.end(), [&](const SpeedButton* a, const SpeedButton* b) {
        const QPoint pa = place(a);
        const QPoint pb = place(b);
        // Column by column from the left, each from the top: (10, 5), (10, 40), then (50, 0).
        return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
    });
    // The last stop of the window's own Tab order.
    QWidget* previous = nullptr;
    for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window;
         widget = widget->nextInFocusChain()) {
        if (!qobject_cast<SpeedButton*>(widget) && (widget->focusPolicy() & Qt::TabFocus)
            && window.isAncestorOf(widget))
            previous = widget;
    }
    for (SpeedButton* button : buttons) {
        // TabFocus alone: a mouse click still doesn't take the focus from the control being
        // edited.
        button->setFocusPolicy(Qt::TabFocus);
        // Each button is linked behind the one before; in a window without other stops the first
        // button has nothing to follow and starts the chain.
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

} // namespace platform
