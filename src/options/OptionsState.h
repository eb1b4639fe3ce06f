// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/Settings.h"

// The options dialog's process-wide record, with its value at program start.
struct OptionsState {
    // The dialog's working copy of Settings, copied back whole on OK.
    TClockSettings DialogSettings;
};

inline OptionsState Options;
