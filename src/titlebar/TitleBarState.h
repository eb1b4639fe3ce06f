// SPDX-License-Identifier: GPL-3.0-or-later
// The title bar's process-wide records: the window last written, its saved caption, the suffix.
#pragma once

#include "platform/Services.h"

#include <cstdint>
#include <string>

// The title bar's process-wide records, each with its value at program start:
// the window whose caption was last written (0 for none); its caption without
// the suffix, at most CaptionLimit characters; that caption followed by the
// suffix, as last written; the free-resources percentage at the last write
// and at this tick; this tick's suffix, such as " - 10:15 AM (62%)".
struct TitleBarState {
    platform::WindowId TitleWindow = 0;
    std::string SavedCaption;
    std::string ComposedCaption;
    std::uint16_t LastFreeResPercent = 0;
    std::uint16_t FreeResPercent = 0;
    std::string CaptionSuffix;
};

inline TitleBarState TitleBar;
