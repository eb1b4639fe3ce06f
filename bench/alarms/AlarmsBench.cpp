// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm work done inside one clock tick: the recompute pass over a full
// table, the stop and fire scans, and the editor filling its list.
#include "alarms/AlarmListLine.h"
#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/NextOccurrence.h"
#include "platform/Format.h"
#include "platform/Services.h"

#include <benchmark/benchmark.h>

namespace {

using platform::TDateTime;

// Stands in for the system clock. Its moment changes only when Prepare assigns a new FixedClock
// over it, so a run gives the same work at whatever hour it is started.
class FixedClock : public platform::Clock {
public:
    explicit FixedClock(TDateTime moment)
        : moment_(moment)
    {
    }
    TDateTime now() const override { return moment_; }

private:
    TDateTime moment_;
};

// Spreads the fields by remainders of the slot number, so the table is varied yet the same in
// every run. Slot 50 gets 02:50, December 23rd, EveryInterval 1 and EveryMin 51. NextAt is left
// alone: the benches recompute it or set it themselves.
TAlarmRecord Alarm(std::int16_t kind, int slot)
{
    TAlarmRecord r;
    r.Kind = kind;
    r.AlarmText = "Alarm number " + std::to_string(slot) + " with a message of some length";
    r.AlarmWav = "NONE";
    r.STime = platform::EncodeTime(slot % 24, (slot * 7) % 60, 0, 0);
    r.CTime = platform::EncodeTime(23, 0, 0, 0);
    r.CTimeActive = slot % 2 == 0;
    // Days stay within 1 to 28, and December lies after each of the November moments the benches
    // use.
    r.AlarmDate = platform::EncodeDate(1995, 12, 1 + slot % 28);
    r.RecursWhich = static_cast<std::int16_t>(1 + slot % 6);
    r.RecursDay = static_cast<std::int16_t>(1 + slot % 9);
    r.EveryInterval = static_cast<std::int16_t>(1 + slot % 2);
    // The range hangs on EveryInterval: 1 to 59 when that is 1, 1 to 23 when it is 2, so
    // EveryInterval must be set first.
    r.EveryMin = static_cast<std::int16_t>(r.EveryInterval == 1 ? 1 + slot % 59 : 1 + slot % 23);
    r.EveryDay = static_cast<std::int16_t>(1 + slot % 10);
    r.Active = true;
    return r;
}

// 50 alarms of every kind and schedule, on a given moment.
void Prepare(TDateTime now, bool walksOnly)
{
    // Static because the services keep its address after this function returns; a later Prepare
    // changes the moment in the same object.
    static FixedClock clock(0);
    clock = FixedClock(now);
    platform::services().clock = &clock;
    platform::FormatConventions().ShortDateFormat = "mm/dd/yy";
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        // The day walks of 1st to 4th and last are the longest computations.
        const auto kind = walksOnly ? KindRecurs : static_cast<std::int16_t>(1 + slot % 4);
        // Alarm gives RecursWhich 1 to 6; with walksOnly it is then overwritten with 2 to 6, so
        // the value 1 does not occur.
        Alarms.AlarmTable[slot] = Alarm(kind, slot);
        if (walksOnly)
            Alarms.AlarmTable[slot].RecursWhich = static_cast<std::int16_t>(2 + slot % 5);
    }
}

void RecomputeOften(benchmark::State& state)
{
    for (auto _ : state) {
        // One iteration is a pass over the whole table, so the time reported is for fifty alarms
        // and not for one.
        RecomputeAllAlarms(true);
        benchmark::DoNotOptimize(Alarms.AlarmTable[50].NextAt);
    }
}

void BM_RecomputePassMixed(benchmark::State& state)
{
    Prepare(platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 30, 20, 0), false);
    RecomputeOften(state);
}
BENCHMARK(BM_RecomputePassMixed)->Unit(benchmark::kMicrosecond);

// Late in a month every walk goes on into the next one.
void BM_RecomputePassMonthWalks(benchmark::State& state)
{
    Prepare(platform::EncodeDate(1995, 11, 30) + platform::EncodeTime(23, 59, 0, 0), true);
    RecomputeOften(state);
}
BENCHMARK(BM_RecomputePassMonthWalks)->Unit(benchmark::kMicrosecond);

void BM_CatchUpMissedAlarms(benchmark::State& state)
{
    const TDateTime now = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 30, 0, 3);
    Prepare(now, false);
    // The NextAt values are put back in each iteration, so every pass starts with the same
    // backlog; those fifty stores are part of the time. TDateTime counts days, which puts 1 far
    // before any date in 1995.
    for (auto _ : state) {
        // Every alarm missed: the worst a minute can bring.
        for (int slot = 1; slot <= TAlarmTable::Slots; ++slot)
            Alarms.AlarmTable[slot].NextAt = 1;
        CatchUpMissedAlarms(platform::MinuteOf(now));
        benchmark::DoNotOptimize(Alarms.AlarmTable[50].NextAt);
    }
}
BENCHMARK(BM_CatchUpMissedAlarms)->Unit(benchmark::kMicrosecond);

// Starts nothing and opens nothing, as the test fakes do.
class NoLaunch : public platform::Launcher {
public:
    // A fixed result above 31, which in the WinExec convention means the program was started.
    std::uint32_t winExec(std::string_view, int) override { return 4242; }
};
class NoWindows : public AlarmWindows {
public:
    void ShowMessageAlarm(const std::string&, const std::string&) override { }
    void CloseClock() override { }
};

// 50 Daily alarms at 10:30 (stop 11:00) of each kind that acts within the tick.
void PrepareScans(TDateTime now)
{
    static NoLaunch launcher;
    static NoWindows windows;
    // Must come before the loop: it sets the clock and the date format, but it also fills the
    // table, and the loop then replaces each of those records.
    Prepare(now, false);
    platform::services().launcher = &launcher;
    InstallAlarmWindows(&windows);
    const char* texts[] = {"Time for the meeting", "cmd playvoice 15min", "/bin/true --quiet", "/bin/true chime.wav"};
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        TAlarmRecord& r = Alarms.AlarmTable[slot];
        r = Alarm(KindDaily, slot);
        // The four texts take turns: slot 1 gets the playvoice command, slot 4 the meeting. Of
        // fifty slots, 13 each get the second and third text, 12 each the first and fourth.
        r.AlarmText = texts[slot % 4];
        r.STime = platform::EncodeTime(10, 30, 0, 0);
        r.CTime = platform::EncodeTime(11, 0, 0, 0);
    }
}

void BM_ScansNothingDue(benchmark::State& state)
{
    const TDateTime now = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 29, 0, 3);
    PrepareScans(now);
    // Runs once, outside the timed loop, so only the two scans are measured. The moment is a
    // minute before the 10:30 that all the alarms share.
    RecomputeAllAlarms(false);
    const TDateTime minute = platform::MinuteOf(now);
    for (auto _ : state) {
        StopScan(minute);
        FireScan(minute);
        benchmark::DoNotOptimize(Alarms.AlarmTable[50].NextAt);
    }
}
BENCHMARK(BM_ScansNothingDue)->Unit(benchmark::kMicrosecond);

void BM_ScansAllFiftyDue(benchmark::State& state)
{
    const TDateTime now = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 30, 0, 3);
    PrepareScans(now);
    const TDateTime minute = platform::MinuteOf(now);
    for (auto _ : state) {
        // Set again in each pass, whatever the scans did to NextAt in the last one. It is the very
        // value handed to the scans, so no rounding of a computed time can make an alarm miss its
        // minute.
        for (int slot = 1; slot <= TAlarmTable::Slots; ++slot)
            Alarms.AlarmTable[slot].NextAt = minute;
        StopScan(minute);
        FireScan(minute);
        benchmark::DoNotOptimize(Alarms.AlarmTable[50].NextAt);
    }
}
BENCHMARK(BM_ScansAllFiftyDue)->Unit(benchmark::kMicrosecond);

void BM_ListLinesForFiftyAlarms(benchmark::State& state)
{
    Prepare(platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 30, 20, 0), false);
    for (auto _ : state) {
        for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
            // The string is built and freed for each alarm, so its allocations count in the time.
            std::string line = AlarmListLine(Alarms.AlarmTable[slot]);
            benchmark::DoNotOptimize(line);
        }
    }
}
BENCHMARK(BM_ListLinesForFiftyAlarms)->Unit(benchmark::kMicrosecond);

} // namespace

// The benches share the global table and services, and a filter may pick any of them alone, so
// each has to prepare its own state.
BENCHMARK_MAIN();
