// SPDX-License-Identifier: GPL-3.0-or-later
// The socket beside the single-instance lock: the bus's requests for callers without a session bus.
#pragma once

#include "remote/ClockRequest.h"

#include <optional>
#include <string>

// The single-instance channel: a socket beside the lock the clock holds, which
// takes the same requests as the session bus, one line each, for callers that
// have no session bus.

// Opens the channel for the clock that holds the lock. False, after a line on
// standard error, when it cannot; the clock runs on without.
bool StartInstanceChannel(ClockControl& control);
void StopInstanceChannel();

// Asks the clock listening on the channel: the exit code, 0 when it did it, 1
// when it refused or did not answer (said on err). None when no clock listens.
std::optional<int> AskClockOnChannel(const ClockRequest& request, std::string& err);
