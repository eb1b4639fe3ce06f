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
    // The clock's own times (face, alarm list, editor, quiet hours): the
    // 24-hour dial instead of AM/PM, and then whether hours below ten get a 0.
    bool TwentyFourHour = false;
    bool PadHour = true;
};

FormatSettings& FormatConventions();

// How a locale writes the time of day and the short date.
struct LocaleFormats {
    bool twentyFourHour = false;
    bool padHour = true;
    // Two digits each, in the locale's order: "mm/dd/yy", "dd/mm/yy" or "yy/mm/dd".
    std::string shortDate = "mm/dd/yy";
    char dateSeparator = '/';
    friend bool operator==(const LocaleFormats&, const LocaleFormats&) = default;
};
// A locale by its name ("de_DE"; "C" and "POSIX" write as en_US does); an
// empty name is the user's own locale.
LocaleFormats FormatsOfLocale(const std::string& name);
// The user's choice of dial: 12, 24, or the locale's own.
enum class TimeFormatChoice { System, TwelveHour, TwentyFourHour };
// Sets the conventions' date format, separator and dial.
void UseFormats(const LocaleFormats& locale, TimeFormatChoice choice);

// The patterns of the clock's own time of day: "h:mm AM/PM" (with ":ss" when
// seconds) on the 12-hour dial, else "hh:nn" or "h:nn" as the locale pads.
std::string ClockTimePattern(bool seconds = false);
// The same, hours always two digits ("hh:mm AM/PM", "hh:nn"), for columns.
std::string ColumnTimePattern();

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
