// SPDX-License-Identifier: GPL-3.0-or-later
// A panel with an outer bevel, a border and an inner bevel around a centred caption.
#include "platform/forms/BevelPanel.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace platform {

namespace {

// Draws width nested rectangles with top-left and bottom-right colours, and
// shrinks rect past them.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width)
{
    // A width of zero or less draws nothing, and the loop ends early once no area is left. A 10 by
    // 10 rectangle with width 2 comes out as 6 by 6.
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
        // Painted after the top and left edges, so the top-right and bottom-left corners take the
        // bottom-right colour.
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

} // namespace

// The two colours are copied from the palette here, once; a later palette change leaves them as
// they are.
BevelPanel::BevelPanel(QWidget* parent)
    : QWidget(parent)
    , color_(palette().color(QPalette::Button))
    , fontColor_(palette().color(QPalette::ButtonText))
{
    // Every pixel is painted, so a new caption repaints the panel alone, not
    // the window behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    // A caption that blinks from "Alarm" to blank and back is not announced again, because spoken_
    // still holds "Alarm". spoken_ moves on even when announce_ keeps the change silent, so
    // gaining the focus later does not announce it.
    if (!caption.isEmpty() && caption != spoken_) {
        spoken_ = caption;
        if (announce_ == Announce::EveryChange || (announce_ == Announce::WhenFocused && hasFocus()))
            announce();
    }
    update();
}

void BevelPanel::announce()
{
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}

void BevelPanel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

void BevelPanel::setFontColor(const QColor& color)
{
    fontColor_ = color;
    update();
}

void BevelPanel::setBevelOuter(Bevel bevel)
{
    outer_ = bevel;
    update();
}

void BevelPanel::setBevelInner(Bevel bevel)
{
    inner_ = bevel;
    update();
}

void BevelPanel::setBevelWidth(int width)
{
    bevelWidth_ = width;
    update();
}

void BevelPanel::setBorderWidth(int width)
{
    borderWidth_ = width;
    update();
}

void BevelPanel::setFontHeight(int height)
{
    fontHeight_ = height;
    // The cached font was fitted to the old height; the next paint that draws a caption fits a new
    // one.
    drawnFont_.reset();
    update();
}

QFont BevelPanel::fontForHeight(int height) const
{
    QFont f = font();
    const int cell = std::max(height, 1);
    // Qt sizes fonts by their em; scale it so ascent plus descent is the cell.
    f.setPixelSize(cell);
    const int measured = QFontMetrics(f).height();
    if (measured > cell) {
        // Scales down in proportion, rounding down: a cell of 12 that measures 15 gives 144 / 15 =
        // 9. Metrics do not scale evenly, so the loop below steps down further while the font is
        // still too tall, stopping at 1. A font that already fits is not enlarged.
        int size = std::max(1, cell * cell / measured);
        f.setPixelSize(size);
        while (size > 1 && QFontMetrics(f).height() > cell)
            f.setPixelSize(--size);
    }
    return f;
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    QRect rect = this->rect();
    // Holds rect by reference: each frame shrinks it, so the calls below must run from the outside
    // in, and the fill, focus frame and caption use what remains.
    const auto drawBevel = [&](Bevel bevel) {
        if (bevel == Bevel::Raised)
            Frame3D(painter, rect, light, shadow, bevelWidth_);
        else if (bevel == Bevel::Lowered)
            Frame3D(painter, rect, shadow, light, bevelWidth_);
    };
    drawBevel(outer_);
    // One colour on both sides makes a flat border.
    Frame3D(painter, rect, color_, color_, borderWidth_);
    drawBevel(inner_);
    painter.fillRect(rect, color_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    // A blank caption is already wiped by the fill above.
    if (caption_.isEmpty() || rect.isEmpty())
        return;
    // Fitting the font measures it at several sizes: once per font, not at
    // every caption.
    if (!drawnFont_)
        drawnFont_ = fontForHeight(fontHeight_);
    painter.setFont(*drawnFont_);
    painter.setPen(fontColor_);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

void BevelPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt keeps sending the mouse to the widget where the button went down, so the release can come
    // from outside the panel; that is no click.
    if (event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void BevelPanel::focusInEvent(QFocusEvent* event)
{
    // The focus frame is drawn in paintEvent, so gaining or losing the focus needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void BevelPanel::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void BevelPanel::changeEvent(QEvent* event)
{
    // fontForHeight starts from the widget's own font, so a new one makes the cached fit stale. A
    // palette change needs only the repaint, for the bevel colours read while painting.
    if (event->type() == QEvent::FontChange)
        drawnFont_.reset();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace platform
