// SPDX-License-Identifier: GPL-3.0-or-later
// An hour of the real program in a minute: its wall clock (libfaketime) runs
// sixty times too fast while a message alarm goes off every minute and a
// command alarm every other one; the windows and settings they make appear,
// and the program's memory and open files stay flat.
#include "E2eSupport.h"

#include "alarms/AlarmRecord.h"
#include "platform/DateTime.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include <signal.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TAlarmRecord EveryFewMinutes(const std::string& text, int minutes, int startMinute)
{
    TAlarmRecord r;
    r.Kind = KindEvery;
    r.Active = true;
    r.AlarmText = text;
    r.AlarmWav = "NONE";
    r.STime = platform::EncodeTime(8, startMinute, 0, 0);
    r.CTimeActive = true;
    r.CTime = platform::EncodeTime(23, 0, 0, 0);
    r.EveryMin = static_cast<std::int16_t>(minutes);
    r.EveryInterval = 1; // minutes
    r.EveryDay = 8; // every day
    return r;
}

// Resident memory in kB and open descriptors of a process.
struct Usage {
    long rssKb = 0;
    long files = 0;
};

Usage UsageOf(pid_t pid)
{
    Usage usage;
    const std::string proc = "/proc/" + std::to_string(pid);
    for (const std::string& line : Lines(ReadFile(proc + "/status"))) {
        if (line.starts_with("VmRSS:"))
            usage.rssKb = std::stol(line.substr(6));
    }
    std::error_code error;
    for (auto it = fs::directory_iterator(proc + "/fd", error); !error && it != fs::directory_iterator(); ++it)
        ++usage.files;
    return usage;
}

std::vector<std::string> MessageWindows()
{
    std::vector<std::string> found;
    for (const std::string& id : Lines(Shell("xdotool search --onlyvisible --name 'Message Alarm!'"))) {
        if (Shell("xdotool getwindowname " + id) == "Message Alarm!")
            found.push_back(id);
    }
    return found;
}

} // namespace

TEST(Soak, SixtyAlarmsInAMinuteKeepMemoryAndFilesFlat)
{
    ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
    ASSERT_TRUE(fs::exists(e2e::FakeTimeLibrary)) << "needs the faketime package";

    e2e::Program clock("soak");
    const fs::path& folder = clock.folder();
    {
        std::ofstream file(folder / "Alarm.REc", std::ios::binary);
        for (const TAlarmRecord& alarm :
            {EveryFewMinutes("Soak message", 1, 0), EveryFewMinutes("CMD 15MIN PLAYVOICE", 2, 1)}) {
            const AlarmRecordBytes bytes = EncodeAlarmRecord(alarm);
            file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
    }
    const fs::path ini = fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini";
    fs::create_directories(ini.parent_path());
    std::ofstream(ini) << "[Voice]\nPlay Voice=False\nHowOften=60\n";

    // The wall clock, held in a file the test moves on by 30 seconds every
    // half second of real time: sixty times too fast, with Qt's timers in
    // real time, so every minute still gets its ticks.
    const fs::path now = folder / "now.txt";
    platform::TDateTime fake = platform::EncodeDate(2024, 2, 29) + platform::EncodeTime(7, 59, 30, 0);
    const auto hold = [&] {
        const platform::DateParts d = platform::DecodeDate(fake);
        const platform::TimeParts t = platform::DecodeTime(fake);
        char text[32];
        std::snprintf(
            text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, t.hour, t.minute, t.second);
        e2e::HoldClock(now, text);
    };
    hold();
    ASSERT_GT(clock.start(e2e::FakeTimeEnvironment(now)), 0);
    const pid_t pid = clock.pid();
    ASSERT_FALSE(clock.window().empty());

    std::set<std::string> messagesSeen;
    std::vector<Usage> samples;
    const int steps = 130; // half seconds: a minute and five fake minutes more
    for (int step = 1; step <= steps; ++step) {
        std::this_thread::sleep_for(500ms);
        fake += 30.0 / 86400.0;
        hold();
        if (step % 10 == 0) {
            // Acknowledged as a user would, so they do not pile up.
            for (const std::string& id : MessageWindows()) {
                messagesSeen.insert(id);
                Shell("xdotool windowactivate --sync " + id + " key Return");
            }
        }
        if (step % 10 == 0)
            samples.push_back(UsageOf(pid));
    }
    for (const std::string& id : MessageWindows())
        messagesSeen.insert(id);

    kill(pid, SIGTERM);
    ASSERT_EQ(clock.waitExit(10s), 0);

    // A message every minute: 65, a few may fall between two
    // acknowledgements into one id reused by the X server.
    EXPECT_GE(messagesSeen.size(), 50u);
    const std::string settings = ReadFile(ini);
    EXPECT_NE(settings.find("HowOften=15\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Play Voice=True\n"), std::string::npos) << settings;
    EXPECT_GT(clock.soundBytes(), 0u) << "the voice was switched on but never spoke";

    // Flat after twenty seconds of warming up, which take in the first
    // spoken minute (08:15, fifteen seconds in) and the sound stack it loads
    // once: the last samples are no higher than the first ones by more than
    // a little.
    ASSERT_GE(samples.size(), 6u);
    const Usage first = samples[3];
    long highestRss = 0;
    long mostFiles = 0;
    std::string figures;
    for (const Usage& u : samples) {
        highestRss = std::max(highestRss, u.rssKb);
        mostFiles = std::max(mostFiles, u.files);
        figures += " " + std::to_string(u.rssKb) + "kB/" + std::to_string(u.files);
    }
    const Usage last = samples.back();
    std::cout << "soak: " << messagesSeen.size()
              << " message windows; resident memory / open files every 5 s:" << figures << '\n';
    ::testing::Test::RecordProperty("rss_first_kb", std::to_string(first.rssKb));
    ::testing::Test::RecordProperty("rss_last_kb", std::to_string(last.rssKb));
    ::testing::Test::RecordProperty("files_last", std::to_string(last.files));
    EXPECT_LE(last.rssKb, first.rssKb + 4096) << figures;
    EXPECT_LE(last.files, first.files + 2) << figures;
}
