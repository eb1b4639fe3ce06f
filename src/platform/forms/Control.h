// SPDX-License-Identifier: GPL-3.0-or-later
// What every control of this folder does from its constructor: its accessible name and hint rules.
#pragma once

class QWidget;

namespace platform {

// What every control of this folder does, from its constructor: its
// accessible name follows its hint (UpdateAccessibleName), and its hint
// shows only where ShowsHint allows.
void FollowControlRules(QWidget& control);

} // namespace platform
