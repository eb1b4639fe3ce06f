// SPDX-License-Identifier: GPL-3.0-or-later
// The names and roles a screen reader reads for controls and windows.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace platform {

// The name a screen reader reads for a control: its caption without the "&"
// (a button's text, a group box's title), else its hint (tool tip); empty
// when it has neither.
QString AccessibleNameOf(const QWidget& control);

// Gives control the name AccessibleNameOf finds, unless it has one set by
// hand (in the .ui file or in code); a name given here earlier is replaced.
void UpdateAccessibleName(QWidget& control);

// UpdateAccessibleName for every control inside window except labels,
// which a screen reader reads by their text already. Windows call it after
// setupUi, and again after changing captions.
void NameForAccessibility(QWidget& window);

// Puts the accessible interfaces of this folder ahead of Qt's own, once;
// call it after the QApplication is made (the controls here call it too).
// Top-level windows that are no dialogs become frames named by their
// caption; a speed button's "Press" and "Toggle" are its click; a panel
// reads as its caption; a widget given a role by SetAccessibleRole has it.
void InstallAccessibleInterfaces();

// The role a screen reader announces for widget, where Qt gives a plain
// container ("filler", "frame"): e.g. QAccessible::ToolBar for a bar of
// speed buttons, QAccessible::AlertMessage for a message window. Set it
// before the widget is shown.
void SetAccessibleRole(QWidget& widget, QAccessible::Role role);

// Has a screen reader say text now, wherever the focus is, as it says a
// notification that shows in window; nothing is drawn.
void AnnounceToScreenReader(QWidget& window, const QString& text);
// The same for what a window says as it closes (hidden already, or about to
// be): said from another window of the program that shows, the active one
// first; nothing is said when no other shows.
void AnnounceAsWindowGoes(const QWidget& going, const QString& text);

} // namespace platform
