#include "platform/forms/MessageBox.h"

#include "platform/Services.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform {

int MessageBox(QWidget* parent, const QString& text, const QString& title, unsigned flags)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (flags & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    switch (flags & 0x0F) {
    case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNOCANCEL: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}; break;
    case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
    default: buttons = {{QMessageBox::Ok, IDOK}}; break;
    }
    for (const auto& [button, id] : buttons)
        box.addButton(button);
    box.setDefaultButton(buttons.front().first);
    // Escape answers as the box's close button does: Cancel, or OK alone.
    QAbstractButton* escape = box.button(QMessageBox::Cancel);
    if (!escape && buttons.size() == 1)
        escape = box.button(QMessageBox::Ok);
    box.setEscapeButton(escape);
    if (flags & 0xF0)
        MessageBeep(flags & 0xF0);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& [button, id] : buttons) {
        if (button == pressed)
            return id;
    }
    return escape ? buttons.back().second : buttons.front().second;
}

} // namespace platform
