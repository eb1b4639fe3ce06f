// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the spoken phrases: numbers, the time, the date, the next alarm and running timers.
#include "voice/Phrase.h"
#include "platform/DateTime.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using platform::EncodeDate;
using platform::EncodeTime;

TEST(NumberWords, SayNumbersFromTheirClips)
{
    // Groups of three digits are said with their million or thousand, and an empty group is
    // skipped: 1000001 is "One million one", with no thousand. No "and" is put in, as in "One
    // hundred five". Zero is a word only when it is the whole number.
    const struct {
        std::int64_t number;
        const char* text;
    } cases[] = {{0, "Zero"}, {7, "Seven"}, {13, "Thirteen"}, {20, "Twenty"}, {21, "Twenty one"}, {40, "Forty"},
        {68, "Sixty eight"}, {99, "Ninety nine"}, {100, "One hundred"}, {105, "One hundred five"},
        {117, "One hundred seventeen"}, {999, "Nine hundred ninety nine"}, {1000, "One thousand"},
        {1995, "One thousand nine hundred ninety five"}, {12050, "Twelve thousand fifty"},
        {1'000'001, "One million one"}, {250'000'300, "Two hundred fifty million three hundred"},
        {999'999'999, "Nine hundred ninety nine million nine hundred ninety nine thousand nine hundred ninety nine"}};
    for (const auto& c : cases)
        EXPECT_EQ(PhraseText(NumberWords(c.number)), c.text) << c.number;
}

TEST(TimePhrase, SaysTheHourThenTheMinute)
{
    // The minute takes three forms: "o'clock" at 0, "oh" before 1 to 9, and the plain number from
    // 10 on.
    const struct {
        int hour, minute;
        const char* text;
    } cases[] = {{3, 0, "Three o'clock"}, {3, 7, "Three oh seven"}, {12, 10, "Twelve ten"}, {10, 30, "Ten thirty"},
        {11, 59, "Eleven fifty nine"}, {1, 20, "One twenty"}, {9, 45, "Nine forty five"}};
    for (const auto& c : cases)
        EXPECT_EQ(PhraseText(TimePhrase(c.hour, c.minute)), c.text) << c.hour << ":" << c.minute;
    // The text alone would not show which clips play, so one time is checked clip by clip. Its
    // "oh" is the clip WAVEFILE_0.
    const Phrase at3_07 = TimePhrase(3, 7);
    const std::vector<std::string> clips {"WAVEFILE_3", "WAVEFILE_0", "WAVEFILE_7"};
    // The loop below indexes both lists, so differing lengths have to stop the test here.
    ASSERT_EQ(at3_07.size(), clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i)
        EXPECT_EQ(at3_07[i].clip, clips[i]);
}

TEST(DatePhrase, SaysWeekdayMonthOrdinalDayAndYear)
{
    // The years show where the wording changes. 2000 to 2009 are counted, as in "two thousand
    // nine", and from 2010 on the year is said in two halves, as in "twenty ten". A full century
    // ends in "hundred", and 1905 gets an "oh" before its last digit.
    const struct {
        int year, month, day;
        const char* text;
    } cases[] = {{1995, 11, 15, "Wednesday, November fifteenth, nineteen ninety five"},
        {2000, 1, 1, "Saturday, January first, two thousand"},
        {2009, 2, 22, "Sunday, February twenty second, two thousand nine"},
        {2010, 3, 3, "Wednesday, March third, twenty ten"}, {2011, 4, 11, "Monday, April eleventh, twenty eleven"},
        {2012, 5, 13, "Sunday, May thirteenth, twenty twelve"},
        {1900, 6, 30, "Saturday, June thirtieth, nineteen hundred"},
        {1905, 7, 31, "Monday, July thirty first, nineteen oh five"},
        {1999, 8, 21, "Saturday, August twenty first, nineteen ninety nine"},
        {2023, 9, 23, "Saturday, September twenty third, twenty twenty three"},
        {2100, 10, 12, "Tuesday, October twelfth, twenty one hundred"},
        {2024, 2, 29, "Thursday, February twenty ninth, twenty twenty four"},
        {2026, 12, 25, "Friday, December twenty fifth, twenty twenty six"}};
    for (const auto& c : cases)
        EXPECT_EQ(PhraseText(DatePhrase(EncodeDate(c.year, c.month, c.day))), c.text);
}

TEST(DatePhrase, HasAnOrdinalForEveryDayOfTheMonth)
{
    const char* ordinals[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth", "ninth",
        "tenth", "eleventh", "twelfth", "thirteenth", "fourteenth", "fifteenth", "sixteenth", "seventeenth",
        "eighteenth", "nineteenth", "twentieth", "twenty first", "twenty second", "twenty third", "twenty fourth",
        "twenty fifth", "twenty sixth", "twenty seventh", "twenty eighth", "twenty ninth", "thirtieth", "thirty first"};
    // October has 31 days, so one month covers the whole list; the ordinal for a day is at index
    // day - 1.
    for (int day = 1; day <= 31; ++day) {
        const std::string text = PhraseText(DatePhrase(EncodeDate(1995, 10, day)));
        // The month in front and the comma behind pin down the whole ordinal. Searching for
        // "first" alone would also succeed on "twenty first".
        EXPECT_NE(text.find(std::string("October ") + ordinals[day - 1] + ","), std::string::npos) << text;
    }
}

// A fixed Wednesday, so that "today" and the weekdays below do not depend on the day the tests
// run. A TDateTime counts days, with the time as a fraction, so date and time can simply be added.
const platform::TDateTime Now = EncodeDate(1995, 11, 15) + EncodeTime(10, 30, 20, 0);

platform::TDateTime At(int month, int day, int hour, int minute, int year = 1995)
{
    return EncodeDate(year, month, day) + EncodeTime(hour, minute, 0, 0);
}

TEST(NextPhrase, SaysWhenTheNextAlarmIsDue)
{
    // The farther away the alarm, the more of its date is said. The same day is "today", and up to
    // six days ahead the weekday is enough: the 21st is a Tuesday. The 22nd is seven days ahead
    // and a Wednesday again like Now, so month and day are added. Another year adds the year. A
    // full hour is "nine AM", without "o'clock".
    const struct {
        std::optional<platform::TDateTime> next;
        const char* text;
    } cases[] = {{std::nullopt, "No alarms"}, {At(11, 15, 19, 30), "Next alarm at seven thirty PM, today"},
        {At(11, 16, 7, 30), "Next alarm at seven thirty AM, Thursday"},
        {At(11, 16, 0, 5), "Next alarm at twelve oh five AM, Thursday"},
        {At(11, 21, 12, 0), "Next alarm at twelve PM, Tuesday"},
        {At(11, 22, 9, 0), "Next alarm at nine AM, Wednesday November twenty second"},
        {At(1, 3, 23, 59, 1996), "Next alarm at eleven fifty nine PM, Wednesday January third, nineteen ninety six"}};
    for (const auto& c : cases)
        EXPECT_EQ(PhraseText(NextPhrase(c.next, Now, {})), c.text);
}

TEST(NextPhrase, SaysEachRunningTimerAfterTheAlarm)
{
    using Kind = RunningTimer::Kind;
    // Units that are zero are left out, so 3601 s is "one hour one second", but a timer at 0 still
    // says "zero seconds". 260 s is 4 * 60 + 20. The amount is said for a count up only: 12.5
    // gives "twelve dollars fifty", 0.05 gives "oh five" for the cents, and 1.0 says no cents. The
    // count down with 5.0 leaves it out.
    const struct {
        RunningTimer timer;
        const char* text;
    } cases[] = {{{Kind::CountDown, 260, {}}, "Count down, four minutes twenty seconds left"},
        {{Kind::CountDown, 1, {}}, "Count down, one second left"},
        {{Kind::CountDown, 359999, {}}, "Count down, ninety nine hours fifty nine minutes fifty nine seconds left"},
        {{Kind::CountUp, 3900, {}}, "Count up, one hour five minutes"},
        {{Kind::CountUp, 3601, {}}, "Count up, one hour one second"},
        {{Kind::CountUp, 0, {}}, "Count up, zero seconds"},
        {{Kind::CountUp, 7200, 12.5}, "Count up, two hours, twelve dollars fifty"},
        {{Kind::CountUp, 60, 1.0}, "Count up, one minute, one dollar"},
        {{Kind::CountUp, 10, 0.05}, "Count up, ten seconds, zero dollars oh five"},
        {{Kind::CountUp, 10, 1234.99},
            "Count up, ten seconds, one thousand two hundred thirty four dollars ninety nine"},
        {{Kind::CountDown, 30, 5.0}, "Count down, thirty seconds left"}};
    // The alarm part comes first even when there is no alarm, and each timer follows as a sentence
    // of its own.
    for (const auto& c : cases)
        EXPECT_EQ(PhraseText(NextPhrase(std::nullopt, Now, {c.timer})), std::string("No alarms. ") + c.text);
    // Several timers are said in the order in which they are given.
    EXPECT_EQ(PhraseText(NextPhrase(At(11, 16, 7, 30), Now, {{Kind::CountDown, 90, {}}, {Kind::CountUp, 5, {}}})),
        "Next alarm at seven thirty AM, Thursday. Count down, one minute thirty seconds left. Count up, five seconds");
}

// Every word of every phrase plays a clip that is there, so nothing goes
// silent in the middle of a phrase.
TEST(Phrases, EveryWordHasItsClip)
{
    std::vector<Phrase> phrases;
    for (int hour = 1; hour <= 12; ++hour)
        for (int minute = 0; minute < 60; ++minute)
            phrases.push_back(TimePhrase(hour, minute));
    // 1996 is a leap year, so 366 days from its first cover each date, 29 February included, and
    // all weekdays.
    for (int day = 0; day < 366; ++day)
        phrases.push_back(DatePhrase(EncodeDate(1996, 1, 1) + day));
    // One year for each way of saying a year: full century, "oh", two halves, and counted from two
    // thousand.
    for (const int year : {1900, 1905, 1999, 2000, 2007, 2010, 2100})
        phrases.push_back(DatePhrase(EncodeDate(year, 1, 1)));
    // The alarm lies three to four days ahead, at a time that moves on by 7 minutes a round;
    // dividing by 1440 turns minutes into a fraction of a day. The factors make the timers pass
    // through many hours, minutes and seconds, up to 1435 * 61 = 87535 s.
    for (int minute = 0; minute < 24 * 60; minute += 7)
        phrases.push_back(NextPhrase(Now + 3 + minute / 1440.0, Now,
            {{RunningTimer::Kind::CountDown, minute * 61, {}},
                {RunningTimer::Kind::CountUp, minute * 59, minute * 1.37}}));
    // 997 shares no factor with 1000, and the loop takes 1004 steps, so each possible ending of
    // three digits comes up at least once.
    for (std::int64_t number = 0; number < 1'000'000; number += 997)
        phrases.push_back(NumberWords(number));
    std::map<std::string, std::string> clips; // each clip with a phrase that has it
    // try_emplace keeps the first phrase found for a clip, so each clip is looked up once and a
    // failure can name a phrase that uses it.
    for (const Phrase& phrase : phrases)
        for (const PhraseWord& word : phrase)
            clips.try_emplace(word.clip, PhraseText(phrase));
    // Guards the loop below, which would pass without checking anything if the phrases came out
    // empty.
    EXPECT_GT(clips.size(), 80u);
    for (const auto& [clip, phrase] : clips)
        EXPECT_TRUE(platform::FindResource("Wavefile", clip)) << clip << " in " << phrase;
}

TEST(ParseSayWhat, KnowsTimeDateAndNext)
{
    EXPECT_EQ(ParseSayWhat("time"), SayWhat::Time);
    EXPECT_EQ(ParseSayWhat("date"), SayWhat::Date);
    EXPECT_EQ(ParseSayWhat("next"), SayWhat::Next);
    // The word must match exactly. Another case, a trailing space or an extra letter gives no
    // value, and nothing is guessed from a near match.
    for (const char* bad : {"", "Time", "now", "time ", "dates"})
        EXPECT_FALSE(ParseSayWhat(bad)) << bad;
}

} // namespace
