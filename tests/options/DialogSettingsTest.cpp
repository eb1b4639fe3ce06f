#include "options/DialogSettings.h"
#include "clock/ProcessState.h"

#include <gtest/gtest.h>

TEST(DialogSettings, BevelNamesAndValuesMatchExactly)
{
    EXPECT_STREQ(BevelName(0), "None");
    EXPECT_STREQ(BevelName(1), "Lowered");
    EXPECT_STREQ(BevelName(2), "Raised");
    EXPECT_EQ(BevelName(3), nullptr);
    EXPECT_EQ(BevelName(-1), nullptr);
    for (int value = 0; value <= 2; ++value)
        EXPECT_EQ(BevelFromName(BevelName(value)), value);
    for (const char* other : {"Sunken", "raised", "None ", ""})
        EXPECT_EQ(BevelFromName(other), std::nullopt) << other;
}
