// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the count-up log: CSV read back by another reader, fixed places, pauses, failures.
#include "timers/CountUpLog.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include <sys/stat.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;
// The column order the tests index by: 2 is the counted seconds, 7 the description.
const std::vector<std::string> Header
    = {"start", "end", "seconds", "hours", "billed_seconds", "rate", "amount", "description"};

// Date and time add up because a TDateTime counts in days, with the time of day as the fraction.
platform::TDateTime At(int day, int hour, int minute, int second, int msec = 0)
{
    return platform::EncodeDate(1995, 11, day) + platform::EncodeTime(hour, minute, second, msec);
}

class CountUpLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        // NewFolder ends its path with a separator, so the name can be appended directly. The
        // folder is emptied for each test, so the first append has to create the log.
        path = testing_support::NewFolder("log") + CountUpLogName;
    }
    // Bills with the fixture's rules as they are at the call, so a test sets rules before it calls
    // this. The end is the start plus the seconds as a fraction of a day, 86400 seconds to the
    // day.
    CountUpRun run(std::int64_t seconds, double rate, std::string description = {}) const
    {
        return {At(15, 10, 30, 20), At(15, 10, 30, 20) + static_cast<double>(seconds) / 86400, seconds,
            BilledSeconds(seconds, rules), rate, std::move(description)};
    }

    std::string path;
    BillingRules rules;
};

} // namespace

TEST_F(CountUpLog, DescriptionsComeBackThroughACsvReaderAsTyped)
{
    const std::string descriptions[] = {
        "Plain work",
        "Smith, Jones & Co.", // a comma
        R"(The "big" job)", // quotes
        "\"", // a quote alone
        "line one\nline two", // new lines
        "line one\r\nline two\r\n",
        ",\",\n", // all of them
        "", // none
        "  blanks kept  ",
        "Übersetzung für Ærø – 東京", // UTF-8
    };
    for (const std::string& description : descriptions)
        AppendCountUpLog(path, run(90, 20, description));

    const Rows rows = testing_support::ReadCsv(path);
    // One row more than the descriptions, for the single header. A count that differs stops the
    // test here, before the loop indexes rows that may not exist.
    ASSERT_EQ(rows.size(), std::size(descriptions) + 1) << platform::ReadWholeFile(path);
    EXPECT_EQ(rows[0], Header);
    for (std::size_t i = 0; i < std::size(descriptions); ++i) {
        ASSERT_EQ(rows[i + 1].size(), 8u) << i;
        EXPECT_EQ(rows[i + 1][7], descriptions[i]) << i;
        EXPECT_EQ(rows[i + 1][2], "90");
    }
    // RFC 4180: every record ends in CR LF; only fields that need it are quoted.
    const std::string text = platform::ReadWholeFile(path);
    // The CSV reader hides line ends and needless quotes, so the raw text is checked as well.
    EXPECT_TRUE(text.starts_with(std::string(CountUpLogHeader)));
    EXPECT_NE(text.find(",Plain work\r\n"), std::string::npos);
    EXPECT_NE(text.find(",\"Smith, Jones & Co.\"\r\n"), std::string::npos);
    EXPECT_NE(text.find(",\"The \"\"big\"\" job\"\r\n"), std::string::npos);
}

TEST_F(CountUpLog, NumbersHaveFixedPlacesAndTheAmountIsOfTheBilledTime)
{
    // Hours come from the counted time, the amount from the billed time. 59:59 is 3599 / 3600 =
    // 0.9997 hours in both rows, but rounding up to 15 minutes bills 3600 seconds and so 1000.00
    // instead of 999.72. Seven minutes to the nearest 6 bill 360 seconds: 99.99 / 10 = 9.999,
    // written 10.00.
    struct Case {
        std::int64_t seconds;
        double rate;
        BillingRules rules;
        const char* hours;
        const char* billed;
        const char* rateText;
        const char* amount;
    } const cases[] = {
        {1, 0, {}, "0.0003", "1", "0", "0.00"},
        {18, 1, {}, "0.0050", "18", "1", "0.01"}, // half a cent up
        {90 * 60, 20, {}, "1.5000", "5400", "20", "30.00"},
        {59 * 60 + 59, 1000, {}, "0.9997", "3599", "1000", "999.72"},
        {59 * 60 + 59, 1000, {15, RoundMode::Up, 0}, "0.9997", "3600", "1000", "1000.00"},
        {7 * 60, 99.99, {6, RoundMode::Nearest, 0}, "0.1167", "360", "99.99", "10.00"},
        {60, 85, {0, RoundMode::Up, 15}, "0.0167", "900", "85", "21.25"},
        {100 * 3600, 12.5, {}, "100.0000", "360000", "12.5", "1250.00"},
        {3600, -0.125, {}, "1.0000", "3600", "-0.125", "-0.13"},
        {3600, 1.005, {}, "1.0000", "3600", "1.005", "1.01"},
    };
    for (const Case& c : cases) {
        // Must come before run, which works out the billed seconds from it.
        rules = c.rules;
        AppendCountUpLog(path, run(c.seconds, c.rate));
    }
    const Rows rows = testing_support::ReadCsv(path);
    ASSERT_EQ(rows.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The end time is copied from the row itself, so this comparison does not check it. The
        // expected start needs a local zone that is at +00:00 in November.
        const std::vector<std::string> expected = {"1995-11-15T10:30:20+00:00", rows[i + 1][1],
            std::to_string(c.seconds), c.hours, c.billed, c.rateText, c.amount, ""};
        EXPECT_EQ(rows[i + 1], expected) << i;
    }
}

TEST_F(CountUpLog, ARunLeavesItsPausesOutAndCrossesMidnight)
{
    // 23:50:00 to 00:20:00 with 10 minutes paused from 23:55.
    Stopwatch watch;
    // The three stretches last 300, 300.1 and 600 seconds. The fractions of a second are placed so
    // that the total, 1200.1, must come out as 1200 whole seconds.
    watch.run(At(15, 23, 50, 0, 400));
    watch.pause(At(15, 23, 55, 0, 400));
    watch.run(At(15, 23, 59, 59, 900));
    watch.pause(At(16, 0, 5, 0, 0));
    watch.run(At(16, 0, 10, 0, 0));
    rules = {15, RoundMode::Up, 0};
    // The watch still runs, so the moment passed in ends the run. Its 1200 seconds round up to two
    // steps of 15 minutes, 1800 seconds, which at 60 an hour cost 30.00.
    const CountUpRun running = CountedRun(watch, At(16, 0, 20, 0, 0), 60, rules, "night shift");
    EXPECT_EQ(running.Seconds, 5 * 60 + 5 * 60 + 10 * 60);
    AppendCountUpLog(path, running);

    // Finished while paused: it ends at the pause, whenever the click comes.
    watch.pause(At(16, 0, 20, 0, 0));
    // The moment passed in is 09:00, yet the row must end at 00:20, when the watch was paused,
    // with the same 1200 seconds.
    AppendCountUpLog(path, CountedRun(watch, At(16, 9, 0, 0), 60, rules, "paused"));

    const Rows rows = testing_support::ReadCsv(path);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::string> night = {"1995-11-15T23:50:00+00:00", "1995-11-16T00:20:00+00:00", "1200", "0.3333",
        "1800", "60", "30.00", "night shift"};
    EXPECT_EQ(rows[1], night);
    EXPECT_EQ(rows[2][0], "1995-11-15T23:50:00+00:00");
    EXPECT_EQ(rows[2][1], "1995-11-16T00:20:00+00:00");
    EXPECT_EQ(rows[2][2], "1200");

    // Never started: nothing counted, now to now.
    const CountUpRun none = CountedRun(Stopwatch(), At(15, 9, 0, 0), 60, {0, RoundMode::Up, 15}, "");
    EXPECT_EQ(none.Seconds, 0);
    // The minimum of 15 minutes does not apply to a run in which nothing was counted.
    EXPECT_EQ(none.BilledSeconds, 0);
    EXPECT_EQ(none.Start, none.End);
}

TEST_F(CountUpLog, TimesCarryTheLocalOffsetOfTheirMoment)
{
    ::setenv("TZ", "America/New_York", 1);
    ::tzset();
    // The fixture's run lies in November, in standard time; this copy is moved to July, in
    // daylight saving time. The two offsets must differ although the zone is the same, so the
    // offset has to come from the logged moment and not from the present one.
    CountUpRun summer = run(60, 10);
    summer.Start = platform::EncodeDate(1995, 7, 4) + platform::EncodeTime(9, 0, 0, 0);
    summer.End = summer.Start + 1.0 / 1440;
    // Both lines are made while the New York zone is set; it goes back to UTC before the checks,
    // so later tests see UTC.
    const std::string winter = CountUpLogLine(run(60, 10));
    const std::string line = CountUpLogLine(summer);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    EXPECT_TRUE(winter.starts_with("1995-11-15T10:30:20-05:00,1995-11-15T10:31:20-05:00,")) << winter;
    EXPECT_TRUE(line.starts_with("1995-07-04T09:00:00-04:00,1995-07-04T09:01:00-04:00,")) << line;
}

TEST_F(CountUpLog, AnExistingLogGetsNoSecondHeaderAndAnUnendedLineIsEnded)
{
    // The last line has no line end. Appending must add one first, or "hand" and the new start
    // time would run together in one field and leave two rows instead of three.
    platform::WriteFileAtomically(path, std::string(CountUpLogHeader) + "typed,by,hand");
    AppendCountUpLog(path, run(5, 0, "next"));
    const Rows rows = testing_support::ReadCsv(path);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (std::vector<std::string> {"typed", "by", "hand"}));
    EXPECT_EQ(rows[2][7], "next");
}

TEST_F(CountUpLog, ALogThatCannotBeWrittenThrowsAndKeepsWhatItHad)
{
    AppendCountUpLog(path, run(5, 0, "kept"));
    // The limit lies 20 bytes past this text and the new line holds 200 letters, so the write
    // breaks off after its start. The file must then equal this copy, with the partial line taken
    // back.
    const std::string before = platform::ReadWholeFile(path);
    // A disk that fills in the middle of the line.
    testing_support::WithFileSizeLimit(before.size() + 20,
        [&] { EXPECT_THROW(AppendCountUpLog(path, run(5, 0, std::string(200, 'x'))), platform::EInOutError); });
    EXPECT_EQ(platform::ReadWholeFile(path), before);

    // The parent folder does not exist, and the log is not expected to create it.
    const std::string missing = testing_support::NewFolder("log-gone") + "missing/" + CountUpLogName;
    try {
        AppendCountUpLog(missing, run(5, 0));
        ADD_FAILURE() << "no error";
    } catch (const platform::EInOutError& e) {
        // rfind from position 0 tests the beginning alone; the rest of the message is left open.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot create file " + missing + ": ", 0), 0u) << e.what();
    }
    // A folder or a FIFO in its place is refused, without waiting for a reader.
    const std::string folder = testing_support::NewFolder("log-folder");
    EXPECT_THROW(AppendCountUpLog(folder, run(5, 0)), platform::EInOutError);
    const std::string fifo = testing_support::NewFolder("log-fifo") + CountUpLogName;
    // Nobody reads from this FIFO, so an ordinary blocking open for writing would hang the test
    // instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(AppendCountUpLog(fifo, run(5, 0)), platform::EInOutError);
}

TEST(CountUpSummary, TimeBilledAmountRateAndDescription)
{
    // 5405 seconds round up to seven steps of 15 minutes, 6300 seconds or 1.75 hours, which at 20
    // cost 35.00. The time shown stays the counted 01:30:05.
    const CountUpRun run = {0, 0, 90 * 60 + 5, BilledSeconds(90 * 60 + 5, {15, RoundMode::Up, 0}), 20, "Smith, audit"};
    EXPECT_EQ(CountUpSummary(run), "01:30:05, $35.00 at $20.00/h, Smith, audit");
    // Three seconds at 99.99 cost 0.083, shown as 0.08. An empty description leaves no comma
    // behind.
    EXPECT_EQ(CountUpSummary({0, 0, 3, 3, 99.99, ""}), "00:00:03, $0.08 at $99.99/h");
}
