// SPDX-License-Identifier: GPL-3.0-or-later
// A bitmap button of kind OK, Cancel or Help, with its glyph, caption and action after the click.
#include "platform/forms/BitBtn.h"

#include "platform/Dispatch.h"
#include "platform/Services.h"
#include "platform/forms/Accessibility.h"
#include "platform/forms/Control.h"
#include "platform/help/HelpBrowser.h"

#include <QDialog>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace platform {

namespace {

// Custom has no caption of its own and gives an empty string. setKind also compares against this
// to tell a default caption from one set by hand.
QString DefaultCaption(BitBtn::Kind kind)
{
    switch (kind) {
    case BitBtn::OK: return QCoreApplication::translate("BitBtn", "OK");
    case BitBtn::Cancel: return QCoreApplication::translate("BitBtn", "Cancel");
    case BitBtn::Help: return QCoreApplication::translate("BitBtn", "&Help");
    case BitBtn::Custom: break;
    }
    return {};
}

} // namespace

BitBtn::BitBtn(QWidget* parent)
    : QPushButton(parent)
{
    FollowControlRules(*this);
    connect(this, &QPushButton::clicked, this, [this] {
        // acting_ stays set from the click until act() runs, so a quick second click does not
        // queue the action twice.
        if (kind_ == Custom || acting_)
            return;
        // After the window's own click handlers, as the event loop resumes;
        // the dialog's close query runs inside.
        acting_ = true;
        // With the button as context, the timer's call is dropped if the button is destroyed
        // first.
        QTimer::singleShot(0, this, [this] { RunHandler([this] { act(); }); });
    });
}

void BitBtn::setKind(Kind kind)
{
    // Must come before kind_ changes, as it compares with the old kind's caption: going from OK to
    // Cancel turns "OK" into "Cancel", but leaves "Save" alone.
    if (text().isEmpty() || text() == DefaultCaption(kind_))
        setText(DefaultCaption(kind));
    kind_ = kind;
    setDefault(kind == OK);
    const int size = 18;
    QIcon icon;
    if (kind != Custom) {
        icon.addPixmap(glyph(kind, size));
        // The same glyph at 36 pixels with a ratio of 2 still counts as 18 logical pixels, and
        // stays crisp on high-density screens.
        QPixmap sharp = glyph(kind, 2 * size);
        sharp.setDevicePixelRatio(2);
        icon.addPixmap(sharp);
    }
    // For Custom the icon is empty, which clears the glyph of an earlier kind.
    setIcon(icon);
    setIconSize(QSize(size, size));
    // Last, because the name is taken from the caption set above.
    UpdateAccessibleName(*this);
}

void BitBtn::act()
{
    // Cleared before the action, so that a dialog which refuses to close still answers the next
    // click.
    acting_ = false;
    QWidget* top = window();
    // Null when the button sits in a plain window, which is then closed instead.
    auto* dialog = qobject_cast<QDialog*>(top);
    switch (kind_) {
    case OK:
        if (dialog)
            dialog->accept();
        else
            top->close();
        break;
    case Cancel:
        if (dialog)
            dialog->reject();
        else
            top->close();
        break;
    case Help: ShowHelpFor(this); break;
    case Custom: break;
    }
}

QPixmap BitBtn::glyph(Kind kind, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    if (kind == Custom)
        return pixmap;
    // A coloured disc with a white sign, as the program's own pictures.
    const QColor disc = kind == OK ? QColor(0x2e, 0x9d, 0x3a)
        : kind == Cancel           ? QColor(0xd0, 0x32, 0x2c)
                                   : QColor(0x8e, 0x2b, 0xc0);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Floating point, since 18 / 32 in integers would be 0.
    const qreal s = size;
    painter.setPen(QPen(disc.darker(140), s / 16));
    painter.setBrush(disc);
    // The inset is half the pen's width, so the outline stays inside the pixmap: at size 32 the
    // pen is 2 wide and the circle runs from 1 to 31.
    painter.drawEllipse(QRectF(s / 32, s / 32, s - s / 16, s - s / 16));
    QPen sign(Qt::white, s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(sign);
    painter.setBrush(Qt::NoBrush);
    if (kind == OK) {
        QPainterPath tick;
        // Points are fractions of the size, so both icon sizes show the same shape.
        tick.moveTo(s * 0.28, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.68);
        tick.lineTo(s * 0.72, s * 0.34);
        painter.drawPath(tick);
    } else if (kind == Cancel) {
        painter.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
        painter.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
    } else {
        QFont font;
        font.setBold(true);
        font.setPixelSize(qRound(s * 0.7));
        painter.setFont(font);
        painter.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
    }
    return pixmap;
}

} // namespace platform
