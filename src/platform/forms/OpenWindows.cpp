// SPDX-License-Identifier: GPL-3.0-or-later
// Windows already open, found again and brought back to the user.
#include "platform/forms/OpenWindows.h"

#include <QApplication>
#include <QWidget>

namespace platform {

namespace {

void Raise(QWidget& window)
{
    // Only when minimized, as showNormal would also take a maximized window out of that state.
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

bool Over(const QWidget* box, const QWidget& window)
{
    // Parents are followed across window borders, so a box opened from a dialog of window counts
    // too.
    for (const QWidget* owner = box; owner; owner = owner->parentWidget()) {
        if (owner == &window)
            return true;
    }
    return false;
}

} // namespace

void BringUp(QWidget& window)
{
    // Window goes first: raised after the box, it would cover it.
    Raise(window);
    QWidget* box = QApplication::activeModalWidget();
    if (box && box != &window && Over(box, window))
        Raise(*box);
}

QWidget* OpenWindow(const QMetaObject& type)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden windows are listed too and are skipped; a minimized one still counts as visible,
        // and Raise restores it.
        if (window->isVisible() && window->metaObject()->inherits(&type))
            return window;
    }
    return nullptr;
}

bool BringUpOpen(const QMetaObject& type)
{
    QWidget* window = OpenWindow(type);
    if (window)
        BringUp(*window);
    return window != nullptr;
}

} // namespace platform
