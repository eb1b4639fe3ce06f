// SPDX-License-Identifier: GPL-3.0-or-later
// When an alarm is next due (NextAt) and when its occurrence stops (StopAt), by kind and schedule.
#include "alarms/NextOccurrence.h"

#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

using platform::TDateTime;

constexpr std::int64_t MSecsPerMin = 60'000;
// 1 January 0001 and 31 December 9999, the dates the calendar functions know.
constexpr TDateTime FirstDate = -693593;
constexpr TDateTime LastDate = 2958465;

// Weekday sets, bit d for weekday d (1 = Sunday ... 7 = Saturday).
constexpr unsigned Bit(int weekday)
{
    return 1u << weekday;
}
constexpr unsigned MondayToFriday = Bit(2) | Bit(3) | Bit(4) | Bit(5) | Bit(6);
constexpr unsigned SaturdaySunday = Bit(1) | Bit(7);
constexpr unsigned AllDays = MondayToFriday | SaturdaySunday;

// DayMask of RecursDay 1..9 and of EveryDay 1..10; 0 outside them.
unsigned RecursDayMask(int value)
{
    if (value >= DaySunday && value <= DaySaturday)
        return Bit(value);
    return value == RecursWeekday ? MondayToFriday : value == RecursWeekend ? SaturdaySunday : 0;
}

unsigned EveryDayMask(int value)
{
    if (value >= DaySunday && value <= DaySaturday)
        return Bit(value);
    switch (value) {
    case EveryAllDays: return AllDays;
    case EveryWeekdays: return MondayToFriday;
    case EveryWeekends: return SaturdaySunday;
    default: return 0;
    }
}

bool InMask(unsigned mask, TDateTime date)
{
    return (mask & Bit(platform::DayOfWeek(date))) != 0;
}

// Whole minutes of a time of day; none when the value is not one.
std::optional<int> MinuteOfDay(TDateTime time)
{
    if (!(time >= 0 && time < 1))
        return std::nullopt;
    const platform::TimeParts t = platform::DecodeTime(time);
    return t.hour * 60 + t.minute;
}

TDateTime AtMinute(TDateTime date, int minuteOfDay)
{
    return platform::MinuteMoment(date, minuteOfDay / 60, minuteOfDay % 60);
}

// One reading of the clock.
struct Reading {
    TDateTime today;
    std::int64_t msOfDay;
    int minuteOfDay;
};

Reading ReadingAt(TDateTime now)
{
    const platform::TimeParts t = platform::DecodeTime(now);
    const int minute = t.hour * 60 + t.minute;
    return {platform::DateOf(now), (minute * 60 + t.second) * 1000LL + t.msec, minute};
}

Reading ReadClock()
{
    return ReadingAt(platform::Now());
}

// Just before the minute of moment: an occurrence in that very minute is not
// past, it is due.
Reading JustBeforeMinute(TDateTime moment)
{
    Reading reading = ReadingAt(platform::MinuteOf(moment));
    reading.msOfDay -= 1;
    return reading;
}

// The schedule of a record in checked form; none when its fields lie outside
// the editor's ranges, so that every walk below ends.
struct Schedule {
    int start = 0; // STime in minutes
    int stop = 0; // CTime in minutes
    unsigned days = 0;
    int interval = 0; // Every: minutes
};

std::optional<Schedule> ScheduleOf(const TAlarmRecord& r)
{
    const std::optional<int> start = MinuteOfDay(r.STime);
    const std::optional<int> stop = MinuteOfDay(r.CTime);
    if (!start || !stop)
        return std::nullopt;
    Schedule s {*start, *stop};
    switch (r.Kind) {
    case KindOnce:
        if (!(r.AlarmDate >= FirstDate && r.AlarmDate < LastDate + 1))
            return std::nullopt;
        break;
    case KindRecurs:
        s.days = RecursDayMask(r.RecursDay);
        if (s.days == 0)
            return std::nullopt;
        break;
    case KindEvery: {
        s.days = EveryDayMask(r.EveryDay);
        const int most = r.EveryInterval == 1 ? 59 : r.EveryInterval == 2 ? 23 : 0;
        if (s.days == 0 || r.EveryMin < 1 || r.EveryMin > most)
            return std::nullopt;
        s.interval = r.EveryInterval == 1 ? r.EveryMin : r.EveryMin * 60;
        break;
    }
    case KindDaily: break;
    default: return std::nullopt;
    }
    return s;
}

// The first day from `from` on whose weekday is in days (not empty).
TDateTime FirstMatchingDay(TDateTime from, unsigned days)
{
    TDateTime d = from;
    while (!InMask(days, d))
        d = NextDay(d);
    return d;
}

// The n-th matching day of the month; every month has at least four of each weekday.
TDateTime NthMatchingDay(TDateTime firstOfMonth, unsigned days, int n)
{
    TDateTime d = firstOfMonth - 1;
    for (int count = 0; count < n;) {
        d = NextDay(d);
        if (InMask(days, d))
            ++count;
    }
    return d;
}

TDateTime LastMatchingDay(TDateTime firstOfNextMonth, unsigned days)
{
    TDateTime d = firstOfNextMonth - 1;
    while (!InMask(days, d))
        d -= 1;
    return d;
}

TDateTime FirstOfMonthAfter(TDateTime firstOfMonth)
{
    const platform::DateParts p = platform::DecodeDate(firstOfMonth);
    return firstOfMonth + platform::DaysInMonth(p.year, p.month);
}

class Computation {
public:
    Computation(const TAlarmRecord& record, const Schedule& schedule, bool startInWindow, const Reading& now)
        : r_(record)
        , s_(schedule)
        , startInWindow_(startInWindow)
        , now_(now)
    {
    }

    TDateTime NextAt() const
    {
        if (r_.Kind == KindEvery)
            return EveryNextAt();
        const TDateTime d = ChosenDay();
        return InWindow(d) ? AtMinute(now_.today, now_.minuteOfDay) : AtMinute(d, s_.start);
    }

private:
    // Strictly between the start and the stop time, today, when asked for.
    bool InWindow(TDateTime d) const
    {
        return startInWindow_ && d == now_.today && s_.start * MSecsPerMin < now_.msOfDay
            && now_.msOfDay < s_.stop * MSecsPerMin;
    }

    // The start on day d is still to come, or d is in the window.
    bool Qualifies(TDateTime d) const
    {
        return d > now_.today || (d == now_.today && s_.start * MSecsPerMin > now_.msOfDay) || InWindow(d);
    }

    // The day of the next occurrence; any later day qualifies, so a second
    // candidate needs no test.
    TDateTime ChosenDay() const
    {
        const TDateTime today = now_.today;
        switch (r_.Kind) {
        case KindOnce: return platform::DateOf(r_.AlarmDate);
        case KindRecurs: return RecursChosenDay();
        case KindDaily:
            if (now_.msOfDay <= s_.start * MSecsPerMin || (startInWindow_ && now_.msOfDay < s_.stop * MSecsPerMin))
                return today;
            return NextDay(today);
        default: return today;
        }
    }

    TDateTime RecursChosenDay() const
    {
        const TDateTime today = now_.today;
        const platform::DateParts p = platform::DecodeDate(today);
        const TDateTime thisMonth = platform::EncodeDate(p.year, p.month, 1);
        const TDateTime nextMonth = FirstOfMonthAfter(thisMonth);
        const int which = r_.RecursWhich;
        if (which == RecursEveryMatch) {
            const TDateTime d = FirstMatchingDay(today, s_.days);
            return Qualifies(d) ? d : FirstMatchingDay(NextDay(today), s_.days);
        }
        if (which >= RecursFirst && which <= RecursFourth) {
            const int nth = which - RecursFirst + 1;
            const TDateTime d = NthMatchingDay(thisMonth, s_.days, nth);
            return Qualifies(d) ? d : NthMatchingDay(nextMonth, s_.days, nth);
        }
        if (which == RecursLast) {
            const TDateTime d = LastMatchingDay(nextMonth, s_.days);
            return Qualifies(d) ? d : LastMatchingDay(FirstOfMonthAfter(nextMonth), s_.days);
        }
        return today;
    }

    // Steps of the interval from the start time on the first selected day;
    // worked in whole minutes and turned into a moment once.
    TDateTime EveryNextAt() const
    {
        const TDateTime today = now_.today;
        const TDateTime d = FirstMatchingDay(today, s_.days);
        const std::int64_t sinceStart = now_.msOfDay - s_.start * MSecsPerMin;
        if (sinceStart < 0 || d > today)
            return AtMinute(d, s_.start);

        // The first step after the start that is not earlier than now.
        const std::int64_t stepMs = s_.interval * MSecsPerMin;
        const std::int64_t steps = std::max<std::int64_t>(1, (sinceStart + stepMs - 1) / stepMs);
        const int step = s_.start + static_cast<int>(steps) * s_.interval;
        const TDateTime stepDay = today + step / platform::MinsPerDay;
        // A step past the stop time (which includes one past midnight) ends the day's series.
        if (!InMask(s_.days, stepDay) || (r_.CTimeActive && step > s_.stop))
            return AtMinute(FirstMatchingDay(NextDay(today), s_.days), s_.start);
        return AtMinute(stepDay, step % platform::MinsPerDay);
    }

    const TAlarmRecord& r_;
    const Schedule& s_;
    const bool startInWindow_;
    const Reading now_;
};

} // namespace

TDateTime NextDay(TDateTime date)
{
    return platform::DateOf(date) + 1;
}

namespace {

void ComputeNextAtFrom(TAlarmRecord& record, bool startInWindow, const Reading& now)
{
    const std::optional<Schedule> schedule = ScheduleOf(record);
    record.NextAt = schedule ? Computation(record, *schedule, startInWindow, now).NextAt() : NoNextAt;
}

} // namespace

TDateTime OccurrenceAfter(const TAlarmRecord& record, TDateTime moment)
{
    TAlarmRecord next = record;
    ComputeNextAtFrom(next, false, ReadingAt(moment));
    // An Every step in the very moment counts as due, not as after it.
    if (next.NextAt <= moment)
        ComputeNextAtFrom(next, false, ReadingAt(moment + 1.0 / platform::MSecsPerDay));
    return next.NextAt;
}

void ComputeNextAt(TAlarmRecord& record, bool startInWindow)
{
    ComputeNextAtFrom(record, startInWindow, ReadClock());
}

void ComputeStopAt(TAlarmRecord& record)
{
    const std::optional<int> start = MinuteOfDay(record.STime);
    const std::optional<int> stop = MinuteOfDay(record.CTime);
    if (!start || !stop) {
        record.StopAt = 0;
        return;
    }
    const TDateTime base = *stop < *start ? NextDay(record.NextAt) : record.NextAt;
    record.StopAt = AtMinute(base, *stop);
}

void RecomputeAllAlarms(bool startInWindow)
{
    // The clock may start, or the pass run, well into a minute whose alarms
    // the fire scan has still to ring.
    const Reading now = JustBeforeMinute(platform::Now());
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot)
        ComputeNextAtFrom(Alarms.AlarmTable[slot], startInWindow, now);
}

void CatchUpMissedAlarms(TDateTime minuteStamp)
{
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        TAlarmRecord& r = Alarms.AlarmTable[slot];
        const bool repeats = r.Kind == KindRecurs || r.Kind == KindEvery || r.Kind == KindDaily;
        if (!r.Active || !repeats || r.NextAt >= minuteStamp)
            continue;
        // An occurrence in this very minute is not late and still fires.
        ComputeNextAtFrom(r, false, JustBeforeMinute(minuteStamp));
    }
}

TDateTime ComingAt(const TAlarmRecord& record, TDateTime now)
{
    const TDateTime minute = platform::MinuteOf(now);
    const bool scanned = Alarms.LastScanMinute == minute;
    if (record.NextAt != NoNextAt && (record.NextAt > minute || (record.NextAt == minute && !scanned)))
        return record.NextAt;
    const TDateTime after = OccurrenceAfter(record, minute);
    return after > minute ? after : NoNextAt;
}

std::optional<int> NextAlarmSlot(TDateTime now)
{
    std::optional<int> first;
    TDateTime firstAt = NoNextAt;
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        const TAlarmRecord& r = Alarms.AlarmTable[slot];
        if (r.Kind == KindEmpty || !r.Active)
            continue;
        const TDateTime at = ComingAt(r, now);
        if (at != NoNextAt && (!first || at < firstAt)) {
            first = slot;
            firstAt = at;
        }
    }
    return first;
}

std::optional<ComingAlarm> NextAlarm(TDateTime now)
{
    std::optional<ComingAlarm> next;
    if (const std::optional<int> slot = NextAlarmSlot(now)) {
        const TAlarmRecord& r = Alarms.AlarmTable[*slot];
        next = ComingAlarm {ComingAt(r, now), r.AlarmText.str()};
    }
    for (const SnoozedMessage& snoozed : Alarms.SnoozedMessages) {
        if (!next || snoozed.due < next->at)
            next = ComingAlarm {snoozed.due, snoozed.text};
    }
    return next;
}
