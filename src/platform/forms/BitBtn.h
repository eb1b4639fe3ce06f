// SPDX-License-Identifier: GPL-3.0-or-later
// A bitmap button of kind OK, Cancel or Help, with its glyph, caption and action after the click.
#pragma once

#include <QPushButton>

namespace platform {

// A bitmap button. Its kind gives it a drawn glyph, a caption when it has
// none ("OK", "Cancel", "&Help") and an action that runs after the click
// handlers: OK accepts its dialog (a plain window closes) and is the default
// button; Cancel rejects it; Help opens the help at the context of the button
// or of its nearest container with one (the dynamic property "helpContext"),
// else the index. A dialog's close query belongs in an override of
// QDialog::done(), which OK, Cancel, Escape and the close box all reach.
// In a .ui file: <property name="kind"><enum>platform::BitBtn::OK</enum></property>.
class BitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)

public:
    enum Kind { Custom, OK, Cancel, Help };
    Q_ENUM(Kind)

    explicit BitBtn(QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);

    // The glyph drawn for a kind (none for Custom), size by size pixels.
    static QPixmap glyph(Kind kind, int size);

private:
    void act();

    Kind kind_ = Custom;
    bool acting_ = false;
};

} // namespace platform
