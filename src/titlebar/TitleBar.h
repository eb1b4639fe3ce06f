#pragma once

#include "platform/Services.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The time and free resources in the caption of the active window.

// The window whose caption was last written; 0 for none.
extern platform::WindowId TitleWindow;
// TitleWindow's caption without the suffix, at most CaptionLimit characters.
extern std::string SavedCaption;
// SavedCaption followed by the suffix, as last written.
extern std::string ComposedCaption;
// The free-resources percentage at the last write.
extern std::uint16_t LastFreeResPercent;
// This tick's suffix, such as " - 10:15 AM (62%)".
extern std::string CaptionSuffix;

// Every caption read keeps at most this many characters.
constexpr std::size_t CaptionLimit = 99;

// Chooses this tick's target window and suffix, and follows the user to a new
// window, a new resources percentage or a caption its program has changed.
// Run each tick when TitleBarClock or TitleBarRes is on.
void UpdateTitleBar();

// Writes SavedCaption with this tick's suffix into the target window; run in
// the ticks that refresh the clock face, after UpdateTitleBar.
void RefreshTitleCaption();

// Gives the last written window its own caption back and forgets it, so that no
// window keeps a stale time once both options are off or the program ends.
void RestoreTitleBar();
