// SPDX-License-Identifier: GPL-3.0-or-later
// A list box whose click event fires when the user changes the current entry, not from code.
#include "platform/forms/ListBox.h"

#include "platform/forms/Control.h"
#include "platform/forms/ItemHeight.h"

#include <QAccessible>
#include <QScopedValueRollback>
#include <QTimer>

namespace platform {

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    FollowControlRules(*this);
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (!byUser_)
            return;
        // A row the handler sets is set from code.
        const QScopedValueRollback<bool> fromCode(byUser_, false);
        emit clickEvent();
    });
}

void ListBox::setItemHeight(int height)
{
    itemHeight_ = height;
    SetItemHeight(*this, height);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Qt reports the focus of the list only, which a screen reader reads as
    // "list with 1 item" and no entry: the entry is reported as a change of
    // entry is, after the list's own report, which follows this handler.
    QTimer::singleShot(0, this, [this] {
        if (!hasFocus() || currentRow() < 0)
            return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentRow());
        QAccessible::updateAccessibility(&focus);
    });
}

// The user's own changes of the current entry come through these.
void ListBox::mousePressEvent(QMouseEvent* event)
{
    // The rollback restores the earlier value on return or exception, so a later setCurrentRow
    // stays silent.
    const QScopedValueRollback<bool> user(byUser_, true);
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    const QScopedValueRollback<bool> user(byUser_, true);
    QListWidget::mouseMoveEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback<bool> user(byUser_, true);
    QListWidget::keyPressEvent(event);
}

} // namespace platform
