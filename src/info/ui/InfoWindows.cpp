// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's windows share: the version text, the title lines' look, centring, cascading.
#include "info/ui/InfoWindows.h"

#include "Version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

QString VersionText()
{
    return QCoreApplication::translate("InfoWindows", "Version %1").arg(QStringLiteral(HORAVOX_VERSION));
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame includes the title bar, and move() places the frame's corner, so both sides match.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void CascadePast(QWidget& window, const QList<QWidget*>& others)
{
    // A title bar's height: each window shows the title of the one before.
    constexpr int Step = 28;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QPoint start = window.pos();
    QPoint place = start;
    // Each step passes one window; a window manager may have moved one by a
    // few pixels.
    for (qsizetype step = 0; step < others.size(); ++step) {
        const auto inTheWay = std::find_if(others.begin(), others.end(), [&](const QWidget* other) {
            return other != &window && other->isVisible() && (other->pos() - place).manhattanLength() < Step / 2;
        });
        if (inTheWay == others.end())
            break;
        place = (*inTheWay)->pos() + QPoint(Step, Step);
        if (screen && !screen->availableGeometry().contains(QRect(place, window.frameGeometry().size()))) {
            place = start;
            break;
        }
    }
    window.move(place);
}

void StyleTitleLines(QLabel& name, QLabel& version, QLabel& copyright)
{
    const QColor purple(0x80, 0x00, 0x80);
    StyleLine(name, purple, 19);
    StyleLine(version, purple, 13);
    StyleLine(copyright, Qt::black, 11);
}
