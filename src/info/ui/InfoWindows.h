// SPDX-License-Identifier: GPL-3.0-or-later
// What the splash and About windows share: the version text, the title lines' look, centring on the screen.
#pragma once

#include "Version.h"

class QLabel;
class QWidget;

// The version both information windows show; their layouts carry an older
// text that is replaced before it can be seen.
inline constexpr const char* VersionText = "Version " HORAVOX_VERSION;

// Places a top-level window in the middle of the screen it is on.
void CentreOnScreen(QWidget& window);

// The product name, version and copyright lines both windows share. Set as a
// font and a palette: a style sheet would bring the style-sheet engine, the
// larger part of a megabyte, into a clock that is only starting.
void StyleTitleLines(QLabel& name, QLabel& version, QLabel& copyright);
