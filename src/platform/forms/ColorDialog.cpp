// SPDX-License-Identifier: GPL-3.0-or-later
// The colour dialog with the application's sixteen custom colours and a help context.
#include "platform/forms/ColorDialog.h"

#include "platform/forms/DialogHelp.h"

#include <QColorDialog>

namespace platform {

std::optional<QColor> ColorDialog(QWidget* parent, const QColor& initial, const QString& title, int helpContext)
{
    QColorDialog dialog(initial, parent);
    // Qt's own dialog, the same on every desktop, with the custom colours below.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    AddHelpContext(dialog, helpContext);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

QColor CustomColor(int index)
{
    return QColorDialog::customColor(index);
}

void SetCustomColor(int index, const QColor& color)
{
    QColorDialog::setCustomColor(index, color);
}

} // namespace platform
