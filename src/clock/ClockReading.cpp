// SPDX-License-Identifier: GPL-3.0-or-later
// One reading of the clock: the time text of the face and the hour, minute and minute stamp the tick uses.
#include "clock/ClockReading.h"

#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Format.h"

int DialHour(int hour)
{
    // Hour 0 gives 12, 12 stays 12 and 13 gives 1.
    return hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
}

std::string CurrentTimeText()
{
    const platform::TDateTime now = platform::Now();
    Clock.LastReading = now;
    const platform::TimeParts t = platform::DecodeTime(now);
    Clock.ClockMinute = static_cast<std::uint16_t>(t.minute);
    Clock.ClockHour = static_cast<std::uint16_t>(DialHour(t.hour));
    Clock.MinuteStamp = platform::MinuteMoment(now, t.hour, t.minute);
    return platform::FormatDateTime(platform::ClockTimePattern(Clock.Settings.ShowSec), now);
}
