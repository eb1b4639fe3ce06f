// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of billing: exact fractions of an hour, each rounding step and mode, the minimum.
#include "timers/Billing.h"

#include "support/Reset.h"

#include <gtest/gtest.h>

TEST(Billing, ExactFractionsOfAnHourRoundedHalfAwayFromZeroToTheCent)
{
    testing_support::ResetProcessState();
    // One dollar an hour for 18 s is 18/3600 = 0.005, exactly half a cent, and goes up; 17 s gives
    // 0.0047 and goes down. The rate 1.005 must round as the decimal it was written as: its binary
    // value lies just below, and plain rounding of that would give $1.00. Negative rates round
    // away from zero too.
    struct Case {
        double rate;
        std::int64_t seconds;
        const char* text;
    } const cases[] = {
        {1000, 59 * 60 + 59, "$999.72"},
        {1000, 23 * 3600 + 59 * 60 + 59, "$23999.72"},
        {20, 90 * 60, "$30.00"},
        {0, 3600, "$0.00"},
        {99.99, 0, "$0.00"},
        {1, 18, "$0.01"}, // half a cent
        {1, 17, "$0.00"}, // just below
        {1, 54, "$0.02"}, // one and a half cents
        {1.005, 3600, "$1.01"}, // a hair below 1.005 in binary
        {2.675, 3600, "$2.68"},
        {0.125, 3600, "$0.13"},
        {-0.125, 3600, "-$0.13"},
        {12.5, 100 * 3600, "$1250.00"}, // past a day
        {1e6, 86400, "$24000000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AmountText(BillAmount(c.rate, c.seconds)), c.text) << c.rate << " for " << c.seconds << " s";
}

TEST(Billing, RoundsToEachStepInEachModeThenRaisesToTheMinimum)
{
    using enum RoundMode;
    // Steps and minimums are in minutes, the times in seconds. The order matters: 1000 s rounded
    // down to 6 minutes is 720, then the 15-minute minimum lifts it to 900. Rounded up it is 1080,
    // already above the minimum. Zero counted seconds stay zero whatever the minimum.
    struct Case {
        std::int16_t step;
        RoundMode mode;
        std::int16_t minimum;
        std::int64_t seconds;
        std::int64_t billed;
    } const cases[] = {
        {0, Up, 0, 61, 61}, // no step: as counted
        {0, Down, 0, 1, 1}, {1, Up, 0, 61, 120}, {1, Up, 0, 120, 120}, // on the step stays
        {1, Nearest, 0, 89, 60}, {1, Nearest, 0, 90, 120}, // half a step goes up
        {1, Down, 0, 119, 60}, {6, Up, 0, 1, 360}, {6, Up, 0, 361, 720}, {6, Nearest, 0, 179, 0},
        {6, Nearest, 0, 180, 360}, {6, Down, 0, 719, 360}, {10, Up, 0, 601, 1200}, {10, Nearest, 0, 899, 600},
        {10, Nearest, 0, 900, 1200}, {10, Down, 0, 1199, 600}, {15, Up, 0, 3600, 3600}, {15, Up, 0, 3601, 4500},
        {15, Nearest, 0, 1349, 900}, {15, Nearest, 0, 1350, 1800}, {15, Down, 0, 899, 0}, {30, Up, 0, 1, 1800},
        {30, Nearest, 0, 2699, 1800}, {30, Nearest, 0, 2700, 3600}, {30, Down, 0, 5399, 3600}, {60, Up, 0, 3601, 7200},
        {60, Nearest, 0, 5399, 3600}, {60, Nearest, 0, 5400, 7200}, {60, Down, 0, 7199, 3600},
        {60, Up, 0, 100 * 3600 + 1, 101 * 3600}, // past days
        {0, Up, 15, 60, 900}, // the minimum alone
        {0, Up, 15, 901, 901}, {6, Down, 15, 1000, 900}, // rounded below the minimum
        {6, Up, 15, 1000, 1080}, // rounded above it
        {15, Nearest, 1, 400, 60}, // rounded to nothing, the minimum is billed
        {15, Down, 30, 100, 1800}, {60, Up, 30, 0, 0}, // nothing counted bills nothing
        {0, Up, -5, 10, 10}, // a negative minimum is none
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BilledSeconds(c.seconds, {c.step, c.mode, c.minimum}), c.billed)
            << c.seconds << " s, step " << c.step << ' ' << RoundModeName(c.mode) << ", minimum " << c.minimum;
    }
}

TEST(Billing, BilledTimeCostsExactCents)
{
    using enum RoundMode;
    // Rounding changes the price only through the time: 7 minutes is 420 s, nearer to 360 than to
    // 720, so Nearest bills a tenth of an hour where Up bills a fifth.
    struct Case {
        double rate;
        std::int64_t seconds;
        BillingRules rules;
        double cents;
    } const cases[] = {
        // 59:59 at 1000/h: 999.72 as counted, a full hour once rounded up.
        {1000, 59 * 60 + 59, {0, Up, 0}, 99972}, {1000, 59 * 60 + 59, {6, Up, 0}, 100000},
        {1000, 59 * 60 + 59, {15, Down, 0}, 75000}, {99.99, 7 * 60, {6, Up, 0}, 2000}, // 12 min: 19.998 -> 20.00
        {99.99, 7 * 60, {6, Nearest, 0}, 1000}, // 6 min: 9.999 -> 10.00
        {85, 1, {0, Up, 15}, 2125}, // a quarter of 85
        {0.01, 3600 * 24, {60, Up, 0}, 24}, {33.33, 20 * 60, {10, Nearest, 0}, 1111}, // a third of 33.33 = 11.11
    };
    for (const Case& c : cases) {
        // The doubles can be compared exactly because a whole number of cents is expected.
        EXPECT_EQ(BillCents(c.rate, BilledSeconds(c.seconds, c.rules)), c.cents)
            << c.rate << " for " << c.seconds << " s, step " << c.rules.RoundMinutes;
    }
}

TEST(Billing, ModeNamesReadBackAndStepsAreTheOffered)
{
    for (const RoundMode mode : {RoundMode::Up, RoundMode::Nearest, RoundMode::Down})
        EXPECT_EQ(RoundModeFromName(RoundModeName(mode)), mode);
    // A text that names no mode gives nullopt rather than some default mode.
    EXPECT_EQ(RoundModeFromName("up"), std::nullopt);
    EXPECT_EQ(RoundModeFromName(""), std::nullopt);
    // Zero counts as a step, as it stands for no rounding.
    for (const int minutes : {0, 1, 6, 10, 15, 30, 60})
        EXPECT_TRUE(IsRoundStep(minutes)) << minutes;
    for (const int minutes : {-1, 2, 5, 45, 61, 120})
        EXPECT_FALSE(IsRoundStep(minutes)) << minutes;
}
