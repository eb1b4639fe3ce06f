// SPDX-License-Identifier: GPL-3.0-or-later
// The modal message box with its button and icon flags and the answer the user gave.
#include "platform/forms/MessageBox.h"

#include "platform/Services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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

// Brings box back above a window shown while it is up.
class KeepAbove : public QObject {
public:
    explicit KeepAbove(QWidget& box)
        : box_(box)
    {
        qApp->installEventFilter(this);
    }
    ~KeepAbove() override { qApp->removeEventFilter(this); }
    KeepAbove(const KeepAbove&) = delete;
    KeepAbove& operator=(const KeepAbove&) = delete;

    // After the window's own raise and activation.
    void bringUp()
    {
        QTimer::singleShot(0, &box_, [this] {
            box_.raise();
            box_.activateWindow();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || watched == &box_ || !watched->isWidgetType())
            return false;
        const auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (window->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen))
            bringUp();
        return false;
    }

private:
    QWidget& box_;
};

} // namespace

void FaultBox(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    KeepAbove keep(box);
    keep.bringUp();
    box.exec();
}

int MessageBox(QWidget* parent, const QString& text, const QString& title, unsigned flags)
{
    Box box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    // 0x24 splits into icon 0x20 (question) and buttons 0x4 (Yes and No).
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
    // Yes and No leave this null. Qt would by itself take No as the answer to Escape, but
    // escapeButton() returns just what is set here, so Box can block it.
    box.setEscapeButton(escape);
    box.setWindowFlag(Qt::WindowCloseButtonHint, escape != nullptr);
    // The beep comes before exec, which blocks until the box is gone; a box without an icon is
    // silent.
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
