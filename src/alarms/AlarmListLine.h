// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line summary of an alarm in the editor's list: start time, schedule, then the alarm's text.
#pragma once

#include "alarms/AlarmRecord.h"

#include <cstdint>
#include <string>

// The editor's one-line summary of an alarm: the start time in columns 1 to 11,
// the schedule in columns 12 to 34, then the alarm text. A word whose field is
// out of range is empty.
std::string AlarmListLine(const TAlarmRecord& record);

// "Sunday" to "Saturday" for 1 to 7; empty for any other number.
std::string WeekdayName(std::int16_t n);
