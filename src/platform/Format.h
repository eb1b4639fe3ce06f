// SPDX-License-Identifier: GPL-3.0-or-later
// Date, time and number patterns turned into text, with the format conventions set at start-up.
#pragma once

#include "platform/DateTime.h"

#include <string>
#include <string_view>

namespace platform {

// The text conventions every date, time and number conversion uses. Set once at
// start-up; "/" and ":" in a pattern stand for the two separators.
struct FormatSettings {
    std::string ShortDateFormat = "m/d/yy";
    std::string LongTimeFormat = "h:nn:ss AM/PM";
    char DateSeparator = '/';
    char TimeSeparator = ':';
    char DecimalSeparator = '.';
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
};

FormatSettings& FormatConventions();

// Takes the date separator from the user's regional settings.
void UseSystemDateSeparator();

// Date and time patterns, letters in any case: d dd m mm yy yyyy h hh n nn s ss,
// m or mm right after an hour is minutes; AM/PM (or am/pm) puts every hour on the
// 12-hour dial; / and : are the separators; "..." and '...' are literal; ddddd is
// the short date format and tt the long time format.
std::string FormatDateTime(std::string_view pattern, TDateTime value);
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
// A local moment as ISO 8601 to the whole second with the local offset from
// UTC at that moment, such as "1995-11-15T10:30:20-05:00"; the same in every
// locale.
std::string FormatIsoLocal(TDateTime value);

// Number patterns: 0 a digit always shown, # a digit shown when significant,
// . the decimal separator, anything else literal, as in "$####0.#0".
std::string FormatFloat(std::string_view pattern, double value);

} // namespace platform
