// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a timer window's elapsed time: pauses, midnight, a clock set back, ticks on the second.
#include "timers/Stopwatch.h"

#include "platform/DateTime.h"
#include "support/Reset.h"

#include <gtest/gtest.h>

namespace {

platform::TDateTime At(int day, int hour, int minute, int second, int msec = 0)
{
    return platform::EncodeDate(1995, 11, day) + platform::EncodeTime(hour, minute, second, msec);
}

class StopwatchTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProcessState(); }
    Stopwatch watch;
};

} // namespace

TEST_F(StopwatchTest, CountsFromTheStartAndLeavesPausesOut)
{
    watch.run(At(15, 10, 30, 20, 250));
    EXPECT_EQ(watch.elapsedMs(At(15, 10, 30, 23, 250)), 3000);
    watch.pause(At(15, 10, 30, 25, 250));
    watch.run(At(15, 10, 30, 35, 250));
    EXPECT_EQ(watch.elapsedMs(At(15, 10, 30, 36, 250)), 6000);
    watch.pause(At(15, 10, 31, 0, 0));
    watch.run(At(15, 11, 0, 0, 0));
    EXPECT_EQ(watch.elapsedMs(At(15, 11, 0, 1, 0)), 30750);
}

TEST_F(StopwatchTest, RunsAndPausesAcrossMidnightCountTheRealTime)
{
    watch.run(At(15, 23, 59, 50));
    EXPECT_EQ(watch.elapsedMs(At(16, 0, 0, 5)), 15000);
    watch.pause(At(16, 0, 0, 5));
    watch.run(At(16, 0, 10, 0));
    EXPECT_EQ(watch.elapsedMs(At(16, 0, 10, 1)), 16000);

    Stopwatch paused;
    paused.run(At(15, 23, 0, 0));
    paused.pause(At(15, 23, 59, 0));
    paused.run(At(16, 0, 1, 0));
    EXPECT_EQ(paused.elapsedMs(At(16, 0, 2, 0)), 60 * 60 * 1000);

    Stopwatch twoDays;
    twoDays.run(At(15, 10, 0, 0));
    EXPECT_EQ(twoDays.elapsedMs(At(17, 11, 0, 0)), 49LL * 3600 * 1000);
}

TEST_F(StopwatchTest, APauseHoldsTheCountAndTellsWhenCountingStopped)
{
    EXPECT_FALSE(watch.started());
    EXPECT_EQ(watch.elapsedMs(At(15, 10, 0, 0)), 0);
    watch.run(At(15, 10, 0, 0));
    watch.run(At(15, 10, 0, 5)); // a second run changes nothing
    EXPECT_TRUE(watch.running());
    EXPECT_EQ(watch.stoppedAt(At(15, 10, 0, 9)), At(15, 10, 0, 9));
    watch.pause(At(15, 10, 0, 10));
    watch.pause(At(15, 10, 0, 20));
    EXPECT_FALSE(watch.running());
    EXPECT_EQ(watch.elapsedMs(At(15, 11, 0, 0)), 10000);
    EXPECT_EQ(watch.stoppedAt(At(15, 11, 0, 0)), At(15, 10, 0, 10));
    watch.run(At(15, 10, 1, 0));
    EXPECT_EQ(watch.elapsedMs(At(15, 10, 1, 1)), 11000);
    EXPECT_EQ(watch.startedAt(), At(15, 10, 0, 0));

    watch.reset();
    EXPECT_FALSE(watch.started());
    EXPECT_FALSE(watch.running());
    EXPECT_EQ(watch.elapsedMs(At(15, 12, 0, 0)), 0);
    watch.run(At(15, 12, 0, 0));
    EXPECT_EQ(watch.elapsedMs(At(15, 12, 0, 2)), 2000);
    EXPECT_EQ(watch.startedAt(), At(15, 12, 0, 0));
}

TEST_F(StopwatchTest, AClockSetBackBeforeTheStartCountsNothing)
{
    watch.run(At(15, 10, 30, 20));
    EXPECT_EQ(watch.elapsedMs(At(15, 9, 0, 0)), 0);
}

TEST_F(StopwatchTest, TicksLandJustAfterEachElapsedSecond)
{
    watch.run(At(15, 10, 30, 20, 640));
    EXPECT_EQ(watch.msToNextSecond(At(15, 10, 30, 20, 640)), 1003);
    EXPECT_EQ(watch.msToNextSecond(At(15, 10, 30, 21, 643)), 1000);
    EXPECT_EQ(watch.msToNextSecond(At(15, 10, 30, 22, 500)), 143);
}

TEST(ElapsedText, HoursMinutesSecondsWithHoursGoingOnPastADay)
{
    EXPECT_EQ(ElapsedText(0), "00:00:00");
    EXPECT_EQ(ElapsedText(3), "00:00:03");
    EXPECT_EQ(ElapsedText(23 * 3600 + 59 * 60 + 59), "23:59:59");
    EXPECT_EQ(ElapsedText(25 * 3600 + 61), "25:01:01");
    EXPECT_EQ(ElapsedText(1000 * 3600), "1000:00:00");
}
