// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a window in front of the user's work.
#pragma once

#include <QString>

class QWidget;

namespace platform {

// Shows the window, out of the iconic state, and asks for it to be active. On
// X11 through the desktop, as a pager asks: a window manager may refuse a
// program that raises itself while another has the user's attention. On
// Wayland with activationToken, the token the desktop gave for an answer of
// the user's (from a notification), since a compositor activates no window
// on its own say-so.
void BringForward(QWidget& window, const QString& activationToken = {});

} // namespace platform
