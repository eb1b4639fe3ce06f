/*
 * Runs ClockTick against a fake clock and a recorder of its calls, then compares the whole list,
 * so a missing, extra or misplaced step fails a test. The tick keeps its memory in process-wide
 * variables such as LastMinute, RecomputeAlarms and FirstActivationDone, which SetUp puts in the
 * state after a first activation. A test moves the fake clock, calls tick() and gets the calls of
 * that one tick.
 */
#include "clock/Tick.h"
#include "clock/ClockReading.h"
#include "clock/ProcessState.h"
#include "clock/Settings.h"
#include "support/Fakes.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the work a tick hands out, one word per call.
class RecordingWork : public TickWork {
public:
    // As the main window's first activation does.
    void CompleteFirstActivation() override
    {
        calls.push_back("activate");
        // A minute runs from 0 to 59, so 100 differs from any reading and the next comparison
        // finds a new minute.
        LastMinute = 100;
        FirstActivationDone = true;
    }
    void UpdateTitleBar() override { calls.push_back("title"); }
    void RefreshTitleCaption() override { calls.push_back("caption"); }
    void ShowTime(const std::string& text) override { calls.push_back("show " + text); }
    void RefitFace() override { calls.push_back("refit"); }
    void Announce(std::uint16_t hour, std::uint16_t minute) override
    {
        calls.push_back("announce " + std::to_string(hour) + ":" + std::to_string(minute));
    }
    void RecomputeAllAlarms(bool autoStart) override { calls.push_back(autoStart ? "recompute auto" : "recompute"); }
    void ScanAlarms(platform::TDateTime minuteStamp) override
    {
        // The stamp handed over has to equal the shared MinuteStamp; otherwise the other text
        // lands in the list and the comparison fails.
        calls.push_back(minuteStamp == MinuteStamp ? "scan" : "scan at another minute");
    }

    std::vector<std::string> calls;
};

class Tick : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        RecomputeAlarms = true;
        LastMinute = 100; // as after the first activation
        FirstActivationDone = true;
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
    }
    std::vector<std::string> tick()
    {
        work.calls.clear();
        ClockTick(work);
        return work.calls;
    }

    testing_support::FakeServices fakes;
    RecordingWork work;
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(Tick, TheFirstTickDoesEveryStepInOrderAndRecomputesOnce)
{
    Settings.TitleBarClock = true;
    Settings.AutoStart = true;
    EXPECT_EQ(
        tick(), (Calls {"title", "show 10:30 AM", "caption", "refit", "announce 10:30", "recompute auto", "scan"}));
    // The request is used up by the first tick, which is why the list for 10:31 below has no
    // recompute.
    EXPECT_FALSE(RecomputeAlarms);
    EXPECT_EQ(LastMinute, 30);

    fakes.clock.set(1995, 11, 15, 10, 31, 0);
    EXPECT_EQ(tick(), (Calls {"title", "show 10:31 AM", "caption", "refit", "announce 10:31", "scan"}));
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ResetProcessState();
        Settings.TitleBarClock = c.titleBarClock;
        Settings.TitleBarRes = c.titleBarRes;
        Settings.ShowSec = c.showSec;
        LastMinute = 100;
        FirstActivationDone = true;
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
        // Takes the new-minute work of 10:30, and its result is dropped; the tick at 10:30:21 is
        // the plain second under test.
        tick();
        fakes.clock.advanceSeconds(1);
        EXPECT_EQ(tick(), c.expected);
    }
}

TEST_F(Tick, SwitchingSecondsOffRefreshesTheFaceAtTheNextTickOnly)
{
    Settings.ShowSec = true;
    tick();
    Settings.ShowSec = false;
    fakes.clock.advanceSeconds(1);
    // LastShowSec is still true from the tick before, so the face is drawn once more to lose its
    // seconds, though the minute is unchanged.
    EXPECT_EQ(tick(), Calls {"show 10:30 AM"});
    EXPECT_FALSE(LastShowSec);
    fakes.clock.advanceSeconds(1);
    EXPECT_EQ(tick(), Calls {});
}

TEST_F(Tick, WithoutAnActivationTheFirstTickCompletesItOnceAndDoesEverything)
{
    // No window manager activated the window: its first tick does that work.
    FirstActivationDone = false;
    // Equal to the minute of 00:00:05, so the minute work below comes about because the activation
    // sets LastMinute to 100.
    LastMinute = 0;
    fakes.clock.set(1995, 11, 15, 0, 0, 5);
    // Midnight is handed over as hour 12 of the 12-hour clock, and the log does not pad the
    // minute, hence 12:0.
    EXPECT_EQ(tick(), (Calls {"activate", "show 12:00 AM", "refit", "announce 12:0", "recompute", "scan"}));
    fakes.clock.set(1995, 11, 15, 0, 1, 0);
    EXPECT_EQ(tick(), (Calls {"show 12:01 AM", "refit", "announce 12:1", "scan"}));
}

TEST_F(Tick, ASkippedMinuteIsNotMadeUp)
{
    tick();
    fakes.clock.set(1995, 11, 15, 10, 33, 0);
    // Going from 10:30 to 10:33 gives one round of minute work, for 10:33; 10:31 and 10:32 get
    // none.
    EXPECT_EQ(tick(), (Calls {"show 10:33 AM", "refit", "announce 10:33", "scan"}));
}
