// SPDX-License-Identifier: GPL-3.0-or-later
// Quiet hours: whether a moment lies in the range and days set, when neither time nor sound is heard.
#pragma once

#include "platform/DateTime.h"

#include <string>
#include <string_view>

struct TClockSettings;

// The days quiet hours apply to, as "Quiet Days" stores them.
enum QuietDays : int { QuietEveryDay = 0, QuietWeekdays = 1, QuietWeekends = 2 };

// From and To are minutes of the day; To is the first minute that is heard
// again.
struct QuietRange {
    int from = 0;
    int to = 0;
    int days = QuietEveryDay;
};

// Whether the moment lies in the range. A range that crosses midnight belongs
// to the day it starts on (Friday 22:00 to 07:00 is a weekday's night, up to
// Saturday 07:00); From = To is no range at all.
bool InQuietHours(const QuietRange& range, platform::TDateTime moment);

// The rule as the settings give it: never while quiet hours are off.
bool QuietNow(const TClockSettings& settings, platform::TDateTime moment);

// A time of day as the settings file keeps it, "hh:nn" on 24 hours.
std::string StoredQuietTime(int minutes);
// A time of day as the face shows it, "h:mm AM/PM" or on the 24-hour dial.
std::string ShownQuietTime(int minutes);
// A time typed or stored, 24-hour or with AM/PM, as minutes of the day
// (seconds dropped). Throws EConvertError ("'%s' is not a valid time").
int QuietTimeFromText(std::string_view text);
