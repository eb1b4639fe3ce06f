// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the count-up's rate list: no file, line endings, saving, newest first, at most ten.
#include "timers/RateList.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using Rates = std::vector<std::string>;

namespace {

class RateList : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        path = testing_support::NewFolder("rates") + RateFileName;
    }
    std::string path;
};

} // namespace

TEST_F(RateList, NoFileListsTheZeroRateAndCreatesNothing)
{
    EXPECT_EQ(LoadRates(path), Rates {"00.00"});
    EXPECT_FALSE(platform::FileExists(path));
}

TEST_F(RateList, LoadsLinesWhateverTheirEnding)
{
    struct Case {
        const char* text;
        Rates rates;
    } const cases[] = {
        {"12.5\r\n20\r\n", {"12.5", "20"}},
        {"12.5\n20", {"12.5", "20"}},
        {"12.5\r20\r", {"12.5", "20"}},
        {"1\r\n\r\n2\r\n", {"1", "", "2"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        platform::WriteFileAtomically(path, c.text);
        EXPECT_EQ(LoadRates(path), c.rates) << c.text;
    }
}

TEST_F(RateList, SavesEveryEntryWithCrLfAndReadsItBack)
{
    const Rates rates {"25", "12.50", " 7"};
    SaveRates(path, rates);
    EXPECT_EQ(platform::ReadWholeFile(path), "25\r\n12.50\r\n 7\r\n");
    EXPECT_EQ(LoadRates(path), rates);
}

TEST_F(RateList, AFolderThatCannotHoldTheFileFailsWithItsName)
{
    const std::string gone = testing_support::NewFolder("gone") + "missing/" + RateFileName;
    try {
        SaveRates(gone, {"1"});
        ADD_FAILURE() << "saved into a folder that does not exist";
    } catch (const platform::EInOutError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot create file " + gone, 0), 0u) << e.what();
    }
}

TEST(RateText, OnlyEmptyOneAndThreeBlanksBecomeZero)
{
    EXPECT_EQ(RateText(""), "0");
    EXPECT_EQ(RateText(" "), "0");
    EXPECT_EQ(RateText("   "), "0");
    EXPECT_EQ(RateText("  "), "  ");
    EXPECT_EQ(RateText("    "), "    ");
    EXPECT_EQ(RateText("12"), "12");
}

TEST(AddRate, NewestFirstAtMostTenListedOnceNeverZero)
{
    testing_support::ResetProcessState();
    struct Case {
        Rates before;
        const char* text;
        bool added;
        Rates after;
    } const cases[] = {
        {{"00.00"}, "25", true, {"25", "00.00"}},
        {{"25", "00.00"}, "00.00", false, {"25", "00.00"}},
        {{"25", "12", "7"}, "12", false, {"25", "12", "7"}},
        {{"25"}, "25.0", true, {"25.0", "25"}}, // compared as text
        {{"25"}, "0", false, {"25"}},
        {{"25"}, "0.000", false, {"25"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "11", true,
            {"11", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "13", true,
            {"13", "1", "2", "3", "4", "5", "6", "7", "8", "9", "11", "12"}},
    };
    for (const Case& c : cases) {
        Rates rates = c.before;
        EXPECT_EQ(AddRate(rates, c.text), c.added) << c.text;
        EXPECT_EQ(rates, c.after) << c.text;
    }
}

TEST(AddRate, ANonNumberFailsAndLeavesTheListAlone)
{
    testing_support::ResetProcessState();
    Rates rates {"25"};
    try {
        AddRate(rates, "ten");
        ADD_FAILURE() << "took a rate that is no number";
    } catch (const platform::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'ten' is not a valid floating point value");
    }
    EXPECT_THROW(AddRate(rates, "  "), platform::EConvertError);
    EXPECT_EQ(rates, Rates {"25"});
}
