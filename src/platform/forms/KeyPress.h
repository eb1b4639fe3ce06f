// SPDX-License-Identifier: GPL-3.0-or-later
// A key press as its virtual-key number.
#pragma once

#include "platform/VirtualKeys.h"

class QKeyEvent;

namespace platform {

// The virtual-key number of a key press: letters 'A'..'Z' and digits '0'..'9'
// as their upper-case characters, the keypad's digits VK_NUMPAD0.., F1..F24
// from VK_F1; 0 for a key without one.
int VirtualKey(const QKeyEvent& event);

} // namespace platform
