// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of TDateTime: days from the epoch and back, dates that do not exist, weekdays, whole minutes.
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/ShortString.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DateTime, EncodesDaysFromTheEpochAndBack)
{
    // Day 0 is 30 December 1899, and earlier days are negative. The row for 1 March 1900 pins the
    // missing leap day: 1 January is 2, plus 31 and 28 days makes 61.
    struct Case {
        int y, m, d;
        double serial;
    } const cases[] = {
        {1899, 12, 30, 0},
        {1899, 12, 31, 1},
        {1900, 1, 1, 2},
        {1900, 3, 1, 61},
        {1995, 11, 15, 35018},
        {1996, 2, 29, 35124},
        {2000, 1, 1, 36526},
        {1899, 12, 29, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
        // Decoding starts from the number in the table, not from the result of EncodeDate, so an
        // error made alike in both directions cannot cancel out.
        const DateParts parts = DecodeDate(c.serial);
        EXPECT_EQ(parts.year, c.y);
        EXPECT_EQ(parts.month, c.m);
        EXPECT_EQ(parts.day, c.d);
    }
}

TEST(DateTime, RefusesDatesAndTimesThatDoNotExist)
{
    EXPECT_THROW(EncodeDate(1995, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(1995, 13, 1), EConvertError);
    EXPECT_THROW(EncodeDate(1995, 4, 31), EConvertError);
    // 2000 divides by 400 and has a 29 February; 1900 divides by 100 only and has none.
    EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
    EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
}

TEST(DateTime, DecodesTimeOfDayAndRoundsToTheMillisecond)
{
    // The date is the whole part and the time of day the fraction, so adding them gives one
    // moment.
    const TDateTime t = EncodeDate(1995, 11, 15) + EncodeTime(10, 30, 20, 999);
    const TimeParts p = DecodeTime(t);
    EXPECT_EQ(p.hour, 10);
    EXPECT_EQ(p.minute, 30);
    EXPECT_EQ(p.second, 20);
    // The fraction of a day is rarely exact in binary. Rounding to the nearest millisecond keeps
    // 999 from turning into 998.
    EXPECT_EQ(p.msec, 999);
    // A hair below midnight is midnight of the next day, not 23:59:59.1000.
    const TDateTime almost = EncodeDate(1995, 11, 15) + 0.9999999999;
    // The value lies about 8.6 microseconds short of midnight. The rounding must carry into the
    // date as well, or the two decoders would give the old day with hour 0, a whole day too early.
    EXPECT_EQ(DecodeDate(almost).day, 16);
    EXPECT_EQ(DecodeTime(almost).hour, 0);
}

TEST(DateTime, WeekdayCountsFromSunday)
{
    EXPECT_EQ(DayOfWeek(EncodeDate(1995, 11, 15)), 4); // Wednesday
    EXPECT_EQ(DayOfWeek(EncodeDate(1995, 11, 19)), 1); // Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(1995, 11, 18)), 7); // Saturday
    // Day 0 is a Saturday, which anchors the count for serial numbers near zero.
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
}

TEST(DateTime, WholeMinutesBuiltAnyWayCompareEqual)
{
    const TDateTime date = EncodeDate(1995, 11, 15);
    // Goes through each minute of the day, since a rounding error in the fraction may show at a
    // few of them only.
    for (int minute = 0; minute < MinsPerDay; ++minute) {
        const int h = minute / 60, n = minute % 60;
        const TDateTime stamp = MinuteMoment(date, h, n);
        // The comparison has no tolerance: MinuteMoment must give the very same value as the sum,
        // so that moments of whole minutes can be compared with ==.
        ASSERT_EQ(stamp, date + EncodeTime(h, n, 0, 0));
        // The last millisecond of a minute still belongs to it; MinuteOf cuts the seconds off and
        // does not round up to the next minute.
        ASSERT_EQ(MinuteOf(stamp + EncodeTime(0, 0, 59, 999)), stamp) << h << ":" << n;
        ASSERT_EQ(DateOf(stamp), date);
    }
}

TEST(DateTime, NowComesFromTheClockService)
{
    testing_support::FakeServices fakes;
    fakes.clock.set(1995, 11, 15, 10, 30, 20);
    EXPECT_EQ(Date(), EncodeDate(1995, 11, 15));
    EXPECT_EQ(Time(), EncodeTime(10, 30, 20, 0));
    // Exact equality across three separate calls holds because the fake clock stays at the moment
    // set above.
    EXPECT_EQ(Now(), Date() + Time());
}

TEST(ShortString, KeepsTheFirstCharactersAndTheStoredLayout)
{
    ShortString<5> s = "Horavox";
    EXPECT_EQ(s.str(), "Horav");
    // A cut never splits a UTF-8 character: "Uhr" followed by two 2-byte letters.
    ShortString<5> utf = "Uhr\xc3\xa4\xc3\xb6";
    // The limit counts bytes: 3 for "Uhr" and 2 for the first letter fill all five, and the second
    // letter is dropped whole.
    EXPECT_EQ(utf.str(), "Uhr\xc3\xa4");

    std::uint8_t stored[ShortString<5>::StoredSize];
    // Filled with a value other than zero, so that a byte which encode leaves unwritten shows up
    // in the comparison.
    std::fill(std::begin(stored), std::end(stored), 0xEE);
    ShortString<5>("ab").encode(stored);
    // The stored form is a length byte, the characters, then zeros up to the full capacity.
    const std::uint8_t expected[] = {2, 'a', 'b', 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(stored), std::end(stored), std::begin(expected)));

    // A length byte of 200 exceeds the capacity; decode must cap it at 5 and not read past the
    // stored bytes.
    const std::uint8_t damaged[] = {200, 'a', 'b', 'c', 'd', 'e'};
    EXPECT_EQ(ShortString<5>::decode(damaged).str(), "abcde");
}

TEST(FreeMemory, IsAPercentageOfThisMachinesMemory)
{
    // The second read comes from the file kept open since the first.
    for (int read = 0; read < 2; ++read) {
        const unsigned percent = platform::FreeMemoryPercent();
        EXPECT_GT(percent, 0u);
        EXPECT_LE(percent, 100u);
    }
}
