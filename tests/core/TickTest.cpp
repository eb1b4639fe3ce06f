// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the once-a-second tick: its steps in order, at a plain second and at a new minute.
#include "core/Tick.h"
#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Files.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// One log of the tick's steps, each seen where it lands: the title bar asks
// for the active window and writes captions, the phrase goes to the player,
// a due message alarm opens its window.
struct StepLog {
    Calls calls;
};

// Logs the call and then passes it on to the fake, so the window list and captions behave as
// without the log.
class LoggingDesktop : public testing_support::FakeDesktop {
public:
    explicit LoggingDesktop(StepLog& log)
        : log_(log)
    {
    }
    platform::WindowId activeWindow() override
    {
        log_.calls.push_back("title");
        return FakeDesktop::activeWindow();
    }
    void setCaption(platform::WindowId window, std::string_view caption) override
    {
        log_.calls.push_back("caption");
        FakeDesktop::setCaption(window, caption);
    }

private:
    StepLog& log_;
};

class LoggingSound : public testing_support::RecordingSoundPlayer {
public:
    explicit LoggingSound(StepLog& log)
        : log_(log)
    {
    }
    // One entry for each sequence, however many parts it has, so the length of a phrase does not
    // show in the expected lists.
    void playSequence(std::vector<platform::SoundPart> parts) override
    {
        log_.calls.push_back("announce");
        RecordingSoundPlayer::playSequence(std::move(parts));
    }

private:
    StepLog& log_;
};

class LoggingWindows : public AlarmWindows {
public:
    explicit LoggingWindows(StepLog& log)
        : log_(log)
    {
    }
    // Logs the text and leaves out the first argument, so a list shows which alarm opened its
    // window but not with which sound.
    void ShowMessageAlarm(const std::string&, const std::string& text) override
    {
        log_.calls.push_back("message " + text);
    }
    void CloseClock() override { }

private:
    StepLog& log_;
};

// The main window's part, as its first activation does it.
class RecordingWork : public TickWork {
public:
    explicit RecordingWork(StepLog& log)
        : log_(log)
    {
    }
    void CompleteFirstActivation() override
    {
        log_.calls.push_back("activate");
        // No reading has minute 100, so the tick that completes the activation goes on to do the
        // work of a new minute.
        Clock.LastMinute = 100;
        Clock.FirstActivationDone = true;
    }
    void ShowTime(const std::string& text) override { log_.calls.push_back("show " + text); }
    void RefitFace() override { log_.calls.push_back("refit"); }

private:
    StepLog& log_;
};

class Tick : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        Clock.ProgramFolder = testing_support::NewFolder("tick");
        // Replaces the desktop and sound that the fakes provide, so these two services write to
        // the shared log.
        platform::services().desktop = &desktop;
        platform::services().sound = &sound;
        InstallAlarmWindows(&windows);
        Alarms.RecomputeAlarms = true;
        Clock.LastMinute = 100; // as after the first activation
        Clock.FirstActivationDone = true;
        Clock.Settings.PlayVoice = true;
        // Together with PlayVoice this makes each new minute a spoken one, so "announce" appears
        // in the minute lists.
        Clock.Settings.HowOften = 1;
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
        // The title-bar step needs an active window to write its caption to.
        desktop.active = desktop.add("Editor");
    }
    // The windows object is a member and goes with the fixture, so the pointer installed in SetUp
    // is taken back first.
    void TearDown() override { InstallAlarmWindows(nullptr); }

    // A Once alarm at 10:31 whose NextAt was never computed: only the
    // recompute after start-up lets the scan fire it.
    static void StoreUncomputedAlarm()
    {
        // A reference into the table: the assignments below change slot 1 itself. NextAt is left
        // alone on purpose, for the recompute to fill from AlarmDate and STime.
        TAlarmRecord& r = Alarms.AlarmTable[1];
        r.Kind = KindOnce;
        r.Active = true;
        r.AlarmText = "Tea";
        r.AlarmWav = NoSoundFile;
        r.AlarmDate = platform::EncodeDate(1995, 11, 15);
        r.STime = platform::EncodeTime(10, 31, 0, 0);
    }
    Calls tick()
    {
        log.calls.clear();
        ClockTick(work);
        return log.calls;
    }

    testing_support::FakeServices fakes;
    // Declared ahead of the four recorders that keep a reference to it, so it is built before them
    // and destroyed after them.
    StepLog log;
    LoggingDesktop desktop {log};
    LoggingSound sound {log};
    LoggingWindows windows {log};
    RecordingWork work {log};
};

} // namespace

TEST_F(Tick, TheFirstTickDoesEveryStepInOrderAndRecomputesOnce)
{
    Clock.Settings.TitleBarClock = true;
    StoreUncomputedAlarm();
    // The recompute and the scan leave no entry of their own here; the flag and NextAt below show
    // the recompute. The first caption comes from the title step, the second follows the new time
    // text.
    EXPECT_EQ(tick(), (Calls {"title", "caption", "show 10:30 AM", "caption", "refit", "announce"}));
    EXPECT_FALSE(Alarms.RecomputeAlarms);
    EXPECT_EQ(Clock.LastMinute, 30);
    EXPECT_EQ(Alarms.AlarmTable[1].NextAt, platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 31, 0, 0));

    fakes.clock.set(1995, 11, 15, 10, 31, 0);
    // The window comes after the announcement, so the scan is the last step. The title step writes
    // no caption this time; the one caption follows the time text.
    EXPECT_EQ(tick(), (Calls {"title", "show 10:31 AM", "caption", "refit", "announce", "message Tea"}));
}

TEST_F(Tick, ASnoozedMessageComesBackAtTheTickOfItsSecond)
{
    tick();
    // A day has 86400 seconds, so this is due at 10:30:21.5. The tick at :21 is too early and the
    // one at :22 opens the window; the half second keeps rounding from deciding the outcome.
    Alarms.SnoozedMessages.push_back({fakes.clock.moment + 1.5 / 86400.0, NoSoundFile, "Tea"});
    fakes.clock.advanceSeconds(1);
    EXPECT_EQ(tick(), Calls {});
    fakes.clock.advanceSeconds(1);
    EXPECT_EQ(tick(), Calls {"message Tea"});
    // The entry is removed once shown; left in the list, it would still be due at the next tick.
    EXPECT_TRUE(Alarms.SnoozedMessages.empty());
}

TEST_F(Tick, TheRecomputeComesBeforeTheScanOfItsMinute)
{
    fakes.clock.set(1995, 11, 15, 10, 31, 0);
    // The first tick falls in the alarm's own minute while NextAt is not yet computed. A scan
    // ahead of the recompute would find nothing due, and "message Tea" would be missing.
    StoreUncomputedAlarm();
    Clock.Settings.AutoStart = true; // an alarm of this very minute still fires
    EXPECT_EQ(tick(), (Calls {"show 10:31 AM", "refit", "announce", "message Tea"}));
}

TEST_F(Tick, APlainSecondDoesOnlyWhatItsSettingsAskFor)
{
    struct Case {
        const char* name;
        bool titleBarClock;
        bool titleBarRes;
        bool showSec;
        Calls expected;
    };
    const Case cases[] = {
        {"nothing shown", false, false, false, {}},
        {"title-bar clock", true, false, false, {"title"}},
        {"title-bar resources", false, true, false, {"title"}},
        {"seconds", false, false, true, {"show 10:30:21 AM"}},
        {"seconds and title bar", true, true, true, {"title", "show 10:30:21 AM", "caption"}},
    };
    // Each case resets the shared state, lets a first tick take the work of the new minute and
    // checks the second tick, at 10:30:21. With the title bar on and no seconds, that tick asks
    // for the active window but writes no caption.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ResetProcessState();
        Clock.Settings.TitleBarClock = c.titleBarClock;
        Clock.Settings.TitleBarRes = c.titleBarRes;
        Clock.Settings.ShowSec = c.showSec;
        Clock.LastMinute = 100;
        Clock.FirstActivationDone = true;
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
        tick();
        fakes.clock.advanceSeconds(1);
        EXPECT_EQ(tick(), c.expected);
    }
}

TEST_F(Tick, SwitchingSecondsOffRefreshesTheFaceAtTheNextTickOnly)
{
    Clock.Settings.ShowSec = true;
    tick();
    // The next tick still remembers that seconds were shown, so it refreshes the face once within
    // the same minute, then stores the new setting in LastShowSec.
    Clock.Settings.ShowSec = false;
    fakes.clock.advanceSeconds(1);
    EXPECT_EQ(tick(), Calls {"show 10:30 AM"});
    EXPECT_FALSE(Clock.LastShowSec);
    fakes.clock.advanceSeconds(1);
    EXPECT_EQ(tick(), Calls {});
}

TEST_F(Tick, WithoutAnActivationTheFirstTickCompletesItOnceAndDoesEverything)
{
    // No window manager activated the window: its first tick does that work.
    Clock.FirstActivationDone = false;
    // The clock below also reads minute 0, so without the activation's 100 this tick would see no
    // new minute.
    Clock.LastMinute = 0;
    fakes.clock.set(1995, 11, 15, 0, 0, 5);
    EXPECT_EQ(tick(), (Calls {"activate", "show 12:00 AM", "refit", "announce"}));
    fakes.clock.set(1995, 11, 15, 0, 1, 0);
    EXPECT_EQ(tick(), (Calls {"show 12:01 AM", "refit", "announce"}));
}

TEST_F(Tick, AFiringIsInTheAlarmFileAtOnceAndAQuietMinuteWritesNothing)
{
    StoreUncomputedAlarm();
    const std::string file = Clock.ProgramFolder + AlarmFileName;
    tick();
    ASSERT_TRUE(platform::FileExists(file)) << "the recompute at start-up is written";
    // Removed so that a file found later can only come from a later write.
    std::filesystem::remove(file);
    // Still within 10:30, with the recompute done and nothing due, so the table is unchanged.
    fakes.clock.set(1995, 11, 15, 10, 30, 40);
    tick();
    EXPECT_FALSE(platform::FileExists(file)) << "nothing changed";
    fakes.clock.set(1995, 11, 15, 10, 31, 0);
    tick();
    ASSERT_TRUE(platform::FileExists(file)) << "the firing was not written";
    const std::string bytes = platform::ReadWholeFile(file);
    // The file holds all 50 slots at a fixed size, even with one alarm stored. The check also
    // comes before the span below, which reads a full record from the buffer.
    ASSERT_EQ(bytes.size(), 50u * AlarmRecordSize);
    // The first record of the file is slot 1 of the table, so the file does not begin with index
    // 0. Comparing the decoded record with the table after the firing shows that the new state was
    // written.
    EXPECT_EQ(DecodeAlarmRecord(std::span<const std::uint8_t, AlarmRecordSize>(
                  reinterpret_cast<const std::uint8_t*>(bytes.data()), AlarmRecordSize)),
        Alarms.AlarmTable[1]);
}

TEST_F(Tick, ASkippedMinuteIsNotMadeUp)
{
    tick();
    fakes.clock.set(1995, 11, 15, 10, 33, 0);
    // The clock passes over 10:31 and 10:32, and one round of minute work is done, for the minute
    // it now reads.
    EXPECT_EQ(tick(), (Calls {"show 10:33 AM", "refit", "announce"}));
}

TEST_F(Tick, AnAlarmDueInTheMinuteTheClockStartsRingsOnTime)
{
    const platform::TDateTime nine = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(9, 0, 0, 0);
    // The first, a middle and the last second of 9:00: the start may fall anywhere in the minute
    // and the alarm still rings.
    for (const int second : {0, 30, 59}) {
        for (const bool autoStart : {false, true}) {
            SCOPED_TRACE(std::to_string(second) + (autoStart ? " auto start" : ""));
            // As at a fresh start.
            Alarms.RecomputeAlarms = true;
            // The round before ended with a scan at 9:01; kept, that would make this round a step
            // back in time and not a start.
            Alarms.LastScanMinute = 0;
            Clock.LastMinute = 100;
            Clock.Settings.AutoStart = autoStart;
            // Assigning a new record clears what the last round left, above all a NextAt of
            // tomorrow.
            TAlarmRecord& r = Alarms.AlarmTable[1] = TAlarmRecord {};
            r.Kind = KindDaily;
            r.Active = true;
            r.AlarmText = "Tea";
            r.AlarmWav = NoSoundFile;
            r.STime = platform::EncodeTime(9, 0, 0, 0);
            r.NextAt = nine; // as the last run saved it
            fakes.clock.set(1995, 11, 15, 9, 0, second);
            // The recompute runs in this tick too. At 9:00:30 NextAt is already 30 seconds past,
            // yet it must not move to tomorrow before the scan has seen it.
            const Calls calls = tick();
            EXPECT_NE(std::find(calls.begin(), calls.end(), "message Tea"), calls.end());
            fakes.clock.set(1995, 11, 15, 9, 1, 0);
            const Calls next = tick();
            EXPECT_EQ(std::find(next.begin(), next.end(), "message Tea"), next.end()) << "rang twice";
            // One whole day is 1, so this is 9:00 on the 16th.
            EXPECT_EQ(Alarms.AlarmTable[1].NextAt, nine + 1) << "tomorrow's, after ringing today";
        }
    }
}

TEST_F(Tick, TheNextTickWaitsForTheFirstMomentAnythingCanChange)
{
    struct Case {
        const char* name;
        bool activated;
        bool showSec;
        bool titleBarClock;
        bool titleBarRes;
        std::vector<double> snoozedAt; // seconds after 10:30:00
        std::int64_t sinceReading;
        int expected; // read at 10:30:20.250
    };
    // The results lie 3 ms past the boundary: from 10:30:20.250 to 10:31 is 39750, giving 39753.
    // Time spent since the reading is taken off, down to 0 and not below. A snooze waits for the
    // first whole second at or after it: 45.2 goes to :46, so 25750 + 3, while 45 stays at :45, so
    // 24750 + 3. The earliest of several counts, and one beyond the minute changes nothing.
    const Case cases[] = {
        {"nothing shown: the next minute", true, false, false, false, {}, 0, 39753},
        {"a little later", true, false, false, false, {}, 250, 39503},
        {"the minute passed while waiting", true, false, false, false, {}, 45000, 0},
        {"seconds", true, true, false, false, {}, 0, 753},
        {"title-bar clock", true, false, true, false, {}, 0, 753},
        {"title-bar resources", true, false, false, true, {}, 0, 753},
        {"the first activation still to come", false, false, false, false, {}, 0, 753},
        {"a snooze at the tick of its second", true, false, false, false, {45.2, 50}, 0, 25753},
        {"a snooze due on a second", true, false, false, false, {45}, 0, 24753},
        {"a snooze due in this second", true, false, false, false, {20.9}, 0, 753},
        {"a snooze after the minute", true, false, false, false, {75}, 0, 39753},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ResetProcessState();
        // With the voice on, a spoken minute would also ask for a wake-up at second 59 and change
        // the expected waits.
        Clock.Settings.PlayVoice = false;
        Clock.FirstActivationDone = c.activated;
        Clock.Settings.ShowSec = c.showSec;
        Clock.Settings.TitleBarClock = c.titleBarClock;
        Clock.Settings.TitleBarRes = c.titleBarRes;
        const platform::TDateTime half = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 30, 0, 0);
        for (const double at : c.snoozedAt)
            Alarms.SnoozedMessages.push_back({half + at / 86400.0, NoSoundFile, "Tea"});
        // Set by hand, as no tick runs here; the wait is counted from this reading plus
        // sinceReading.
        Clock.LastReading = half + platform::EncodeTime(0, 0, 20, 250);
        EXPECT_EQ(MsToNextTick(c.sinceReading), c.expected);
    }
}

// The tick at :59 hands the phrase to the player, so it is heard on the minute.
TEST_F(Tick, ASpokenMinuteIsWokenForTheSecondBeforeIt)
{
    struct Case {
        const char* name;
        int howOften;
        int second, msec;
        int expected;
    };
    // From :20.250 to :59 is 38750, plus 3. At :59 itself the phrase is already handed over, so
    // the wait goes on to the minute, 1000 + 3. With 15, minute 31 is no quarter, so the wait is
    // the plain one to 10:31.
    const Case cases[] = {
        {"every minute: the second before the next", 1, 20, 250, 38753},
        {"at that second: the minute itself", 1, 59, 0, 1003},
        {"every quarter: 10:31 is not spoken", 15, 20, 250, 39753},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock.Settings.HowOften = c.howOften;
        fakes.clock.set(1995, 11, 15, 10, 30, c.second, c.msec);
        // The tick takes the reading that MsToNextTick counts from.
        tick();
        EXPECT_EQ(MsToNextTick(0), c.expected);
    }
}

TEST_F(Tick, TheNextSecondIsJustAfterTheSecondBoundaryFromNow)
{
    Clock.LastReading = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(10, 30, 20, 250);
    EXPECT_EQ(MsToNextSecond(0), 753);
    EXPECT_EQ(MsToNextSecond(700), 53);
    // 750 ms after :20.250 is exactly :21, and a boundary just reached gives the one after it,
    // 1000 + 3, not a wait of 3 ms.
    EXPECT_EQ(MsToNextSecond(750), 1003);
    // :20.250 plus 42.9 seconds is 10:31:03.150, so 850 ms remain, plus 3. Whole seconds already
    // passed do not matter.
    EXPECT_EQ(MsToNextSecond(42'900), 853);
}

// The clock that waits for MsToNextTick does at each of its ticks what the
// clock ticking every second does, and the ticks it leaves out do nothing.
TEST_F(Tick, ASleepingClockDoesAllTheWorkOfAClockTickingEachSecond)
{
    struct Setup {
        const char* name;
        bool showSec;
        bool titleBarClock;
    };
    for (const Setup& setup :
        {Setup {"quiet", false, false}, Setup {"seconds", true, false}, Setup {"title bar", false, true}}) {
        SCOPED_TRACE(setup.name);
        // Both arrays are indexed by sleeping: 0 is the clock ticking each second, 1 the one that
        // waits for MsToNextTick.
        std::map<std::int64_t, Calls> work[2];
        int ticks[2] = {};
        for (const bool sleeping : {false, true}) {
            // Called by hand because both runs share one fixture: the second must not inherit the
            // alarms, snoozes or LastMinute of the first.
            SetUp();
            Clock.Settings.ShowSec = setup.showSec;
            Clock.Settings.TitleBarClock = setup.titleBarClock;
            Clock.Settings.HowOften = 2;
            StoreUncomputedAlarm();
            // Starts 3 ms past the second, where the waits also end, so both clocks read the same
            // moments.
            fakes.clock.set(1995, 11, 15, 10, 30, 20, 3);
            const platform::TDateTime start = fakes.clock.moment;
            Alarms.SnoozedMessages.push_back({start + 25.5 / 86400.0, NoSoundFile, "later"});
            Alarms.SnoozedMessages.push_back({start + 100.5 / 86400.0, NoSoundFile, "much later"});
            // Ending half a second away from any tick keeps rounding from adding or dropping a
            // round of the loop.
            const platform::TDateTime end = start + 159.5 / 86400.0;
            while (fakes.clock.moment < end) {
                // Rounds to milliseconds before dividing, since a day fraction can fall a hair
                // short of a whole second and would then count as the second before.
                const std::int64_t second = std::llround(fakes.clock.moment * 86400000) / 1000;
                // Ticks without work are left out of the map, so the two maps can be equal
                // although one clock ticks less often.
                if (Calls calls = tick(); !calls.empty())
                    work[sleeping][second] = calls;
                ++ticks[sleeping];
                fakes.clock.advanceSeconds(sleeping ? MsToNextTick(0) / 1000.0 : 1.0);
            }
        }
        EXPECT_EQ(work[1], work[0]);
        // Ticks at 0, 1, up to 159 seconds after the start lie before the end at 159.5, which
        // makes 160.
        EXPECT_EQ(ticks[0], 160);
        // The quiet clock ticks at 10:30:20, at 10:30:46 for the snooze due at :45.503, at
        // 10:31:00, at 10:32:00 and at 10:32:01 for the snooze due at 10:32:00.503. The next
        // minute, 10:33, lies beyond the end. Seconds or a title bar need a tick each second, so
        // there sleeping saves none.
        if (!setup.showSec && !setup.titleBarClock)
            EXPECT_EQ(ticks[1], 5) << "the start, two snoozes and two minutes";
        else
            EXPECT_EQ(ticks[1], 160);
    }
}
