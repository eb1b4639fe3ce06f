// SPDX-License-Identifier: GPL-3.0-or-later
// TDateTime, days since 30 December 1899, and its calendar: encoding, decoding, weekdays, minutes.
#pragma once

#include <cstdint>

namespace platform {

// Whole days since 30 December 1899 plus the fraction of the day elapsed.
using TDateTime = double;

constexpr std::int64_t MSecsPerDay = 86'400'000;
constexpr int MinsPerDay = 1440;

struct DateParts {
    int year = 1899, month = 12, day = 30;
};

struct TimeParts {
    int hour = 0, minute = 0, second = 0, msec = 0;
};

// Throw EConvertError on a date or time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
// Non-throwing forms: false when the parts are out of range.
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);

DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);

// The date part (midnight) and the time-of-day part of a moment.
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// A moment cut to its whole minute, built as date + EncodeTime(h, m, 0, 0), so
// that every whole-minute moment made anywhere compares equal with ==.
TDateTime MinuteOf(TDateTime value);
TDateTime MinuteMoment(TDateTime date, int hour, int minute);

// The local moment of a time in seconds since the epoch (the system's own
// clock, whatever the clock service says).
TDateTime LocalMoment(double epochSeconds);

// How far the local time zone is ahead of UTC at a local moment, in minutes
// (for a moment a clock change skips or repeats, one of the two offsets).
int UtcOffsetMinutes(TDateTime local);

// The current moment, date and time of day, read from the clock service.
TDateTime Now();
TDateTime Date();
TDateTime Time();

} // namespace platform
