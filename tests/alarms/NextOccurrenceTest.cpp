// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of when each kind of alarm is next due and when it stops, across months, years and clock changes.
#include "AlarmTesting.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/NextOccurrence.h"
#include "clock/ClockReading.h"
#include "clock/ClockState.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using namespace alarm_testing;
using platform::TDateTime;

// Fixes the rules for the minute at which an alarm is next due, and for its stop, by setting the
// fake clock to a chosen moment and comparing results with dates written out by hand. The first
// tests compute single records, the middle ones walk through whole series and every schedule the
// editor allows, and the last run the passes over the alarm table at start-up and after a sleep.
// Computed moments are compared without tolerance, because an alarm fires when its NextAt equals
// the minute stamp of a tick. Only times involving a snooze are allowed a rounding error.
TDateTime At(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0)
{
    return Day(year, month, day) + platform::EncodeTime(hour, minute, second, msec);
}

// Wednesday 15 November 1995, 10:30:20.
const TDateTime Example = At(1995, 11, 15, 10, 30, 20);

class NextOccurrence : public AlarmFixture {
protected:
    // Takes the record by value, so the tables of cases stay as written. ComputeNextAt is not
    // given the time and reads the clock, hence the fake clock is set first.
    TDateTime nextAt(TAlarmRecord record, TDateTime now, bool inWindow)
    {
        fakes.clock.moment = now;
        ComputeNextAt(record, inWindow);
        return record.NextAt;
    }
};

// One line of the table below. With inWindow set, an alarm whose start has passed but whose stop
// has not is due in the current minute instead of at its next start.
struct NextCase {
    const char* rule;
    TAlarmRecord record;
    TDateTime now;
    bool inWindow;
    TDateTime expected;
};

TEST_F(NextOccurrence, EachKindFindsItsNextMinute)
{
    const TDateTime x = Example;
    // Recurs takes a position, 1 for every, 2 to 5 for first to fourth, 6 for last, then a day, 1
    // to 7 for Sunday to Saturday, 8 for a weekday, 9 for a weekend day. Every takes a count, a
    // unit, 1 for minutes and 2 for hours, and a day in which 8 is every day, 9 weekdays and 10
    // weekends. So 8 and 9 differ between the two kinds.
    const std::vector<NextCase> cases = {
        // Daily
        {"Daily 08:00", Daily(8, 0), x, false, Minute(1995, 11, 16, 8, 0)},
        {"Daily 11:00", Daily(11, 0), x, false, Minute(1995, 11, 15, 11, 0)},
        {"Daily 08:00 to 12:00, in its window", WithStop(Daily(8, 0), 12, 0, false), x, true,
            Minute(1995, 11, 15, 10, 30)},
        {"Daily 08:00 to 12:00, window rule off", WithStop(Daily(8, 0), 12, 0, false), x, false,
            Minute(1995, 11, 16, 8, 0)},
        {"Daily 08:00 to 10:00, window over", WithStop(Daily(8, 0), 10, 0, false), x, true, Minute(1995, 11, 16, 8, 0)},
        {"Daily 08:00 to 06:00, no window", WithStop(Daily(8, 0), 6, 0, false), x, true, Minute(1995, 11, 16, 8, 0)},
        {"Daily 08:00 at 08:00:00.000", Daily(8, 0), At(1995, 11, 15, 8, 0), false, Minute(1995, 11, 15, 8, 0)},
        {"Daily 08:00 at 08:00:00.001", Daily(8, 0), At(1995, 11, 15, 8, 0, 0, 1), false, Minute(1995, 11, 16, 8, 0)},
        // Once
        {"Once 1 Dec 1995 09:00", Once(Day(1995, 12, 1), 9, 0), x, false, Minute(1995, 12, 1, 9, 0)},
        {"Once in the past", Once(Day(1995, 11, 1), 9, 0), x, false, Minute(1995, 11, 1, 9, 0)},
        {"Once today 10:00 to 11:00, in its window", WithStop(Once(Day(1995, 11, 15), 10, 0), 11, 0, false), x, true,
            Minute(1995, 11, 15, 10, 30)},
        {"Once today 10:00, window rule off", WithStop(Once(Day(1995, 11, 15), 10, 0), 11, 0, false), x, false,
            Minute(1995, 11, 15, 10, 0)},
        // Recurs
        {"Recurs every Monday 09:00", Recurs(1, 2, 9, 0), x, false, Minute(1995, 11, 20, 9, 0)},
        {"Recurs every Wednesday 11:00", Recurs(1, 4, 11, 0), x, false, Minute(1995, 11, 15, 11, 0)},
        {"Recurs every Wednesday 10:00", Recurs(1, 4, 10, 0), x, false, Minute(1995, 11, 22, 10, 0)},
        {"Recurs every Wednesday 10:00 to 11:00, in its window", WithStop(Recurs(1, 4, 10, 0), 11, 0, false), x, true,
            Minute(1995, 11, 15, 10, 30)},
        {"Recurs 1st Monday 09:00", Recurs(2, 2, 9, 0), x, false, Minute(1995, 12, 4, 9, 0)},
        {"Recurs 3rd Wednesday 11:00 (today)", Recurs(4, 4, 11, 0), x, false, Minute(1995, 11, 15, 11, 0)},
        {"Recurs 3rd Wednesday 10:00", Recurs(4, 4, 10, 0), x, false, Minute(1995, 12, 20, 10, 0)},
        {"Recurs last Friday 17:00", Recurs(6, 6, 17, 0), x, false, Minute(1995, 11, 24, 17, 0)},
        {"Recurs last Wednesday 09:00", Recurs(6, 4, 9, 0), x, false, Minute(1995, 11, 29, 9, 0)},
        {"Recurs 4th Weekday 09:00", Recurs(5, 8, 9, 0), x, false, Minute(1995, 12, 6, 9, 0)},
        {"Recurs 2nd Weekend 10:00", Recurs(3, 9, 10, 0), x, false, Minute(1995, 12, 3, 10, 0)},
        {"Recurs last Weekend 10:00", Recurs(6, 9, 10, 0), x, false, Minute(1995, 11, 26, 10, 0)},
        {"Recurs every Weekend 10:00", Recurs(1, 9, 10, 0), x, false, Minute(1995, 11, 18, 10, 0)},
        {"Recurs every Weekday 09:00", Recurs(1, 8, 9, 0), x, false, Minute(1995, 11, 16, 9, 0)},
        {"Recurs at an unknown position is today", Recurs(7, 2, 11, 0), x, false, Minute(1995, 11, 15, 11, 0)},
        // Every
        {"Every 15 min on Weekdays from 08:00", Every(15, 1, 9, 8, 0), x, false, Minute(1995, 11, 15, 10, 45)},
        {"Every 15 min on Weekdays from 08:00, stop 10:00", WithStop(Every(15, 1, 9, 8, 0), 10, 0), x, false,
            Minute(1995, 11, 16, 8, 0)},
        {"Every 15 min ignores the window rule", WithStop(Every(15, 1, 9, 8, 0), 12, 0, false), x, true,
            Minute(1995, 11, 15, 10, 45)},
        {"Every 2 hours on Saturday from 08:00", Every(2, 2, 7, 8, 0), x, false, Minute(1995, 11, 18, 8, 0)},
        {"Every 15 min on Weekends from 08:00", Every(15, 1, 10, 8, 0), x, false, Minute(1995, 11, 18, 8, 0)},
        {"Every hour on Everyday from 20:00, at 23:30", Every(1, 2, 8, 20, 0), At(1995, 11, 15, 23, 30), false,
            Minute(1995, 11, 16, 0, 0)},
        {"Every hour on Wednesday from 20:00, at 23:30", Every(1, 2, 4, 20, 0), At(1995, 11, 15, 23, 30), false,
            Minute(1995, 11, 22, 20, 0)},
        {"Every hour on Weekdays from 20:00, Friday 23:30", Every(1, 2, 9, 20, 0), At(1995, 11, 17, 23, 30), false,
            Minute(1995, 11, 20, 20, 0)},
        {"Every 15 min before its start", Every(15, 1, 9, 11, 0), x, false, Minute(1995, 11, 15, 11, 0)},
        {"Every 15 min exactly on a step", Every(15, 1, 9, 8, 0), At(1995, 11, 15, 10, 45), false,
            Minute(1995, 11, 15, 10, 45)},
        {"Every 15 min just after a step", Every(15, 1, 9, 8, 0), At(1995, 11, 15, 10, 45, 0, 1), false,
            Minute(1995, 11, 15, 11, 0)},
        {"Every 15 min exactly at its start", Every(15, 1, 9, 8, 0), At(1995, 11, 15, 8, 0), false,
            Minute(1995, 11, 15, 8, 15)},
        {"Every 20 min, a step at the stop time stands", WithStop(Every(20, 1, 8, 8, 0), 10, 40), x, false,
            Minute(1995, 11, 15, 10, 40)},
        {"Every 20 min, a step after the stop time ends the day", WithStop(Every(20, 1, 8, 8, 0), 10, 35), x, false,
            Minute(1995, 11, 16, 8, 0)},
        {"Every 20 min, stop switched off", WithStop(Every(20, 1, 8, 8, 0), 10, 35, false), x, false,
            Minute(1995, 11, 15, 10, 40)},
        {"Every hour, a step past midnight is after the stop", WithStop(Every(1, 2, 8, 20, 0), 23, 45),
            At(1995, 11, 15, 23, 30), false, Minute(1995, 11, 16, 20, 0)},
        // Month, year and leap-day ends
        {"Daily into a new century", Daily(8, 0), At(1999, 12, 31, 23, 0), false, Minute(2000, 1, 1, 8, 0)},
        {"Daily into a leap day", Daily(8, 0), At(1996, 2, 28, 10, 0), false, Minute(1996, 2, 29, 8, 0)},
        {"Daily past February of a common year", Daily(8, 0), At(1995, 2, 28, 10, 0), false, Minute(1995, 3, 1, 8, 0)},
        {"Recurs every Sunday across a month end", Recurs(1, 1, 9, 0), At(1995, 11, 30, 10, 0), false,
            Minute(1995, 12, 3, 9, 0)},
        {"Recurs 1st Monday across a year end", Recurs(2, 2, 9, 0), At(1995, 12, 31, 10, 0), false,
            Minute(1996, 1, 1, 9, 0)},
        {"Recurs last Thursday on a leap day, before it", Recurs(6, 5, 9, 0), At(1996, 2, 29, 8, 0), false,
            Minute(1996, 2, 29, 9, 0)},
        {"Recurs last Thursday on a leap day, after it", Recurs(6, 5, 9, 0), At(1996, 2, 29, 10, 0), false,
            Minute(1996, 3, 28, 9, 0)},
        {"Recurs last Friday across a year end", Recurs(6, 6, 9, 0), At(1995, 12, 29, 10, 0), false,
            Minute(1996, 1, 26, 9, 0)},
        {"Every hour across a year end", Every(1, 2, 8, 20, 0), At(1995, 12, 31, 23, 30), false,
            Minute(1996, 1, 1, 0, 0)},
    };
    // Some results worked out. Every 15 minutes from 8:00, at 10:30:20: the tenth step, 10:30, is
    // 20 seconds gone, so the eleventh, 10:45, is next. The 4th weekday of December 1995 counts
    // single days, Friday 1, Monday 4, Tuesday 5, Wednesday 6, so it is the 6th. Hourly from
    // 20:00, at 23:30: the step at midnight counts if the next day is allowed too, else the series
    // waits for 20:00 on its next allowed day.
    for (const NextCase& c : cases) {
        const TDateTime got = nextAt(c.record, c.now, c.inWindow);
        EXPECT_EQ(got, c.expected) << c.rule << ": got " << Show(got) << ", expected " << Show(c.expected);
    }
}

TEST_F(NextOccurrence, DamagedRecordsGetNoNextOccurrence)
{
    // A NaN compares false with everything, so a range check that only asks whether a value is too
    // small or too large would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Changes a copy of a valid record, so each case has exactly the fault it is named after.
    const auto with = [](TAlarmRecord r, auto change) {
        change(r);
        return r;
    };
    // The cases sit just outside the accepted ranges: counts of 1 to 59 for minutes and 1 to 23
    // for hours, times of day from 0 up to but not including 1. A stop time that is not a number
    // spoils the record even though the stop is switched off.
    const std::vector<std::pair<const char*, TAlarmRecord>> cases = {
        {"RecursDay 0", with(Recurs(1, 2, 9, 0), [](TAlarmRecord& r) { r.RecursDay = 0; })},
        {"RecursDay 10", with(Recurs(1, 2, 9, 0), [](TAlarmRecord& r) { r.RecursDay = 10; })},
        {"RecursDay 0 at the 2nd", with(Recurs(3, 2, 9, 0), [](TAlarmRecord& r) { r.RecursDay = 0; })},
        {"RecursDay -1 at the last", with(Recurs(6, 2, 9, 0), [](TAlarmRecord& r) { r.RecursDay = -1; })},
        {"EveryDay 0", with(Every(15, 1, 9, 8, 0), [](TAlarmRecord& r) { r.EveryDay = 0; })},
        {"EveryDay 11", with(Every(15, 1, 9, 8, 0), [](TAlarmRecord& r) { r.EveryDay = 11; })},
        {"EveryMin 0", with(Every(15, 1, 9, 8, 0), [](TAlarmRecord& r) { r.EveryMin = 0; })},
        {"EveryMin -5", with(Every(15, 1, 9, 8, 0), [](TAlarmRecord& r) { r.EveryMin = -5; })},
        {"EveryMin 60 minutes", with(Every(15, 1, 9, 8, 0), [](TAlarmRecord& r) { r.EveryMin = 60; })},
        {"EveryMin 24 hours", with(Every(15, 2, 9, 8, 0), [](TAlarmRecord& r) { r.EveryMin = 24; })},
        {"EveryInterval 0", with(Every(15, 1, 9, 8, 0), [](TAlarmRecord& r) { r.EveryInterval = 0; })},
        {"EveryInterval 3", with(Every(15, 1, 9, 8, 0), [](TAlarmRecord& r) { r.EveryInterval = 3; })},
        {"Kind 5", with(Daily(8, 0), [](TAlarmRecord& r) { r.Kind = 5; })},
        {"Kind -1", with(Daily(8, 0), [](TAlarmRecord& r) { r.Kind = -1; })},
        {"an empty slot", TAlarmRecord {}},
        {"STime not a number", with(Daily(8, 0), [nan](TAlarmRecord& r) { r.STime = nan; })},
        {"STime with a date", with(Daily(8, 0), [](TAlarmRecord& r) { r.STime = 1.5; })},
        {"STime negative", with(Daily(8, 0), [](TAlarmRecord& r) { r.STime = -0.25; })},
        {"CTime not a number", with(Every(15, 1, 9, 8, 0), [nan](TAlarmRecord& r) { r.CTime = nan; })},
        {"AlarmDate not a number", with(Once(0, 9, 0), [nan](TAlarmRecord& r) { r.AlarmDate = nan; })},
        {"AlarmDate beyond the calendar", with(Once(0, 9, 0), [](TAlarmRecord& r) { r.AlarmDate = 1e12; })},
    };
    for (const auto& [name, record] : cases) {
        TAlarmRecord r = record;
        // Starts from a plausible moment, so the test passes only if ComputeNextAt overwrites it;
        // leaving the old value would let a damaged alarm fire.
        r.NextAt = Minute(1995, 11, 15, 10, 30);
        for (const bool inWindow : {false, true}) {
            ComputeNextAt(r, inWindow);
            EXPECT_EQ(r.NextAt, NoNextAt) << name;
        }
    }
}

TEST_F(NextOccurrence, FieldsOfOtherKindsAreIgnored)
{
    TAlarmRecord r = Daily(8, 0);
    // Each of these values would spoil a record of the kind that uses it, but a Daily alarm reads
    // none of them. The checks must therefore depend on the kind.
    r.RecursDay = 0;
    r.EveryMin = 0;
    r.EveryInterval = 0;
    r.EveryDay = 0;
    r.AlarmDate = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(nextAt(r, Example, false), Minute(1995, 11, 16, 8, 0));
}

TEST_F(NextOccurrence, EveryStepMeetsTheTicksMinuteStampExactly)
{
    struct Series {
        TAlarmRecord record;
        // Minutes counted from midnight: a start at 1:17 is 60 + 17 = 77, and five hours are 300.
        int firstMinute, interval;
    };
    for (const Series& s : {Series {Every(7, 1, 8, 0, 3), 3, 7}, Series {Every(1, 1, 8, 0, 1), 1, 1},
             Series {Every(5, 2, 8, 1, 17), 77, 300}}) {
        TAlarmRecord r = s.record;
        // Midnight lies before the first start of each series, so the first result is the start
        // itself.
        setNow(1995, 11, 15, 0, 0);
        ComputeNextAt(r, false);
        int fired = 0;
        // Each round lets the alarm come due and computes the next one, until the series leaves
        // the day.
        while (r.NextAt < Day(1995, 11, 16)) {
            // The tick lands a few milliseconds after the minute.
            fakes.clock.moment = r.NextAt + 3.0 / platform::MSecsPerDay;
            // Called for its side effect: it reads the clock and renews Clock.MinuteStamp.
            CurrentTimeText();
            // Exact on purpose. A moment that differs in its last bit would never equal the stamp,
            // and the alarm would stay silent.
            ASSERT_EQ(Clock.MinuteStamp, r.NextAt) << Show(r.NextAt);
            // The clock is now 3 ms past the step, so the same step cannot be found twice.
            ComputeNextAt(r, false);
            ++fired;
        }
        // Every 7 minutes from 0:03: (1440 - 1 - 3) / 7 is 205 in whole numbers, plus the first
        // makes 206, the last at 23:58. Every 5 hours from 1:17 makes 5, the last at 21:17.
        EXPECT_EQ(fired, (platform::MinsPerDay - 1 - s.firstMinute) / s.interval + 1);
    }
}

TEST_F(NextOccurrence, EveryScheduleTheEditorCanMakeIsAWholeMinuteAhead)
{
    // Awkward moments: the last second of a month, the last day of a year, the first instant of a
    // leap day, and a millisecond past the 8:00 start used below.
    const TDateTime moments[] = {Example, At(1995, 11, 30, 23, 59, 59), At(1995, 12, 31, 12, 0), At(1996, 2, 29, 0, 0),
        At(1996, 2, 28, 8, 0, 0, 1)};
    std::vector<TAlarmRecord> records;
    for (int which = 1; which <= 6; ++which)
        for (int day = 1; day <= 9; ++day)
            records.push_back(Recurs(which, day, 8, 0));
    // Counts run over the whole accepted range, 1 to 59 minutes or 1 to 23 hours, on each of the
    // ten day choices. Even counts have the stop at 22:10 switched on, odd ones off.
    for (int interval = 1; interval <= 2; ++interval)
        for (int count = 1; count <= (interval == 1 ? 59 : 23); ++count)
            for (int day = 1; day <= 10; ++day)
                records.push_back(WithStop(Every(count, interval, day, 7, 45), 22, 10, count % 2 == 0));
    // Adds a Daily alarm whose window, 8:00 to 9:00, is open at the 8:00:00.001 moment, so the
    // window rule is tried as well.
    records.push_back(WithStop(Daily(8, 0), 9, 0, false));
    for (const TDateTime now : moments) {
        const TDateTime minute = platform::MinuteOf(now);
        for (const TAlarmRecord& record : records) {
            for (const bool inWindow : {false, true}) {
                const TDateTime got = nextAt(record, now, inWindow);
                // Cutting a whole minute down to its minute changes nothing, so equality shows
                // that no seconds or stray fractions are left.
                ASSERT_EQ(platform::MinuteOf(got), got) << Show(got);
                // Measured against the start of the current minute, not against now: with the
                // window rule on, 10:30 is a right answer at 10:30:20.
                ASSERT_GE(got, minute) << Show(now) << " gave " << Show(got);
                // A monthly rule that has passed this month falls in the next, and two months in a
                // row have at most 31 + 31 = 62 days.
                ASSERT_LT(got, now + 62) << Show(now) << " gave " << Show(got);
            }
        }
    }
}

// What is next, seen at 10:30:20 with or without this minute's scan run: a
// snoozed message counts, an alarm that has rung never does; the editor's
// "Next:" line of the first alarm follows the same rule.
TEST_F(NextOccurrence, ASnoozedMessageCountsAndAnAlarmThatHasRungNever)
{
    struct Alarm {
        TAlarmRecord record;
        // Stored apart from the record because the test sets it by hand, including moments that
        // have already rung.
        TDateTime nextAt;
    };
    struct Case {
        const char* rule;
        std::vector<Alarm> alarms;
        std::vector<SnoozedMessage> snoozed;
        // Whether the 10:30 scan has run. It decides if an alarm due at 10:30 is still to come or
        // has just rung.
        bool scanned;
        std::optional<ComingAlarm> next;
        const char* nextLine;
    };
    const TDateTime today = Day(1995, 11, 15);
    const TDateTime now = Minute(1995, 11, 15, 10, 30);
    // An inactive alarm never counts as the next one, yet the editor's line still shows when it
    // would be due.
    TAlarmRecord inactive = Daily(10, 45, "off");
    inactive.Active = false;
    // The last text belongs to slot 1 alone, so it can differ from the alarm that is next overall:
    // it is empty when slot 1 has rung, even with Lunch to come. A snooze keeps its seconds, so
    // five minutes from 10:30:20 is 10:35:20, ahead of an alarm at 11:00.
    const std::vector<Case> cases = {
        {"due later today", {{Daily(10, 45, "Tea"), Minute(1995, 11, 15, 10, 45)}}, {}, true,
            ComingAlarm {Minute(1995, 11, 15, 10, 45), "Tea"}, "11/15/95 10:45 AM"},
        {"this minute, its scan to come", {{Once(today, 10, 30, "Call"), now}}, {}, false, ComingAlarm {now, "Call"},
            "11/15/95 10:30 AM"},
        {"a Once alarm that rang this minute", {{Once(today, 10, 30, "Call"), now}}, {}, true, std::nullopt, ""},
        {"a Once alarm that rang before", {{Once(today, 9, 0, "Call"), Minute(1995, 11, 15, 9, 0)}}, {}, false,
            std::nullopt, ""},
        {"a Daily alarm recomputed into the minute it rang", {{Daily(10, 30, "Walk"), now}}, {}, true,
            ComingAlarm {Minute(1995, 11, 16, 10, 30), "Walk"}, "11/16/95 10:30 AM"},
        {"the rung one passed over for the next",
            {{Once(today, 10, 30, "Call"), now}, {Daily(11, 0, "Lunch"), Minute(1995, 11, 15, 11, 0)}}, {}, true,
            ComingAlarm {Minute(1995, 11, 15, 11, 0), "Lunch"}, ""},
        {"a snooze before the alarm", {{Daily(11, 0, "Lunch"), Minute(1995, 11, 15, 11, 0)}},
            {{Example + 5.0 / 1440, "NONE", "Tea"}}, false, ComingAlarm {Example + 5.0 / 1440, "Tea"},
            "11/15/95 11:00 AM"},
        {"a snooze after the alarm", {{Daily(11, 0, "Lunch"), Minute(1995, 11, 15, 11, 0)}},
            {{Minute(1995, 11, 15, 11, 5), "NONE", "Tea"}}, false, ComingAlarm {Minute(1995, 11, 15, 11, 0), "Lunch"},
            "11/15/95 11:00 AM"},
        {"the earliest of two snoozes, with no alarm", {{inactive, Minute(1995, 11, 15, 10, 45)}},
            {{Minute(1995, 11, 15, 10, 50), "NONE", "Later"}, {Minute(1995, 11, 15, 10, 40), "NONE", "Sooner"}}, false,
            ComingAlarm {Minute(1995, 11, 15, 10, 40), "Sooner"}, "11/15/95 10:45 AM"},
        {"an inactive alarm alone", {{inactive, Minute(1995, 11, 15, 10, 45)}}, {}, false, std::nullopt,
            "11/15/95 10:45 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        fakes.clock.moment = Example;
        // Empties all slots, so a case with one alarm does not inherit the second alarm of an
        // earlier case.
        Alarms.AlarmTable = {};
        int slot = 1;
        for (const Alarm& alarm : c.alarms) {
            Alarms.AlarmTable[slot] = alarm.record;
            // Set after the record is copied in, since that copy would overwrite it.
            Alarms.AlarmTable[slot++].NextAt = alarm.nextAt;
        }
        Alarms.SnoozedMessages = c.snoozed;
        // Set to 10:30, this minute is done and an alarm due in it has rung; a minute earlier,
        // 1/1440 of a day, it is still ahead.
        Alarms.LastScanMinute = c.scanned ? now : now - 1.0 / 1440;
        const std::optional<ComingAlarm> next = NextAlarm(Example);
        // Checked apart from the values, so a missing or an unwanted result fails here, and the
        // block below reads both only when both exist.
        EXPECT_EQ(next.has_value(), c.next.has_value());
        if (next && c.next) {
            // A billionth of a day is under a tenth of a millisecond, enough for the rounding in
            // the snooze sums.
            EXPECT_NEAR(next->at, c.next->at, 1e-9) << Show(next->at);
            EXPECT_EQ(next->text, c.next->text);
        }
        EXPECT_EQ(NextLineText(Alarms.AlarmTable[1]), c.nextLine);
    }
}

TEST(NextDay, RollsOverMonthsYearsAndLeapDays)
{
    struct Case {
        TDateTime from, expected;
    };
    // The year 2000 has a 29 February and 1900 has none, as a century is a leap year only if 400
    // divides it. The time of day is dropped: a millisecond before midnight and 10:30:20 both lead
    // to 0:00 of the next date.
    for (const Case c : {Case {Day(1995, 11, 15), Day(1995, 11, 16)}, Case {Day(1995, 11, 30), Day(1995, 12, 1)},
             Case {Day(1995, 12, 31), Day(1996, 1, 1)}, Case {Day(1996, 2, 28), Day(1996, 2, 29)},
             Case {Day(1996, 2, 29), Day(1996, 3, 1)}, Case {Day(1995, 2, 28), Day(1995, 3, 1)},
             Case {Day(2000, 2, 28), Day(2000, 2, 29)}, Case {Day(1900, 2, 28), Day(1900, 3, 1)},
             Case {At(1995, 12, 31, 23, 59, 59, 999), Day(1996, 1, 1)},
             Case {At(1995, 11, 15, 10, 30, 20), Day(1995, 11, 16)}})
        EXPECT_EQ(NextDay(c.from), c.expected) << Show(c.from);
}

// The stop is placed on the date of the firing in NextAt, and moves to the next day only if its
// time of day is before the start. From 22:00 to 2:00 it falls on the 16th; with stop and start
// equal it stays at the firing moment.
TEST(StopMoment, FollowsTheFiringOccurrence)
{
    struct Case {
        const char* name;
        TDateTime nextAt;
        int startHour, stopHour, stopMinute;
        TDateTime expected;
    };
    const std::vector<Case> cases = {
        {"22:00 to 02:00", Minute(1995, 11, 15, 22, 0), 22, 2, 0, Minute(1995, 11, 16, 2, 0)},
        {"08:00 to 17:00", Minute(1995, 11, 15, 8, 0), 8, 17, 0, Minute(1995, 11, 15, 17, 0)},
        {"across the century", Minute(1999, 12, 31, 23, 0), 23, 1, 0, Minute(2000, 1, 1, 1, 0)},
        {"into a leap day", Minute(1996, 2, 28, 23, 0), 23, 1, 30, Minute(1996, 2, 29, 1, 30)},
        {"stop equal to start", Minute(1995, 11, 15, 9, 0), 9, 9, 0, Minute(1995, 11, 15, 9, 0)},
        {"fired in its window", Minute(1995, 11, 15, 10, 30), 8, 12, 0, Minute(1995, 11, 15, 12, 0)},
    };
    for (const Case& c : cases) {
        // The stop is switched off here, and the moment is worked out all the same.
        TAlarmRecord r = WithStop(Daily(c.startHour, 0), c.stopHour, c.stopMinute, false);
        r.NextAt = c.nextAt;
        ComputeStopAt(r);
        EXPECT_EQ(r.StopAt, c.expected) << c.name << ": got " << Show(r.StopAt);
    }
}

TEST(StopMoment, NoneWithoutATimeOfDay)
{
    TAlarmRecord r = Daily(8, 0);
    r.NextAt = Minute(1995, 11, 15, 8, 0);
    // Without a usable time of day there is no stop to compute, and StopAt has to be 0.
    r.CTime = std::numeric_limits<double>::quiet_NaN();
    ComputeStopAt(r);
    EXPECT_EQ(r.StopAt, 0);
}

// Gives these tests a suite name of their own while keeping the fixture, whose clock starts at
// 10:30:20 on the Wednesday.
class RecomputePass : public NextOccurrence { };

TEST_F(RecomputePass, AtStartUpAnAlarmInItsWindowIsDueInTheFirstMinute)
{
    Alarms.AlarmTable[1] = WithStop(Daily(8, 0), 12, 0, false);
    Alarms.AlarmTable[2] = Every(15, 1, 9, 8, 0);
    Alarms.AlarmTable[3] = Once(Day(1995, 11, 1), 9, 0);
    // Brings the minute stamp up to the fake clock before the pass; the first check below compares
    // with it.
    CurrentTimeText();
    RecomputeAllAlarms(true);
    // At 10:30 the window from 8:00 to 12:00 is open, so the alarm is due now instead of tomorrow
    // at 8:00.
    EXPECT_EQ(Alarms.AlarmTable[1].NextAt, Clock.MinuteStamp);
    // The step of the minute the clock starts in is still due.
    EXPECT_EQ(Alarms.AlarmTable[2].NextAt, Minute(1995, 11, 15, 10, 30));
    EXPECT_EQ(Alarms.AlarmTable[3].NextAt, Minute(1995, 11, 1, 9, 0));
    // The slots run from 1 to Slots inclusive. Comparing whole records shows that the pass writes
    // nothing into empty ones.
    for (int slot = 4; slot <= TAlarmTable::Slots; ++slot)
        EXPECT_EQ(Alarms.AlarmTable[slot], TAlarmRecord {}) << slot;

    // The same table without the window rule: today's 8:00 has gone, so the first alarm moves to
    // tomorrow.
    RecomputeAllAlarms(false);
    EXPECT_EQ(Alarms.AlarmTable[1].NextAt, Minute(1995, 11, 16, 8, 0));
}

TEST_F(RecomputePass, AMissedMinuteMovesTheSeriesOnWithoutFiringLate)
{
    // Builds an alarm as the table held it before the sleep, with NextAt given by hand because it
    // may lie in the past.
    const auto pending = [](TAlarmRecord r, TDateTime nextAt, bool active = true) {
        r.NextAt = nextAt;
        r.Active = active;
        return r;
    };
    // The machine slept from Tuesday evening to Wednesday 10:30.
    Alarms.AlarmTable[1] = pending(Daily(8, 0), Minute(1995, 11, 15, 8, 0));
    // A Once alarm has no later occurrence to move to, so its moment stays in the past and cannot
    // match a coming minute.
    Alarms.AlarmTable[2] = pending(Once(Day(1995, 11, 15), 8, 0), Minute(1995, 11, 15, 8, 0));
    Alarms.AlarmTable[3] = pending(Daily(8, 0), Minute(1995, 11, 15, 8, 0), false);
    Alarms.AlarmTable[4] = pending(Daily(10, 30), Minute(1995, 11, 15, 10, 30));
    Alarms.AlarmTable[5] = pending(Every(15, 1, 9, 8, 0), Minute(1995, 11, 14, 22, 15));
    // Last pending on Tuesday at 22:15. Counted from Wednesday's start at 8:00, the tenth step of
    // 15 minutes is 10:30, the minute of waking.
    Alarms.AlarmTable[6] = pending(Recurs(1, 4, 9, 0), Minute(1995, 11, 15, 9, 0));
    Alarms.AlarmTable[7] = pending(Daily(20, 0), Minute(1995, 11, 14, 20, 0));
    Alarms.AlarmTable[8] = pending(Daily(10, 30), Minute(1995, 11, 14, 10, 30));
    // Each due at the very start of this minute, which is not late either.
    Alarms.AlarmTable[9] = pending(Recurs(1, 4, 10, 30), Minute(1995, 11, 8, 10, 30));
    // The start itself is 10:30, and the series must begin there instead of one step later at
    // 10:45.
    Alarms.AlarmTable[10] = pending(Every(15, 1, 9, 10, 30), Minute(1995, 11, 14, 23, 45));
    // Waking 4 ms into the minute must still count as that minute, so the pass has to work from
    // the minute's start and not from the exact time.
    setNow(1995, 11, 15, 10, 30, 0, 4);
    CurrentTimeText();
    // Uses the stamp the line above renewed; with an old stamp the alarms would be judged against
    // the wrong minute.
    CatchUpMissedAlarms(Clock.MinuteStamp);

    EXPECT_EQ(Alarms.AlarmTable[1].NextAt, Minute(1995, 11, 16, 8, 0)) << "the daily series goes on";
    EXPECT_EQ(Alarms.AlarmTable[2].NextAt, Minute(1995, 11, 15, 8, 0)) << "a Once alarm in the past stays";
    EXPECT_EQ(Alarms.AlarmTable[3].NextAt, Minute(1995, 11, 15, 8, 0)) << "an inactive alarm is left alone";
    EXPECT_EQ(Alarms.AlarmTable[4].NextAt, Clock.MinuteStamp) << "an alarm due now still fires now";
    EXPECT_EQ(Alarms.AlarmTable[5].NextAt, Clock.MinuteStamp) << "the step of this minute, not a missed one";
    // Wednesday at 9:00 was missed by an hour and a half, so the weekly alarm goes on to the
    // following Wednesday, the 22nd.
    EXPECT_EQ(Alarms.AlarmTable[6].NextAt, Minute(1995, 11, 22, 9, 0));
    EXPECT_EQ(Alarms.AlarmTable[7].NextAt, Minute(1995, 11, 15, 20, 0)) << "a day missed, tonight still comes";
    EXPECT_EQ(Alarms.AlarmTable[8].NextAt, Clock.MinuteStamp) << "waking in its minute is not late";
    EXPECT_EQ(Alarms.AlarmTable[9].NextAt, Clock.MinuteStamp) << "a weekly alarm of this minute";
    EXPECT_EQ(Alarms.AlarmTable[10].NextAt, Clock.MinuteStamp) << "a series that starts in this minute";
}

} // namespace
