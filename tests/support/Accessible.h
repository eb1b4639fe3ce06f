// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a widget, for the tests.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace testing_support {

// What a screen reader reads of widget: its accessible interface's text.
inline QString AccessibleText(QWidget& widget, QAccessible::Text kind = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->text(kind) : QString();
}

inline QAccessible::Role AccessibleRole(QWidget& widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible ? accessible->role() : QAccessible::NoRole;
}

// What window last had a screen reader say (AnnounceToScreenReader); empty
// when nothing.
inline QString Announced(QWidget& window)
{
    QWidget* note = window.findChild<QWidget*>("platformAnnouncement", Qt::FindDirectChildrenOnly);
    return note && note->isVisible() ? AccessibleText(*note) : QString();
}

} // namespace testing_support
