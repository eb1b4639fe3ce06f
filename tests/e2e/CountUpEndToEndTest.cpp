// SPDX-License-Identifier: GPL-3.0-or-later
// A count-up run with the real program on a real X server, driven with
// xdotool; its line read back from the program folder's log with a CSV
// reader that is not ours.
#include "E2eSupport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A new count-up window of the clock: the Timers button (25 x 25 at 54,1),
// then "Count up " at the top of its menu.
std::string OpenCountUp(const std::string& clock)
{
    const std::string before = Shell("xdotool search --onlyvisible --name '^Up$'");
    Shell("xdotool mousemove --window " + clock + " 66 13 click 1 sleep 0.5 key Down Return");
    std::string up;
    WaitFor([&] {
        for (const std::string& window : e2e::Lines(Shell("xdotool search --onlyvisible --name '^Up$'"))) {
            if (before.find(window) == std::string::npos)
                up = window;
        }
        return !up.empty() && Shell("xdotool getactivewindow") == up;
    });
    return up;
}

// Types a rate and a description into a count-up and starts it: the rate box
// at 5,3, the description at 5,32, the start button at 109,2.
void StartCountUp(const std::string& up, const std::string& rate, const std::string& description)
{
    Shell("xdotool mousemove --window " + up + " 30 14 click 1 key ctrl+a type '" + rate + "'");
    Shell("xdotool mousemove --window " + up + " 60 40 click 1 type '" + description + "'");
    Shell("xdotool mousemove --window " + up + " 121 14 click 1");
}

} // namespace

TEST(CountUpEndToEnd, FinishedAndTheClocksCloseEachLeaveTheirLineInTheLog)
{
    ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
    const fs::path ini = fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini";
    fs::create_directories(ini.parent_path());
    std::ofstream(ini) << "[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n"
                          "[Billing]\nRound Minutes=15\nRound Mode=Up\nMinimum Minutes=0\n";
    e2e::Program clock("count-up");
    clock.start();
    const std::string window = clock.window();
    ASSERT_FALSE(window.empty());
    // The splash sits in the middle of the screen, where the timer opens.
    ASSERT_TRUE(WaitFor([] { return Shell("xdotool search --onlyvisible --name 'Horavox is starting'").empty(); }));
    const fs::path log = clock.folder() / "Timeup.csv";

    const std::string first = OpenCountUp(window);
    ASSERT_FALSE(first.empty());
    StartCountUp(first, "60", "Smith, \"e2e\" review");
    std::this_thread::sleep_for(2300ms);
    // Finished, at 133,2.
    Shell("xdotool mousemove --window " + first + " 145 14 click 1");
    ASSERT_TRUE(WaitFor([&] { return testing_support::ReadCsv(log).size() == 2; })) << e2e::ReadFile(log);
    EXPECT_TRUE(WaitFor([&] { return Shell("xdotool search --onlyvisible --name '^Up$'").empty(); }));

    // Still counting when the clock closes.
    const std::string second = OpenCountUp(window);
    ASSERT_FALSE(second.empty());
    StartCountUp(second, "80", "left open");
    std::this_thread::sleep_for(1300ms);
    kill(clock.pid(), SIGTERM);
    EXPECT_EQ(clock.waitExit(), 0);

    const auto rows = testing_support::ReadCsv(log);
    ASSERT_EQ(rows.size(), 3u) << e2e::ReadFile(log);
    EXPECT_EQ(rows[0],
        (std::vector<std::string> {
            "start", "end", "seconds", "hours", "billed_seconds", "rate", "amount", "description"}));
    struct Expected {
        const char* rate;
        const char* amount;
        const char* description;
        int leastSeconds;
    } const expected[] = {{"60", "15.00", "Smith, \"e2e\" review", 2}, {"80", "20.00", "left open", 1}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string>& row = rows[i + 1];
        ASSERT_EQ(row.size(), 8u);
        SCOPED_TRACE(row[7]);
        // Local time with its offset; the tests run in UTC.
        EXPECT_EQ(row[0].size(), 25u);
        EXPECT_TRUE(row[0].ends_with("+00:00")) << row[0];
        EXPECT_LE(row[0], row[1]);
        const int seconds = std::stoi(row[2]);
        EXPECT_GE(seconds, expected[i].leastSeconds);
        EXPECT_LE(seconds, expected[i].leastSeconds + 3);
        EXPECT_EQ(row[4], "900"); // a quarter of an hour begun
        EXPECT_EQ(row[5], expected[i].rate);
        EXPECT_EQ(row[6], expected[i].amount);
        EXPECT_EQ(row[7], expected[i].description);
    }
}
