// SPDX-License-Identifier: GPL-3.0-or-later
// What the splash and About windows share: the version text, the title lines' look, centring on the screen.
#include "info/ui/InfoWindows.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {

void StyleLine(QLabel& label, const QColor& color, int pixels)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(true);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

} // namespace

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void StyleTitleLines(QLabel& name, QLabel& version, QLabel& copyright)
{
    const QColor purple(0x80, 0x00, 0x80);
    StyleLine(name, purple, 19);
    StyleLine(version, purple, 13);
    StyleLine(copyright, Qt::black, 11);
}
