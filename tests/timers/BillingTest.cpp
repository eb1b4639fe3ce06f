#include "timers/Billing.h"

#include "support/ProcessState.h"

#include <gtest/gtest.h>

TEST(Billing, ExactFractionsOfAnHourRoundedHalfAwayFromZeroToTheCent)
{
    testing_support::ResetProcessState();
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
