// SPDX-License-Identifier: GPL-3.0-or-later
// A panel with an outer bevel, a border and an inner bevel around a centred caption.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace platform {

// A panel in the style of the form library's: an outer bevel, a border in the
// panel's colour, an inner bevel, and a caption centred in what is left.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { None = 0, Lowered = 1, Raised = 2 };

    explicit BevelPanel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // What a screen reader reads as the panel's name and value: the caption,
    // or the last one that was not blank (a blink keeps it).
    QString spokenCaption() const { return spoken_; }
    // Who is told of a new caption: a screen reader always (EveryChange), or
    // only while the panel has the focus (WhenFocused), else at announce()
    // (WhenAsked: never of itself).
    enum class Announce { EveryChange, WhenFocused, WhenAsked };
    void setAnnounce(Announce announce) { announce_ = announce; }
    // Tells a screen reader the caption now.
    void announce();
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);
    Bevel bevelOuter() const { return outer_; }
    void setBevelOuter(Bevel bevel);
    Bevel bevelInner() const { return inner_; }
    void setBevelInner(Bevel bevel);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

    // The font's cell height in pixels, ascent plus descent; may be zero or
    // negative, which draws at the smallest size.
    int fontHeight() const { return fontHeight_; }
    void setFontHeight(int height);
    // The font drawn for a given cell height.
    QFont fontForHeight(int height) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    QString spoken_;
    Announce announce_ = Announce::EveryChange;
    QColor color_;
    QColor fontColor_;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    int fontHeight_ = 12;
    std::optional<QFont> drawnFont_; // fontForHeight(fontHeight_)
};

} // namespace platform
