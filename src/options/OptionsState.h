// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's process-wide record: its working copy of the settings.
#pragma once

#include "clock/Settings.h"

// The options dialog's process-wide record, with its value at program start.
struct OptionsState {
    // The dialog's working copy of Settings, copied back whole on OK.
    TClockSettings DialogSettings;
};

inline OptionsState Options;
