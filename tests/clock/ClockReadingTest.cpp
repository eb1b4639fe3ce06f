// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of one reading of the clock: the 12-hour text, the hour and the minute stamp.
#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

// Sets a faked time for each case, takes one reading through CurrentTimeText and checks both the
// returned text and the fields of the global Clock. The reading has to come first, as the checks
// after it look at what it left there.
TEST(ClockReading, TwelveHourTextHourAndMinuteStamp)
{
    testing_support::FakeServices fakes;
    struct Case {
        int h, n, s;
        bool showSec;
        const char* text;
        int hour;
    } const cases[] = {
        {0, 0, 0, false, "12:00 AM", 12},
        {12, 0, 0, false, "12:00 PM", 12},
        {0, 30, 7, true, "12:30:07 AM", 12},
        {9, 5, 59, false, "9:05 AM", 9},
        {13, 45, 1, true, "1:45:01 PM", 1},
        {23, 59, 59, false, "11:59 PM", 11},
    };
    for (const Case& c : cases) {
        Clock.Settings.ShowSec = c.showSec;
        // The 999 ms must neither round the text up nor reach the stamp: 23:59:59.999 still reads
        // 11:59 PM.
        fakes.clock.set(1995, 11, 15, c.h, c.n, c.s, 999);
        EXPECT_EQ(CurrentTimeText(), c.text);
        EXPECT_EQ(Clock.ClockHour, c.hour);
        EXPECT_EQ(Clock.ClockMinute, c.n);
        // The stamp drops the seconds, so 13:45:01 is stamped 13:45:00.
        EXPECT_EQ(Clock.MinuteStamp, platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(c.h, c.n, 0, 0));
    }
    // Clock is global, so a ShowSec left set would carry over into later tests.
    Clock.Settings = TClockSettings {};
}
