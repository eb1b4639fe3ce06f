// SPDX-License-Identifier: GPL-3.0-or-later
// The timers' process-wide record: how the running timers are reported.
#pragma once

#include "timers/RunningTimer.h"

#include <functional>
#include <vector>

// The timers' process-wide record, with its value at program start.
struct TimerState {
    // The timers that run, as their windows report them; none until the
    // timer windows install the report.
    std::function<std::vector<RunningTimer>()> RunningTimers;
};

inline TimerState Timers;
