// SPDX-License-Identifier: GPL-3.0-or-later
// The real program closed by SIGTERM while a modal window is open, and run
// where no window manager activates it.
#include "E2eSupport.h"

#include "alarms/AlarmRecord.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <signal.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The same path serves all tests here, so what one case leaves there would reach the next.
fs::path IniPath()
{
    return fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini";
}

// Counts lines with an equals sign, so section headings and blank lines add nothing: the file
// written by SetUp gives 4. The tests compare the result with the full number of keys to see that
// the program wrote the file itself.
int KeysIn(const std::string& ini)
{
    int keys = 0;
    for (const std::string& line : Lines(ini))
        keys += line.find('=') != std::string::npos;
    return keys;
}

// Visible windows of the process titled exactly title.
int WindowsTitled(pid_t pid, const std::string& title)
{
    // The name given to xdotool is a pattern that also matches part of a title, so the title of
    // each window found is read back and compared whole.
    int count = 0;
    for (const std::string& id :
        Lines(Shell("xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name '" + title + "'")))
        count += Shell("xdotool getwindowname " + id) == title;
    return count;
}

// The program with one stored alarm.
class Clock : public e2e::Program {
public:
    // The base class is constructed first, so folder() can be used here. The file gets a single
    // record, which lets a test tell it from the 50 records the program writes.
    explicit Clock(const std::string& name)
        : Program(name)
    {
        TAlarmRecord alarm;
        alarm.Kind = KindDaily;
        alarm.AlarmText = "kept alarm";
        const AlarmRecordBytes bytes = EncodeAlarmRecord(alarm);
        std::ofstream(alarmFile(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    fs::path alarmFile() const { return folder() / "Alarm.REc"; }
};

class ShutdownEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
        // A case may have put a directory or a FIFO at this path, so it is cleared whatever it is.
        fs::remove_all(IniPath());
        fs::create_directories(IniPath().parent_path());
        // The width is a marker: the tests look for 321 in the window geometry, to know the
        // settings were loaded, and in the file after the exit, to know they were kept.
        std::ofstream(IniPath()) << "[Voice]\nPlay Voice=False\n[Position]\nWidth=321\n"
                                    "[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n";
    }
    // Also cleans up after a test that an ASSERT ended early.
    void TearDown() override { fs::remove_all(IniPath()); }
};

// The position counts from the top left corner of the given window, not of the screen.
void Click(const std::string& window, int x, int y)
{
    Shell("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

} // namespace

// For each case the program starts on fresh files, opens one modal window and gets SIGTERM while
// that window is up. It must then exit with 0 in time, with its files written as in a normal
// close.
TEST_F(ShutdownEndToEnd, SigtermEndsEveryModalWindowWithinTwoSecondsAndWritesTheFiles)
{
    struct Case {
        const char* name;
        const char* folder;
        // Opens the window from the main window; title and count it shows.
        std::function<void(const std::string& main)> open;
        const char* title;
        // The least number of windows with that title. The error box shares the title "Horavox"
        // with the main window, so only a second one proves that the box is up.
        int windows;
        bool settingsWritten;
    };
    const Case cases[] = {
        {"About", "about", [](const std::string& main) { Click(main, 92, 13); }, "About", 1, true},
        {"options dialog", "options", [](const std::string& main) { Click(main, 14, 13); }, "Program Options", 1, true},
        {"alarm editor", "editor", [](const std::string& main) { Click(main, 40, 13); }, "Alarm Setup", 1, true},
        // The settings cannot be written back: the close shows its error box
        // over the main window.
        {"close-time error box", "close-box",
            [](const std::string& main) {
                // A directory in place of the file makes the write fail. The file must go first,
                // since no directory can be created over it, and this happens only after the
                // settings were loaded.
                fs::remove(IniPath());
                fs::create_directory(IniPath());
                Click(main, 144, 13);
            },
            "Horavox", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture ran this once for the whole test; the later cases need the settings file
        // again, because the end of the loop removes it.
        SetUp();
        Clock clock(std::string("sigterm-") + c.folder);
        ASSERT_GT(clock.start(), 0);
        const std::string main = clock.window();
        ASSERT_FALSE(main.empty());
        // The settings are loaded (the window takes their width) before the window opens.
        ASSERT_TRUE(
            WaitFor([&] { return Shell("xdotool getwindowgeometry " + main).find("321x") != std::string::npos; }, 5s));
        c.open(main);
        ASSERT_TRUE(WaitFor([&] { return WindowsTitled(clock.pid(), c.title) >= c.windows; }, 5s))
            << "the window did not open";

        const auto sent = std::chrono::steady_clock::now();
        kill(clock.pid(), SIGTERM);
        // The wait is longer than the limit checked next, so a slow exit is reported as slow
        // rather than as no exit.
        EXPECT_EQ(clock.waitExit(5s), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - sent, 2s);
        // The size shows that the file was rewritten, and the text below that the stored alarm
        // survived it.
        EXPECT_EQ(fs::file_size(clock.alarmFile()), 50u * AlarmRecordSize) << "the alarm file was not written";
        EXPECT_NE(ReadFile(clock.alarmFile()).find("kept alarm"), std::string::npos);
        if (c.settingsWritten) {
            EXPECT_EQ(KeysIn(ReadFile(IniPath())), e2e::SettingsFileKeys);
            // The line end is part of the search, so a value such as 3210 does not match.
            EXPECT_NE(ReadFile(IniPath()).find("Width=321\n"), std::string::npos);
        }
        fs::remove_all(IniPath());
    }
}

// Opening a FIFO normally blocks until the other end is opened, and nobody opens it here. A
// program that opened it that way would hang at the start or on saving, and would miss the time
// limits below.
TEST_F(ShutdownEndToEnd, AFifoForAFileHangsNothingAndSigtermEndsItsErrorBox)
{
    struct Case {
        const char* name;
        const char* folder;
        // Takes the program because the alarm file lies in its own folder, while the settings path
        // is shared.
        std::function<fs::path(const Clock&)> file;
    };
    const Case cases[] = {
        // Its box comes up while the main window is made.
        {"alarm file", "alarms", [](const Clock& clock) { return clock.alarmFile(); }},
        // Its box comes up at the first activation.
        {"settings file", "settings", [](const Clock&) { return IniPath(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Clock clock(std::string("fifo-") + c.folder);
        const fs::path fifo = c.file(clock);
        // Clock and SetUp have already put a regular file at this path, and mkfifo fails on an
        // existing name.
        fs::remove(fifo);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        ASSERT_GT(clock.start(), 0);
        ASSERT_TRUE(WaitFor([&] { return WindowsTitled(clock.pid(), "Horavox") >= 1; }, 10s));
        const auto sent = std::chrono::steady_clock::now();
        kill(clock.pid(), SIGTERM);
        EXPECT_EQ(clock.waitExit(5s), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - sent, 2s);
        // A save that renames a new file over the path would leave a regular file here.
        EXPECT_TRUE(fs::is_fifo(fifo)) << "the FIFO was replaced";
        fs::remove(fifo);
    }
}

TEST_F(ShutdownEndToEnd, WithoutAWindowManagerTheClockStillSpeaksAndSavesItsSettings)
{
    // A display of our own with no window manager: nothing activates the window.
    const fs::path displayFile = fs::path(testing_support::NewFolder("bare-x")) / "display";
    // Xvfb picks a free display number and writes it to descriptor 3, which the shell points at
    // the file. Its other output goes to /dev/null so that it does not hold the pipe of Shell
    // open, and "echo $!" returns its process ID for the kill at the end.
    const std::string xvfb = Shell("sh -c 'Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"
        + displayFile.string() + " >/dev/null 2>&1 & echo $!'");
    // The shell creates the file empty before Xvfb runs, so its existence proves nothing; the
    // number in it does.
    ASSERT_TRUE(WaitFor([&] { return !ReadFile(displayFile).empty(); }, 5s));
    const std::string display = ":" + Lines(ReadFile(displayFile)).front();
    // A window manager that follows EWMH sets this property on the root window, and xprop would
    // then print a window id.
    ASSERT_EQ(
        Shell("DISPLAY=" + display + " xprop -root _NET_SUPPORTING_WM_CHECK").find("window id"), std::string::npos);

    // Replaces the file from SetUp, which has the voice turned off.
    std::ofstream(IniPath()) << "[Voice]\nPlay Voice=True\nHowOften=1\n[Position]\nWidth=321\n";
    Clock clock("no-window-manager");
    ASSERT_GT(clock.start({"DISPLAY=" + display}), 0);
    EXPECT_TRUE(WaitFor([&] { return clock.soundBytes() > 0; }, 10s)) << "the first tick did not speak";
    kill(clock.pid(), SIGTERM);
    EXPECT_EQ(clock.waitExit(5s), 0);
    // The file written above has three keys, so the full count has to come from the program.
    EXPECT_EQ(KeysIn(ReadFile(IniPath())), e2e::SettingsFileKeys) << "the settings were not written";
    EXPECT_NE(ReadFile(IniPath()).find("Width=321\n"), std::string::npos);
    Shell("kill " + xvfb);
}
