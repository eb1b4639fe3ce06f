// SPDX-License-Identifier: GPL-3.0-or-later
// A help context for Qt's standard dialogs: F1 and a Help button open the help there.
#include "platform/forms/DialogHelp.h"

#include "platform/Dispatch.h"
#include "platform/Services.h"

#include <QDialog>
#include <QDialogButtonBox>

namespace platform {

void AddHelpContext(QDialog& dialog, int context)
{
    if (context == 0)
        return;
    dialog.setProperty("helpContext", context);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // A dialog without a button box keeps the property alone.
    if (!buttons)
        return;
    buttons->addButton(QDialogButtonBox::Help);
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
        [context] { RunHandler([context] { services().help->showContext(context); }); });
}

} // namespace platform
