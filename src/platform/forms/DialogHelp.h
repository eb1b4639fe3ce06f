// SPDX-License-Identifier: GPL-3.0-or-later
// A help context for Qt's standard dialogs: F1 and a Help button open the help there.
#pragma once

class QDialog;

namespace platform {

// Gives one of Qt's standard dialogs a help context: F1 inside it and a Help
// button beside its own buttons open the help at that context. 0 adds none.
void AddHelpContext(QDialog& dialog, int context);

} // namespace platform
