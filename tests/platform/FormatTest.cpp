// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of date, time and money patterns as the clock uses them, with the separators.
#include "platform/Format.h"
#include "platform/Convert.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The day is fixed at 1 December 1995, so date patterns give 12/01/95 whatever the time.
TDateTime At(int h, int n, int s)
{
    return EncodeDate(1995, 12, 1) + EncodeTime(h, n, s, 0);
}

} // namespace

TEST(Format, EveryPatternTheClockUses)
{
    // The conventions are shared by the whole process; starting from the defaults keeps changes
    // made by earlier tests out.
    FormatConventions() = FormatSettings {};
    FormatConventions().ShortDateFormat = "mm/dd/yy";
    // After an hour, mm means minutes, while in the short date it means the month; nn is always
    // minutes. AM/PM turns h into a twelve-hour value, so 0:30 prints as 12:30 and 15 as 03. Parts
    // left out are cut, not rounded: 12:00:59 prints as 12:00 PM.
    struct Case {
        const char* pattern;
        TDateTime value;
        const char* expected;
    } const cases[] = {
        {"h:mm:ss AM/PM", At(0, 30, 7), "12:30:07 AM"},
        {"h:mm:ss AM/PM", At(12, 0, 0), "12:00:00 PM"},
        {"h:mm AM/PM", At(0, 0, 0), "12:00 AM"},
        {"h:mm AM/PM", At(12, 0, 59), "12:00 PM"},
        {"h:mm AM/PM", At(9, 5, 0), "9:05 AM"},
        {"h:mm AM/PM", At(23, 59, 0), "11:59 PM"},
        {"hh:mm AM/PM", At(8, 30, 0), "08:30 AM"},
        {"hh:mm AM/PM", At(0, 5, 0), "12:05 AM"},
        {"hh AM/PM", At(15, 0, 0), "03 PM"},
        {"nn", At(15, 7, 0), "07"},
        {"AM/PM", At(11, 59, 0), "AM"},
        {"AM/PM", At(12, 0, 0), "PM"},
        {"m/dd/yy h:nn AM/PM", At(8, 5, 0), "12/01/95 8:05 AM"},
        {"m/dd/yy h:nn AM/PM", EncodeDate(2003, 1, 2) + EncodeTime(13, 0, 0, 0), "1/02/03 1:00 PM"},
        {"hh:nn:ss", At(1, 2, 3), "01:02:03"},
        {"hh:nn:ss", At(23, 0, 9), "23:00:09"},
        {"ddddd", At(0, 0, 0), "12/01/95"},
        {"tt", At(13, 4, 5), "1:04:05 PM"},
        {"'at' h", At(7, 0, 0), "at 7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(c.pattern, c.value), c.expected) << c.pattern;
}

TEST(Format, SeparatorsComeFromTheConventions)
{
    FormatConventions() = FormatSettings {};
    FormatConventions().ShortDateFormat = "mm/dd/yy";
    FormatConventions().DateSeparator = '.';
    // The slash in the pattern is a placeholder for the date separator and not a literal
    // character.
    EXPECT_EQ(DateToStr(EncodeDate(1995, 12, 1)), "12.01.95");
    // The defaults are put back because the changed separator would outlive this test.
    FormatConventions() = FormatSettings {};
}

TEST(Format, LongTimeRoundTripsWholeSeconds)
{
    FormatConventions() = FormatSettings {};
    // A step of 37 shares no factor with 60, so the samples meet every value of the seconds
    // without trying all 86400.
    for (int second = 0; second < 86400; second += 37) {
        const TDateTime t = EncodeTime(second / 3600, second / 60 % 60, second % 60, 0);
        // The extra 600 milliseconds would reach the next second if TimeToStr rounded. It must cut
        // them off, so that reading the text back gives exactly t.
        ASSERT_EQ(StrToTime(TimeToStr(t + EncodeTime(0, 0, 0, 600))), t) << TimeToStr(t);
    }
}

TEST(Format, MoneyPattern)
{
    FormatConventions() = FormatSettings {};
    // In the money pattern a 0 forces a digit and a # does not, but the final 0 forces both
    // decimals, so 5 gives $5.00. Rounding can carry into the whole part, as 99.999 shows, and
    // digits beyond the five places before the point are kept. The minus sign goes before the
    // dollar sign.
    struct Case {
        double value;
        const char* expected;
    } const cases[] = {
        {0, "$0.00"},
        {5, "$5.00"},
        {12.346, "$12.35"},
        {12.344, "$12.34"},
        {0.005, "$0.01"},
        {123456.789, "$123456.79"},
        {-5.5, "-$5.50"},
        {99.999, "$100.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat("$####0.#0", c.value), c.expected) << c.value;
    // With # alone after the point, the second decimal is dropped when it is zero.
    EXPECT_EQ(FormatFloat("0.##", 2.5), "2.5");
    // Without any 0 in the pattern, zero yields no digits, and the point goes too.
    EXPECT_EQ(FormatFloat("#.##", 0.0), "");
}
