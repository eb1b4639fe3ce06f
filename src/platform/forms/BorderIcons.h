// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the window manager for a title and border only, without the window's buttons.
#pragma once

class QWidget;

namespace platform {

// Asks the window manager for a title and a border only: no system menu,
// minimise, maximise or close button. Qt writes only the Motif function hints,
// and window managers draw their buttons from the decoration hints, so both
// are written. (Openbox keeps its buttons whatever the hints say, but drops
// the window menu.) Call before the window is mapped, in its first
// showEvent; does nothing off X11.
void RemoveBorderIcons(QWidget& window);

} // namespace platform
