// SPDX-License-Identifier: GPL-3.0-or-later
// The time and free resources in the caption of the active window, and its own caption given back.
#pragma once

#include "platform/Services.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The time and free resources in the caption of the active window.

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
