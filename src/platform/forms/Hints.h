// SPDX-License-Identifier: GPL-3.0-or-later
// Hints (tool tips) on or off for the whole application, and per control or container.
#pragma once

class QWidget;

namespace platform {

// Turns hints (tool tips) on or off for every window of the application.
void SetShowHints(bool show);

// Whether a control of this folder shows its hint: as the dynamic property
// "showHint" of the control or of its nearest container that has one says
// (in a .ui file <property name="showHint" stdset="0"><bool>false</bool>);
// true where none has it. The hint stays its accessible name either way.
bool ShowsHint(const QWidget& control);

} // namespace platform
