// SPDX-License-Identifier: GPL-3.0-or-later
// TDateTime, days since 30 December 1899, and its calendar: encoding, decoding, weekdays, minutes.
#include "platform/DateTime.h"

#include "platform/Errors.h"
#include "platform/Services.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

using namespace std::chrono;

// Day 0 of TDateTime; 1 January 1900 is day 2.
constexpr sys_days Epoch = sys_days {year {1899} / December / 30};

// For moments before the epoch days is negative, but msOfDay always lies in 0 to 86,399,999.
struct Split {
    std::int64_t days;
    std::int64_t msOfDay;
};

// Rounds to the millisecond first so that 0.99999999 of a day is the next midnight.
Split SplitValue(TDateTime value)
{
    const auto total = static_cast<std::int64_t>(std::llround(value * MSecsPerDay));
    std::int64_t days = total / MSecsPerDay;
    std::int64_t ms = total % MSecsPerDay;
    // Division truncates toward zero, so a negative remainder borrows a day. For -0.25, days 0 and
    // ms -21,600,000 become -1 and 64,800,000: 18:00 on 29 December 1899. Date plus time of day
    // thus gives the value back.
    if (ms < 0) {
        --days;
        ms += MSecsPerDay;
    }
    return {days, ms};
}

} // namespace

bool IsLeapYear(int y)
{
    return year {y}.is_leap();
}

int DaysInMonth(int y, int m)
{
    if (m < 1 || m > 12)
        return 0;
    return static_cast<int>(unsigned {(year {y} / month {static_cast<unsigned>(m)} / last).day()});
}

bool TryEncodeDate(int y, int m, int d, TDateTime& result)
{
    // The month is checked before DaysInMonth is asked. On failure result keeps its old value,
    // here and in TryEncodeTime.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m))
        return false;
    const year_month_day ymd {year {y}, month {static_cast<unsigned>(m)}, day {static_cast<unsigned>(d)}};
    result = static_cast<TDateTime>((sys_days {ymd} - Epoch).count());
    return true;
}

bool TryEncodeTime(int h, int n, int s, int ms, TDateTime& result)
{
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        return false;
    // The whole sum is an integer and is divided once, so equal parts always give the identical
    // double. 18:00 is 64,800,000 ms, or 0.75.
    result = static_cast<TDateTime>(((h * 60 + n) * 60 + s) * 1000 + ms) / MSecsPerDay;
    return true;
}

TDateTime EncodeDate(int y, int m, int d)
{
    TDateTime result = 0;
    if (!TryEncodeDate(y, m, d, result))
        throw EConvertError("Invalid argument to date encode");
    return result;
}

TDateTime EncodeTime(int h, int n, int s, int ms)
{
    TDateTime result = 0;
    if (!TryEncodeTime(h, n, s, ms, result))
        throw EConvertError("Invalid argument to time encode");
    return result;
}

DateParts DecodeDate(TDateTime value)
{
    const year_month_day ymd {Epoch + days {SplitValue(value).days}};
    return {
        static_cast<int>(ymd.year()), static_cast<int>(unsigned {ymd.month()}), static_cast<int>(unsigned {ymd.day()})};
}

TimeParts DecodeTime(TDateTime value)
{
    const std::int64_t ms = SplitValue(value).msOfDay;
    // For 45,296,789 ms this gives 12, 34, 56 and 789.
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
        static_cast<int>(ms % 1000)};
}

int DayOfWeek(TDateTime value)
{
    const weekday wd {Epoch + days {SplitValue(value).days}};
    // c_encoding counts from Sunday as 0. Day 0, 30 December 1899, was a Saturday and gives 7.
    return static_cast<int>(wd.c_encoding()) + 1;
}

TDateTime DateOf(TDateTime value)
{
    return static_cast<TDateTime>(SplitValue(value).days);
}

TDateTime TimeOf(TDateTime value)
{
    return static_cast<TDateTime>(SplitValue(value).msOfDay) / MSecsPerDay;
}

TDateTime MinuteMoment(TDateTime date, int hour, int minute)
{
    // Any time of day in date is dropped first. An hour or minute out of range throws
    // EConvertError.
    return DateOf(date) + EncodeTime(hour, minute, 0, 0);
}

TDateTime MinuteOf(TDateTime value)
{
    // DecodeTime and DateOf share the rounding of SplitValue, so a value a fraction of a
    // millisecond before midnight gives 0:00 of the next day in both parts.
    const TimeParts t = DecodeTime(value);
    return MinuteMoment(value, t.hour, t.minute);
}

TDateTime LocalMoment(double epochSeconds)
{
    // Rounds down, not toward zero, so the fraction is not negative before 1970 either: -0.25
    // gives second -1 and 750 ms.
    const double whole = std::floor(epochSeconds);
    const auto seconds = static_cast<std::time_t>(whole);
    // The subtraction can round up to exactly 1 for a tiny negative input; the clamp keeps 1000
    // from being refused by TryEncodeTime.
    const int ms = std::clamp(static_cast<int>((epochSeconds - whole) * 1000), 0, 999);
    std::tm local {};
    localtime_r(&seconds, &local);
    TDateTime date = 0;
    TDateTime time = 0;
    TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
    // A leap second reads as the last whole second of its minute.
    TryEncodeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, ms, time);
    return date + time;
}

int UtcOffsetMinutes(TDateTime local)
{
    const DateParts d = DecodeDate(local);
    const TimeParts t = DecodeTime(local);
    std::tm parts {};
    parts.tm_year = d.year - 1900;
    parts.tm_mon = d.month - 1;
    parts.tm_mday = d.day;
    parts.tm_hour = t.hour;
    parts.tm_min = t.minute;
    parts.tm_sec = t.second;
    // Lets mktime work out from the zone rules whether summer time applies.
    parts.tm_isdst = -1;
    if (std::mktime(&parts) == static_cast<std::time_t>(-1))
        return 0;
    // mktime has filled in tm_gmtoff, seconds east of UTC: 19,800 gives 330.
    return static_cast<int>(parts.tm_gmtoff / 60);
}

TDateTime Now()
{
    return services().clock->now();
}

TDateTime Date()
{
    // Date and Time each read the clock anew, so a pair of calls may straddle midnight. Code that
    // needs both parts of one moment should split a single Now().
    return DateOf(Now());
}

TDateTime Time()
{
    return TimeOf(Now());
}

} // namespace platform
