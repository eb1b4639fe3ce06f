// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box with its button and icon flags and the answer the user gave.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Buttons (one of) and icon (one of), or-ed together.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;

// What the user pressed.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A modal message box over parent with text, title, the buttons and icon of
// flags; the first button is the default. Escape and the close box answer
// IDCANCEL where there is a Cancel button (or IDOK for MB_OK alone) and do
// nothing otherwise.
int MessageBox(QWidget* parent, const QString& text, const QString& title, unsigned flags);

// A modal box with OK that reports a fault: shown above every window, the
// splash too, and above the windows shown while it is up, with the focus, so
// it is neither missed nor answered blind.
void FaultBox(const QString& text, const QString& title);

} // namespace platform
