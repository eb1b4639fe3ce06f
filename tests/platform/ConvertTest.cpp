// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the conversions of user text to number, time and date, and their messages.
#include "platform/Convert.h"
#include "platform/Format.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

namespace {

// Turns the outcome of a conversion into text: the message of the EConvertError that f throws, or
// "no error" when f returns. One comparison then checks both that the text was refused and the
// exact wording. Another type of exception is not caught here and fails the test.
template <class F>
std::string ErrorOf(F&& f)
{
    try {
        f();
    } catch (const EConvertError& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(Convert, StrToIntAcceptsWholeNumbersOnly)
{
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt("-7"), -7);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("  12"), 12);
    EXPECT_EQ(StrToInt("$FF"), 255);
    EXPECT_EQ(StrToInt("12632256"), 12632256);
    // The lowest int is spelled as a difference because 2147483648 alone does not fit an int; the
    // minus sign would apply to a wider type.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    // Blanks may lead, as in "  12" above, but not trail. 2147483648 is one past the largest int
    // and must fail rather than wrap. The message quotes the text unchanged, blanks included.
    for (const char* bad : {"", " ", "12 ", "1.5", "abc", "--5", "-+5", "2147483648", "0x", "12a"})
        EXPECT_EQ(ErrorOf([&] { StrToInt(bad); }), "'" + std::string(bad) + "' is not a valid integer value");
}

TEST(Convert, StrToFloatAcceptsDecimalNumbers)
{
    EXPECT_DOUBLE_EQ(StrToFloat("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(StrToFloat(" -0.25 "), -0.25);
    EXPECT_DOUBLE_EQ(StrToFloat("1e3"), 1000);
    EXPECT_DOUBLE_EQ(StrToFloat("+3"), 3);
    // Words such as "inf" and "nan", which the C library's strtod accepts, are refused here, and
    // so is a comma as decimal point.
    for (const char* bad : {"", "abc", "1,5", "1.2.3", "inf", "nan", "$5"})
        EXPECT_EQ(ErrorOf([&] { StrToFloat(bad); }), "'" + std::string(bad) + "' is not a valid floating point value");
}

TEST(Convert, StrToTimeReadsTwelveAndTwentyFourHourTexts)
{
    struct Case {
        const char* text;
        int h, n, s;
    } const cases[] = {
        {"10:30", 10, 30, 0},
        {"10:30:20", 10, 30, 20},
        {"10:30 AM", 10, 30, 0},
        {"10:30 pm", 22, 30, 0},
        {"12:00 AM", 0, 0, 0},
        {"12:30:07 AM", 0, 30, 7},
        {"12:00 PM", 12, 0, 0},
        {"12:05 Am", 0, 5, 0},
        {"  9:05 aM ", 9, 5, 0},
        {"23:59:59", 23, 59, 59},
        {"7", 7, 0, 0},
        {"PM 3:15", 15, 15, 0},
    };
    // With a marker, hour 12 counts as 0 before PM is added: 12:30:07 AM gives 0:30:07, 12:00 PM
    // stays 12, and 10:30 pm gives 22:30.
    for (const Case& c : cases)
        EXPECT_EQ(StrToTime(c.text), EncodeTime(c.h, c.n, c.s, 0)) << c.text;
    // A marker limits the hour to 1 through 12, so both "0:30 AM" and "13:00 PM" fail.
    for (const char* bad : {"", "24:00", "10:60", "0:30 AM", "13:00 PM", "10:", "ten", "10:30 XM", "10-30"})
        EXPECT_EQ(ErrorOf([&] { StrToTime(bad); }), "'" + std::string(bad) + "' is not a valid time");
}

TEST(Convert, StrToDateFollowsTheShortDateFormatAndTheCurrentCentury)
{
    testing_support::FakeServices fakes;
    FormatConventions().ShortDateFormat = "mm/dd/yy";
    fakes.clock.set(1995, 11, 15, 10, 30, 20);
    EXPECT_EQ(StrToDate("12/01/95"), EncodeDate(1995, 12, 1));
    EXPECT_EQ(StrToDate("2/29/96"), EncodeDate(1996, 2, 29));
    EXPECT_EQ(StrToDate("12/01/2005"), EncodeDate(2005, 12, 1));
    // Without a year the clock's year is taken, here 1995.
    EXPECT_EQ(StrToDate("12/01"), EncodeDate(1995, 12, 1));
    // A two-digit year takes the century of the clock: 03 is 1903 while the clock reads 1995, and
    // 2003 once it reads 2026 below.
    EXPECT_EQ(StrToDate("1/2/03"), EncodeDate(1903, 1, 2));
    fakes.clock.set(2026, 12, 22, 8, 0);
    EXPECT_EQ(StrToDate("01/02/03"), EncodeDate(2003, 1, 2));
    for (const char* bad : {"", "13/01/95", "02/29/95", "12-01-95", "12/01/95x", "12//95"})
        EXPECT_EQ(ErrorOf([&] { StrToDate(bad); }), "'" + std::string(bad) + "' is not a valid date");
}
