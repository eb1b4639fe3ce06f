// SPDX-License-Identifier: GPL-3.0-or-later
// The requests' process-wide record: those held until the clock has read its settings.
#pragma once

#include "remote/ClockRequest.h"

#include <utility>
#include <vector>

// The requests' process-wide record, with its value at program start.
struct RemoteState {
    // Requests that came before the main window's first activation read the
    // settings, in their order, each with the windows that carry it out.
    std::vector<std::pair<ClockRequest, ClockControl*>> HeldRequests;
};

inline RemoteState Remote;
