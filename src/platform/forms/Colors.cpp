// SPDX-License-Identifier: GPL-3.0-or-later
// A stored colour value, an RGB number or a system colour code, as a colour of the palette.
#include "platform/forms/Colors.h"

#include <QApplication>
#include <QPalette>

namespace platform {

namespace {

// Palette entries of system colour codes 0 to 24, in their numbering.
QColor SystemColor(unsigned index)
{
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0: return p.color(QPalette::Button); // scroll bar
    case 1: return p.color(QPalette::Dark); // desktop
    case 2: return p.color(QPalette::Active, QPalette::Highlight); // active caption
    case 3: return p.color(QPalette::Inactive, QPalette::Window); // inactive caption
    case 4: return p.color(QPalette::Base); // menu
    case 5: return p.color(QPalette::Base); // window
    case 6: return p.color(QPalette::Shadow); // window frame
    case 7: return p.color(QPalette::Text); // menu text
    case 8: return p.color(QPalette::Text); // window text
    case 9: return p.color(QPalette::HighlightedText); // caption text
    case 10: return p.color(QPalette::Mid); // active border
    case 11: return p.color(QPalette::Midlight); // inactive border
    case 12: return p.color(QPalette::Dark); // application workspace
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button); // button face
    case 16: return p.color(QPalette::Dark); // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 19: return p.color(QPalette::Inactive, QPalette::WindowText); // inactive caption text
    case 20: return p.color(QPalette::Light); // button highlight
    case 21: return p.color(QPalette::Shadow); // 3-D dark shadow
    case 22: return p.color(QPalette::Midlight); // 3-D light
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Window);
    }
}

} // namespace

QColor ColorFromValue(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    if (bits & 0x80000000u)
        return SystemColor(bits & 0xFFu);
    return QColor(
        static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF));
}

} // namespace platform
