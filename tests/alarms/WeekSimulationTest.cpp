// SPDX-License-Identifier: GPL-3.0-or-later
// Seven days of the tick's rules, minute by minute on a fake clock, with a
// full table of alarms of every kind: every occurrence and every stop acts
// once at its minute, and a suspend in the middle fires nothing late.
#include "AlarmTesting.h"

#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/NextOccurrence.h"
#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "core/Tick.h"
#include "platform/DateTime.h"
#include "voice/Announcement.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace alarm_testing;
using platform::TDateTime;

// What acted, at the clock's minute when it did; slot numbers are the alarms'
// numbers in their texts, so the table's order does not matter.
struct Act {
    int alarm;
    long minute; // minutes since the start of the simulation
    bool stop;
    friend auto operator<=>(const Act&, const Act&) = default;
};

// Minutes are counted from Sunday 25 February 2024, 23:58, so the week
// crosses the leap day and the month's end.
constexpr int FirstMinuteOfDay = 23 * 60 + 58;

TDateTime FirstDay()
{
    return Day(2024, 2, 25);
}

// Worked in whole minutes, so no rounding moves a moment across midnight.
TDateTime MomentOf(long minute)
{
    const long total = FirstMinuteOfDay + minute;
    return platform::MinuteMoment(FirstDay() + static_cast<double>(total / 1440), static_cast<int>(total % 1440 / 60),
        static_cast<int>(total % 60));
}

long MinuteNumber(TDateTime moment)
{
    const platform::TimeParts t = platform::DecodeTime(moment);
    const auto days = std::lround(platform::DateOf(moment) - FirstDay());
    return days * 1440 + t.hour * 60 + t.minute - FirstMinuteOfDay;
}

int AlarmNumber(std::string_view text)
{
    return std::atoi(std::string(text.substr(text.rfind(' ') + 1)).c_str());
}

// Programs started and closed and message windows shown, with the minute
// they were asked at.
struct Acts {
    explicit Acts(const testing_support::FakeClock& clock)
        : clock_(clock)
    {
    }
    void add(std::string_view text, bool stop)
    {
        list.push_back({AlarmNumber(text), MinuteNumber(clock_.moment), stop});
    }
    std::vector<Act> list;

private:
    const testing_support::FakeClock& clock_;
};

class TimedLauncher : public testing_support::RecordingLauncher {
public:
    TimedLauncher(Acts& acts, testing_support::FakeDesktop& desktop)
        : acts_(acts)
        , desktop_(desktop)
    {
    }
    std::uint32_t winExec(std::string_view commandLine, int showCommand) override
    {
        RecordingLauncher::winExec(commandLine, showCommand);
        acts_.add(commandLine, false);
        const auto process = static_cast<std::uint32_t>(1000 + AlarmNumber(commandLine));
        desktop_.programs[process] = "/bin/true";
        desktop_.started[process] = platform::Now();
        return process;
    }

private:
    Acts& acts_;
    testing_support::FakeDesktop& desktop_;
};

class TimedDesktop : public testing_support::FakeDesktop {
public:
    explicit TimedDesktop(Acts& acts)
        : acts_(acts)
    {
    }
    void closeWindowsOf(std::uint32_t process) override
    {
        FakeDesktop::closeWindowsOf(process);
        acts_.add(std::to_string(process - 1000), true);
    }

private:
    Acts& acts_;
};

class TimedWindows : public AlarmWindows {
public:
    explicit TimedWindows(Acts& acts)
        : acts_(acts)
    {
    }
    void ShowMessageAlarm(const std::string&, const std::string& text) override { acts_.add(text, false); }
    void CloseClock() override { }
    void ShowMissedAlarms(const std::string& list) override { missed.push_back(list); }

    std::vector<std::string> missed;

private:
    Acts& acts_;
};

// The main window's part of the tick: nothing to show.
class WeekWork : public TickWork {
public:
    void CompleteFirstActivation() override
    {
        Clock.LastMinute = 100;
        Clock.FirstActivationDone = true;
    }
    void ShowTime(const std::string&) override { }
    void RefitFace() override { }
};

// Every fifth alarm shows a message, the others start a program.
bool IsMessage(int number)
{
    return number % 5 == 0;
}

// An alarm's numbered text: "/bin/true 7" names a file that exists.
TAlarmRecord Numbered(TAlarmRecord record, int number)
{
    record.AlarmText = (IsMessage(number) ? "Message " : "/bin/true ") + std::to_string(number);
    return record;
}

std::vector<TAlarmRecord> FiftyAlarms()
{
    const TDateTime leapDay = Day(2024, 2, 29);
    std::vector<TAlarmRecord> a = {
        // Once: in the week, on the leap day, at midnight of the month's start,
        // before and after the week, in the suspend, and switched off.
        Once(Day(2024, 2, 27), 7, 15),
        Once(leapDay, 9, 59),
        WithStop(Once(leapDay, 23, 59), 0, 30),
        Once(Day(2024, 3, 1), 0, 0),
        Once(Day(2024, 2, 24), 8, 0),
        Once(Day(2024, 3, 9), 8, 0),
        Once(leapDay, 11, 0),
        // Recurs: every chosen day, n-th and last of the month.
        Recurs(1, 2, 6, 30), // every Monday
        Recurs(1, 8, 7, 45), // every working day
        WithStop(Recurs(1, 9, 10, 0), 11, 30), // every weekend day
        Recurs(5, 2, 8, 0), // fourth Monday: 26 February
        Recurs(6, 5, 21, 0), // last Thursday: the leap day
        Recurs(6, 8, 16, 0), // last working day: the leap day
        Recurs(2, 6, 9, 0), // first Friday: 1 March
        Recurs(2, 8, 9, 5), // first working day: 1 March
        Recurs(2, 9, 9, 10), // first weekend day: 2 March
        Recurs(3, 7, 9, 15), // second Saturday: not this week
        Recurs(6, 1, 9, 20), // last Sunday: before and after the week
        Recurs(6, 5, 11, 30), // last Thursday, in the suspend
        WithStop(Recurs(1, 4, 22, 0), 1, 0), // every Wednesday, stopped the next day
        Recurs(4, 7, 5, 0), // third Saturday: not this week
        // Every N minutes or hours on chosen days, bounded by a stop time.
        WithStop(Every(7, 1, 8, 9, 0), 10, 0),
        WithStop(Every(15, 1, 9, 8, 5), 18, 0),
        WithStop(Every(1, 1, 10, 12, 0), 12, 10),
        WithStop(Every(2, 2, 8, 6, 0), 22, 0),
        WithStop(Every(3, 2, 5, 0, 0), 23, 59),
        WithStop(Every(45, 1, 6, 7, 10), 14, 0),
        WithStop(Every(59, 1, 8, 20, 1), 23, 59),
        WithStop(Every(23, 2, 8, 0, 30), 23, 59),
        WithStop(Every(10, 1, 7, 9, 30), 12, 30), // Saturdays
        WithStop(Every(30, 1, 1, 23, 0), 23, 45), // Sundays, just before the week
        // Daily, with stop times of every shape.
        Daily(6, 0),
        WithStop(Daily(23, 30), 0, 15, true),
        WithStop(Daily(0, 0), 0, 1),
        WithStop(Daily(8, 0), 12, 0, true),
        WithStop(Daily(12, 0), 12, 0),
        WithStop(Daily(17, 59), 18, 0),
        WithStop(Daily(9, 45), 10, 30),
        WithStop(Daily(14, 0), 13, 0),
        WithStop(Daily(23, 59), 23, 58),
        Daily(13, 1),
    };
    // Switched off: never act.
    for (TAlarmRecord off : {Once(Day(2024, 2, 27), 7, 16), Recurs(1, 8, 7, 46), Every(5, 1, 8, 9, 0), Daily(6, 1),
             Daily(6, 2), Recurs(6, 5, 21, 1)}) {
        off.Active = false;
        a.push_back(off);
    }
    // Damaged: a start that is no time of day, a day number out of range.
    TAlarmRecord badTime = Daily(6, 0);
    badTime.STime = 1.5;
    a.push_back(badTime);
    TAlarmRecord badDay = Recurs(1, 12, 6, 0);
    a.push_back(badDay);
    TAlarmRecord badEvery = Every(61, 1, 8, 6, 0);
    a.push_back(badEvery);
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = Numbered(a[i], static_cast<int>(i + 1));
    return a;
}

int MinuteOfDay(TDateTime moment)
{
    const platform::TimeParts t = platform::DecodeTime(moment);
    return t.hour * 60 + t.minute;
}

// Weekday sets as the editor offers them (1 Sunday .. 7 Saturday).
bool OnChosenDay(int weekday, int choice, bool every)
{
    const bool working = weekday >= 2 && weekday <= 6;
    if (choice >= 1 && choice <= 7)
        return weekday == choice;
    if (every)
        return choice == 8 || (choice == 9 && working) || (choice == 10 && !working);
    return (choice == 8 && working) || (choice == 9 && !working);
}

// Whether the alarm is due at this minute, worked out from the editor's rules
// by walking the calendar, independently of the next-occurrence code.
bool Due(const TAlarmRecord& r, TDateTime minute)
{
    const int start = MinuteOfDay(r.STime);
    const int now = MinuteOfDay(minute);
    const TDateTime day = platform::DateOf(minute);
    const int weekday = platform::DayOfWeek(day);
    if (!r.Active || !(r.STime >= 0 && r.STime < 1))
        return false;
    switch (r.Kind) {
    case KindOnce: return day == r.AlarmDate && now == start;
    case KindDaily: return now == start;
    case KindRecurs: {
        if (now != start || !OnChosenDay(weekday, r.RecursDay, false) || r.RecursDay > 9)
            return false;
        const platform::DateParts d = platform::DecodeDate(day);
        int before = 0; // chosen days of this month before today
        for (int i = 1; i < d.day; ++i)
            before += OnChosenDay(platform::DayOfWeek(platform::EncodeDate(d.year, d.month, i)), r.RecursDay, false);
        int after = 0;
        for (int i = d.day + 1; i <= platform::DaysInMonth(d.year, d.month); ++i)
            after += OnChosenDay(platform::DayOfWeek(platform::EncodeDate(d.year, d.month, i)), r.RecursDay, false);
        if (r.RecursWhich == 1)
            return true;
        if (r.RecursWhich >= 2 && r.RecursWhich <= 5)
            return before == r.RecursWhich - 2;
        return r.RecursWhich == 6 && after == 0;
    }
    case KindEvery: {
        const int step = r.EveryInterval == 1 ? r.EveryMin : r.EveryMin * 60;
        const int most = r.EveryInterval == 1 ? 59 : 23;
        if (r.EveryMin < 1 || r.EveryMin > most || !OnChosenDay(weekday, r.EveryDay, true))
            return false;
        return now >= start && (now - start) % step == 0 && (!r.CTimeActive || now <= MinuteOfDay(r.CTime));
    }
    default: return false;
    }
}

// The stop of the occurrence that fired at minute: its own day at the stop
// time, the next day when that is earlier than the start; none at the start.
std::optional<long> StopMinute(const TAlarmRecord& r, long fired)
{
    const int start = MinuteOfDay(r.STime);
    const int stop = MinuteOfDay(r.CTime);
    if (r.Kind == KindEvery || stop == start)
        return std::nullopt;
    const long dayStart = fired - MinuteOfDay(MomentOf(fired));
    return dayStart + stop + (stop < start ? 1440 : 0);
}

class WeekSimulation : public AlarmFixture {
protected:
    void SetUp() override
    {
        AlarmFixture::SetUp();
        platform::services().launcher = &launcher;
        platform::services().desktop = &desktop;
        InstallAlarmWindows(&windows);
    }
    void TearDown() override { InstallAlarmWindows(nullptr); }

    // Ticks twice in every minute from first to last (minute numbers), at the
    // few milliseconds past the minute a real tick lands and again mid-minute.
    void run(long first, long last)
    {
        for (long m = first; m <= last; ++m) {
            for (const int msec : {4, 30'004}) {
                fakes.clock.moment = MomentOf(m) + msec / 86'400'000.0;
                ClockTick(work);
            }
        }
    }

    Acts acts {fakes.clock};
    TimedDesktop desktop {acts};
    TimedLauncher launcher {acts, desktop};
    TimedWindows windows {acts};
    WeekWork work;
};

} // namespace

// Without a late limit the alarms due in the suspend ring not, but are listed.
TEST_F(WeekSimulation, EveryOccurrenceAndStopActsOnceAtItsMinuteAndASuspendFiresNothingLate)
{
    const std::vector<TAlarmRecord> alarms = FiftyAlarms();
    ASSERT_EQ(alarms.size(), 50u);
    for (std::size_t i = 0; i < alarms.size(); ++i)
        Alarms.AlarmTable[static_cast<int>(i) + 1] = alarms[i];
    Alarms.RecomputeAlarms = true;

    // Seven days and two minutes; the clock stands still (a suspend) for
    // three hours on the leap day, 10:02 to 13:02.
    const long end = 7 * 1440 + 2;
    const long suspend = MinuteNumber(Minute(2024, 2, 29, 10, 2));
    const long resume = suspend + 180;
    const auto ticked = [&](long m) { return m >= 0 && m <= end && (m <= suspend || m >= resume); };

    std::set<Act> expected;
    std::set<std::size_t> missed;
    for (long m = 0; m <= end; ++m) {
        const TDateTime minute = MomentOf(m);
        for (std::size_t i = 0; i < alarms.size(); ++i) {
            if (!Due(alarms[i], minute))
                continue;
            if (m > suspend && m < resume)
                missed.insert(i);
            const int number = static_cast<int>(i) + 1;
            // A recompute (the start, the resume) runs a few milliseconds
            // into its minute; nothing is chosen to be due just then.
            ASSERT_TRUE(m != 0 && m != resume) << "alarm " << number << " is due at a recompute";
            if (!ticked(m))
                continue;
            expected.insert({number, m, false});
            // A message window has nothing to stop.
            if (const auto stop = StopMinute(alarms[i], m); stop && ticked(*stop) && !IsMessage(number))
                expected.insert({number, *stop, true});
        }
    }

    run(0, suspend);
    run(resume, end);

    std::vector<Act> acted = acts.list;
    std::sort(acted.begin(), acted.end());
    const std::set<Act> once(acted.begin(), acted.end());
    EXPECT_EQ(once.size(), acted.size()) << "something acted twice";

    std::vector<std::string> missing, extra;
    const auto show = [](const Act& a) {
        return "alarm " + std::to_string(a.alarm) + (a.stop ? " stop at " : " fire at ") + Show(MomentOf(a.minute));
    };
    for (const Act& a : expected)
        if (!once.count(a))
            missing.push_back(show(a));
    for (const Act& a : once)
        if (!expected.count(a))
            extra.push_back(show(a));
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_TRUE(extra.empty()) << ::testing::PrintToString(extra);
    ASSERT_EQ(windows.missed.size(), 1u) << "one list at the resume";
    EXPECT_TRUE(windows.missed[0].starts_with("Missed alarms\n")) << windows.missed[0];
    EXPECT_EQ(
        static_cast<std::size_t>(std::count(windows.missed[0].begin(), windows.missed[0].end(), '\n')), missed.size())
        << windows.missed[0];
    EXPECT_FALSE(missed.empty());
    // The week holds every kind of act.
    EXPECT_GT(expected.size(), 300u);
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const Act& a) { return a.stop; }));
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [](const Act& a) { return IsMessage(a.alarm); }));
}
