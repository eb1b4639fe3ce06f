// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box with its button and icon flags and the answer the user gave.
#include "platform/forms/MessageBox.h"

#include "platform/Services.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace platform {

namespace {

// Without an escape button neither Escape nor the close box answers, as the
// user has to choose.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel) && !escapeButton())
            return;
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        if (!escapeButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

} // namespace

int MessageBox(QWidget* parent, const QString& text, const QString& title, unsigned flags)
{
    Box box(parent);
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
    case MB_YESNOCANCEL:
        buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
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
    box.setWindowFlag(Qt::WindowCloseButtonHint, escape != nullptr);
    if (flags & 0xF0)
        MessageBeep(flags & 0xF0);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const auto& [button, id] : buttons) {
        if (button == pressed)
            return id;
    }
    // Gone without an answer (its parent closed): the most cautious one.
    return buttons.back().second;
}

} // namespace platform
