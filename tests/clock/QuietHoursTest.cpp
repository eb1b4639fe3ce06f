// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of quiet hours: whether a moment is quiet on each kind of day, and the times as text.
#include "clock/QuietHours.h"
#include "clock/Settings.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// One moment in November 1995 tried against one range, with the answer expected. The label becomes
// part of the test's name, so it has to be unique and hold only letters, digits and underscores.
struct QuietCase {
    const char* label;
    QuietRange range;
    int day; // of November 1995: 15 is a Wednesday, 17 a Friday, 18 a Saturday, 19 a Sunday, 20 a Monday
    int hour, minute;
    bool quiet;
};

class QuietRule : public ::testing::TestWithParam<QuietCase> { };

TEST_P(QuietRule, SaysWhetherTheMomentIsQuiet)
{
    const QuietCase& c = GetParam();
    // Half a minute into the minute, so the ends are tested by whole minutes: 13:29:30 is still
    // quiet in a range that ends at 13:30, while 13:30:30 is not.
    const platform::TDateTime moment
        = platform::EncodeDate(1995, 11, c.day) + platform::EncodeTime(c.hour, c.minute, 30, 0);
    EXPECT_EQ(InQuietHours(c.range, moment), c.quiet);
}

// Times are minutes after midnight, here 1320 to 420. A start later than the end means that the
// range runs over midnight.
constexpr QuietRange Night {22 * 60, 7 * 60, QuietEveryDay};
// From 720 up to but not including 810: the first minute is quiet, the last one named is not.
constexpr QuietRange Lunch {12 * 60, 13 * 60 + 30, QuietEveryDay};
// A night belongs to the day on which it began. Saturday 3:00 is still Friday's night and quiet;
// Monday 3:00 is Sunday's night and is not.
constexpr QuietRange WeekdayNights {22 * 60, 7 * 60, QuietWeekdays};
// The other way round: Sunday's night lasts into Monday morning, while the small hours of Saturday
// still belong to Friday and are heard.
constexpr QuietRange WeekendNights {22 * 60, 7 * 60, QuietWeekends};
// This range does not cross midnight, so the day of the moment itself decides.
constexpr QuietRange WeekdayLunch {12 * 60, 13 * 60, QuietWeekdays};
constexpr QuietRange WeekendLunch {12 * 60, 13 * 60, QuietWeekends};
// Equal ends make an empty range, not a whole day: neither 8:00 nor 20:00 is quiet.
constexpr QuietRange Same {8 * 60, 8 * 60, QuietEveryDay};

INSTANTIATE_TEST_SUITE_P(Cases, QuietRule,
    ::testing::Values(QuietCase {"LunchBefore", Lunch, 15, 11, 59, false},
        QuietCase {"LunchFirstMinute", Lunch, 15, 12, 0, true}, QuietCase {"LunchInside", Lunch, 15, 13, 29, true},
        QuietCase {"LunchToIsHeardAgain", Lunch, 15, 13, 30, false},
        QuietCase {"NightBeforeFrom", Night, 15, 21, 59, false}, QuietCase {"NightFrom", Night, 15, 22, 0, true},
        QuietCase {"NightBeforeMidnight", Night, 15, 23, 59, true}, QuietCase {"NightMidnight", Night, 15, 0, 0, true},
        QuietCase {"NightSmallHours", Night, 15, 6, 59, true}, QuietCase {"NightTo", Night, 15, 7, 0, false},
        QuietCase {"NightMidday", Night, 15, 12, 0, false},
        QuietCase {"WeekdayNightFridayEvening", WeekdayNights, 17, 23, 0, true},
        QuietCase {"WeekdayNightSaturdayMorningEndsFridaysNight", WeekdayNights, 18, 3, 0, true},
        QuietCase {"WeekdayNightSaturdayEvening", WeekdayNights, 18, 23, 0, false},
        QuietCase {"WeekdayNightMondayMorningEndsSundaysNight", WeekdayNights, 20, 3, 0, false},
        QuietCase {"WeekdayNightMondayEvening", WeekdayNights, 20, 22, 30, true},
        QuietCase {"WeekendNightSundayMorning", WeekendNights, 19, 3, 0, true},
        QuietCase {"WeekendNightMondayMorningEndsSundaysNight", WeekendNights, 20, 3, 0, true},
        QuietCase {"WeekendNightSaturdayMorningEndsFridaysNight", WeekendNights, 18, 3, 0, false},
        QuietCase {"WeekendNightWednesday", WeekendNights, 15, 23, 0, false},
        QuietCase {"WeekdayLunchWednesday", WeekdayLunch, 15, 12, 30, true},
        QuietCase {"WeekdayLunchSunday", WeekdayLunch, 19, 12, 30, false},
        QuietCase {"WeekendLunchSaturday", WeekendLunch, 18, 12, 30, true},
        QuietCase {"WeekendLunchFriday", WeekendLunch, 17, 12, 30, false},
        QuietCase {"FromEqualsToAtThatMinute", Same, 15, 8, 0, false},
        QuietCase {"FromEqualsToOtherwise", Same, 15, 20, 0, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(QuietHours, AreNeverQuietWhileOff)
{
    TClockSettings settings;
    // Noon, 720, lies well inside 0 to 1380, so the switch alone decides between the two answers.
    settings.QuietFrom = 0;
    settings.QuietTo = 23 * 60;
    const platform::TDateTime noon = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(12, 0, 0, 0);
    EXPECT_FALSE(QuietNow(settings, noon));
    settings.QuietHours = true;
    EXPECT_TRUE(QuietNow(settings, noon));
}

struct TimeCase {
    const char* text;
    int minutes;
};

class QuietTimeText : public ::testing::TestWithParam<TimeCase> { };

// Both dials give minutes after midnight: 10:00 PM and 22:00 are 22 * 60 = 1320, and 12:30 PM is
// 750. Midnight on the 12-hour dial is 0, not 720, and seconds are dropped, so 07:05:59 is 425.
TEST_P(QuietTimeText, ReadsEitherDial)
{
    EXPECT_EQ(QuietTimeFromText(GetParam().text), GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(Texts, QuietTimeText,
    ::testing::Values(TimeCase {"22:00", 1320}, TimeCase {"10:00 PM", 1320}, TimeCase {"10:00 pm", 1320},
        TimeCase {"7:05", 425}, TimeCase {"07:05:59", 425}, TimeCase {"12:00 AM", 0}, TimeCase {"12:30 PM", 750},
        TimeCase {"0:00", 0}, TimeCase {"23:59", 1439}));

TEST(QuietTimeText, RefusesWhatIsNoTimeWithTheConversionMessage)
{
    // Covers an empty text, an hour and a minute out of range, a word, and a good time with more
    // text after it, which must not be read as 22:00.
    for (const char* text : {"", "25:00", "10:61", "ten", "22:00 tomorrow"}) {
        try {
            QuietTimeFromText(text);
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the remaining texts are still tried.
            ADD_FAILURE() << text << " was taken";
        } catch (const platform::EConvertError& e) {
            // The message quotes the text just as it was given, even when it is empty.
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid time");
        }
    }
}

TEST(QuietTimeText, IsWrittenOn24HoursAndShownAsTheFace)
{
    // The stored form pads the hour to two digits and the shown form does not: 425 is stored as
    // 07:05 and shown as 7:05 AM.
    EXPECT_EQ(StoredQuietTime(22 * 60), "22:00");
    EXPECT_EQ(StoredQuietTime(7 * 60 + 5), "07:05");
    EXPECT_EQ(ShownQuietTime(22 * 60), "10:00 PM");
    EXPECT_EQ(ShownQuietTime(0), "12:00 AM");
    EXPECT_EQ(ShownQuietTime(7 * 60 + 5), "7:05 AM");
    // Steps of 7 share no factor with 60, so the 206 values from 0 to 1435 meet every minute of
    // the hour and every hour of the day. Each has to survive being written in either form and
    // read back.
    for (int minutes = 0; minutes < 1440; minutes += 7) {
        EXPECT_EQ(QuietTimeFromText(ShownQuietTime(minutes)), minutes);
        EXPECT_EQ(QuietTimeFromText(StoredQuietTime(minutes)), minutes);
    }
}

} // namespace
