// SPDX-License-Identifier: GPL-3.0-or-later
// One reading of the clock: the time text of the face and the hour, minute and minute stamp the tick uses.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

// An hour of the day, 0..23, on the 12-hour dial, 1..12.
int DialHour(int hour);

// Reads the clock once, refreshes the values above and returns the time as
// "h:mm:ss AM/PM" when seconds are shown, else "h:mm AM/PM" (or on the 24-hour
// dial, see platform::ClockTimePattern).
std::string CurrentTimeText();
