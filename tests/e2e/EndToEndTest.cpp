// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a real X server (scripts/with-x11) with a temporary home,
// driven from outside with xdotool as a person would.
#include "E2eSupport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

using Clock = e2e::Program;

fs::path IniPath()
{
    return fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini";
}

void WriteIni(const std::string& text)
{
    fs::create_directories(IniPath().parent_path());
    std::ofstream(IniPath()) << text;
}

int KeysIn(const std::string& ini)
{
    int keys = 0;
    std::istringstream lines(ini);
    for (std::string line; std::getline(lines, line);)
        keys += line.find('=') != std::string::npos;
    return keys;
}

// The colours of the pixels of a window's column x, from its top, as 0xRRGGBB
// (the X server's 24-bit visual); none when it cannot be read.
std::vector<std::uint32_t> ColumnOf(const std::string& window, int x, int rows)
{
    std::vector<std::uint32_t> pixels;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* image = xcb_get_image_reply(c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, static_cast<xcb_drawable_t>(std::stoul(window)),
            static_cast<std::int16_t>(x), 0, 1, static_cast<std::uint16_t>(rows), ~0u),
        &error);
    if (image && xcb_get_image_data_length(image) >= 4 * rows) {
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
        for (int row = 0; row < rows; ++row)
            pixels.push_back(data[row] & 0xFFFFFF);
    }
    std::free(image);
    std::free(error);
    xcb_disconnect(c);
    return pixels;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove(IniPath());
        ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
    }

    void expectSavedEverything(const Clock& clock)
    {
        EXPECT_EQ(KeysIn(ReadFile(IniPath())), e2e::SettingsFileKeys);
        EXPECT_EQ(fs::file_size(clock.folder() / "Alarm.REc"), 50u * 261u);
        EXPECT_TRUE(WaitFor([&] { return clock.soundBytes() > 0; }, 3s)) << "no beep at close";
    }
};

} // namespace

TEST_F(EndToEnd, TheExitButtonBeepsAndSavesBothFiles)
{
    WriteIni("[Voice]\nPlay Voice=False\n");
    Clock clock("exit-button");
    clock.start();
    const std::string window = clock.window();
    ASSERT_FALSE(window.empty());
    // The Exit button is the sixth speed button, 25 x 25 at 132,1.
    Shell("xdotool mousemove --window " + window + " 144 13 click 1");
    EXPECT_EQ(clock.waitExit(), 0);
    expectSavedEverything(clock);
}

TEST_F(EndToEnd, SigtermClosesTheSameWay)
{
    WriteIni("[Voice]\nPlay Voice=False\n[Position]\nWidth=321\n");
    Clock clock("sigterm");
    clock.start();
    ASSERT_FALSE(clock.window().empty());
    kill(clock.pid(), SIGTERM);
    EXPECT_EQ(clock.waitExit(), 0);
    expectSavedEverything(clock);
    EXPECT_NE(ReadFile(IniPath()).find("Width=321\n"), std::string::npos);
}

TEST_F(EndToEnd, StayOnTopFromTheFirstAppearance)
{
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nStay On Top=True\n");
    Clock clock("on-top");
    clock.start();
    const std::string window = clock.window();
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(WaitFor(
        [&] {
            return Shell("xprop -id " + window + " _NET_WM_STATE").find("_NET_WM_STATE_ABOVE") != std::string::npos;
        },
        2s));
}

TEST_F(EndToEnd, ASecondStartExitsWithZeroAndRaisesTheFirst)
{
    // Without the title-bar display the first clock's title stays "Horavox".
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    Clock clock("second-start");
    clock.start();
    const std::string window = clock.window();
    ASSERT_FALSE(window.empty());

    const std::string cover = Shell("xterm -T cover -e sleep 30 >/dev/null 2>&1 & echo $!");
    ASSERT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow getwindowname") == "cover"; }));

    pid_t second = clock.start();
    EXPECT_EQ(e2e::WaitExit(second, 10s), 0);
    EXPECT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow") == window; }, 3s))
        << "active: " << Shell("xdotool getactivewindow getwindowname") << " " << Shell("xdotool getactivewindow")
        << ", clock: " << window;
    kill(std::stoi(cover), SIGTERM);
}

// The window manager's answer to the first map must not rescale the face
// after its first layout: the bevel is scaled once, truncating, at every start.
TEST_F(EndToEnd, TheFirstLayoutIsTheSameAtEveryStart)
{
    // A face 50 pixels high: 2 x 50 / 66 is 1 truncated, 2 rounded.
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n"
             "[Display]\nBevelOuter=2\nBevelInner=0\nBevelWidth=2\nSpeedBar=False\n"
             "[Position]\nWidth=200\nHeight=50\n");
    constexpr std::uint32_t Light = 0xFFFFFF, Face = 0xC0C0C0;
    for (int start = 0; start < 6; ++start) {
        Clock clock("layout-" + std::to_string(start));
        clock.start();
        const std::string window = clock.window();
        ASSERT_FALSE(window.empty());
        // The settings are applied (the face, no speedbar, at the top), and
        // the window manager has had its say.
        ASSERT_TRUE(WaitFor([&] { return ColumnOf(window, 100, 4).back() == Face; }, 10s));
        std::this_thread::sleep_for(1s);
        const std::vector<std::uint32_t> top = ColumnOf(window, 100, 4);
        ASSERT_EQ(top.size(), 4u);
        EXPECT_EQ(top[0], Light) << "start " << start;
        EXPECT_EQ(top[1], Face) << "start " << start << ": a bevel of 2 pixels, the face rescaled after its layout";
        EXPECT_NE(Shell("xdotool getwindowgeometry " + window).find("200x50"), std::string::npos);
        kill(clock.pid(), SIGTERM);
        EXPECT_EQ(clock.waitExit(), 0);
    }
}

// A start turned away that brought no clock up failed, and says why: the
// lock is held by a clock that neither answers nor shows a window (hung, on
// another display), or a link was planted in the lock's place.
TEST_F(EndToEnd, AStartTurnedAwayWithNothingBroughtUpFails)
{
    const fs::path lock = fs::path(std::getenv("XDG_RUNTIME_DIR")) / "horavox.lock";
    const struct {
        const char* name;
        bool link;
        const char* says;
    } cases[] = {
        {"held", false, "another clock runs, but it could not be brought up"},
        {"link", true, "is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(lock);
        int held = -1;
        if (c.link) {
            fs::create_symlink(fs::path(testing_support::TemporaryHome()) / "victim", lock);
        } else {
            held = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        }
        Clock clock(std::string("turned-away-") + c.name);
        const std::string output = (clock.folder() / "output").string();
        clock.start({}, {}, output);
        if (c.link) {
            // The error box waits for its OK.
            const std::string box = e2e::WindowOf(clock.pid(), "Horavox");
            ASSERT_FALSE(box.empty());
            Shell("xdotool windowactivate --sync " + box + " key Return");
        }
        EXPECT_EQ(clock.waitExit(10s), 1);
        clock.pid() = 0;
        EXPECT_NE(ReadFile(output).find(c.says), std::string::npos) << ReadFile(output);
        if (held >= 0)
            close(held);
        fs::remove(lock);
    }
}

TEST_F(EndToEnd, TheFirstTickSpeaksTheTimeThroughTheSoundDevice)
{
    // Every minute speaks by default, so the first tick does.
    Clock clock("speaks");
    clock.start();
    ASSERT_FALSE(clock.window().empty());
    EXPECT_TRUE(WaitFor([&] { return clock.soundBytes() > 0; }, 5s)) << "nothing was spoken";
}

// The clock as a screen reader sees it, over AT-SPI.
class ScreenReader : public EndToEnd {
protected:
    // Started with accessibility on, as for a user who runs a screen reader.
    static pid_t Start(Clock& clock) { return clock.start({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"}); }

    const e2e::AccessibilityBus bus_;
};

TEST_F(ScreenReader, NamesTheButtonsReadsTheFaceAndExitClosesTheClock)
{
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    Clock clock("screen-reader");
    Start(clock);
    ASSERT_FALSE(clock.window().empty());
    std::string tree;
    // The face shows a time such as "10:30 AM" once the first tick has run.
    const auto faceLine = [&] {
        std::istringstream lines(tree);
        for (std::string line; std::getline(lines, line);) {
            const auto bar = line.find('|');
            if (bar != std::string::npos && line.find(" AM|") != std::string::npos)
                return line;
            if (bar != std::string::npos && line.find(" PM|") != std::string::npos)
                return line;
        }
        return std::string {};
    };
    ASSERT_TRUE(WaitFor([&] {
        tree = e2e::ScreenReaderView(clock.pid());
        return !faceLine().empty();
    })) << tree;
    for (const char* name : {"Preferences", "Alarms", "Timers", "About Horavox", "Help", "Exit"})
        EXPECT_NE(tree.find("push button|" + std::string(name) + "|"), std::string::npos) << name << "\n" << tree;

    // The face's name is the time it shows: this minute's (or the last one's
    // when the minute turned while we looked).
    const std::string face = faceLine();
    const std::string shown = face.substr(face.find('|') + 1, face.rfind('|') - face.find('|') - 1);
    const auto clockText = [](std::time_t at) {
        char text[16];
        std::strftime(text, sizeof text, "%l:%M %p", std::localtime(&at));
        return std::string(text[0] == ' ' ? text + 1 : text);
    };
    const std::time_t now = std::time(nullptr);
    EXPECT_TRUE(shown == clockText(now) || shown == clockText(now - 60)) << face;

    e2e::PressAccessible(clock.pid(), "Exit");
    EXPECT_EQ(clock.waitExit(), 0);
    expectSavedEverything(clock);
}

TEST_F(EndToEnd, ACountDownOfThreeSecondsRunsOutRaisesItsWindowAndSounds)
{
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    Clock clock("count-down");
    clock.start();
    const std::string window = clock.window();
    ASSERT_FALSE(window.empty());
    // The splash sits in the middle of the screen, where the timer opens.
    ASSERT_TRUE(WaitFor([] { return Shell("xdotool search --onlyvisible --name 'Horavox is starting'").empty(); }));
    // The Timers button is the third speed button, 25 x 25 at 54,1; "Count Down" the second item of its menu.
    Shell("xdotool mousemove --window " + window + " 66 13 click 1 sleep 0.5 key Down Down Return");
    std::string down;
    ASSERT_TRUE(WaitFor([&] {
        down = Shell("xdotool search --onlyvisible --name '^Down$'");
        return !down.empty() && down.find('\n') == std::string::npos;
    }));
    ASSERT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow") == down; }));
    // The seconds field at 48,5 in the window, the start button at 86,2.
    Shell("xdotool mousemove --window " + down + " 52 14 click 1 key ctrl+a type 3");
    Shell("xdotool mousemove --window " + down + " 98 14 click 1");
    const auto started = std::chrono::steady_clock::now();

    const std::string cover = Shell("xterm -T cover -e sleep 30 >/dev/null 2>&1 & echo $!");
    ASSERT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow getwindowname") == "cover"; }));
    EXPECT_EQ(clock.soundBytes(), 0u) << "a sound before the time ran out";
    EXPECT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow") == down; }, 6s)) << "not raised";
    const auto ranOut = std::chrono::steady_clock::now() - started;
    EXPECT_GE(ranOut, 2900ms);
    EXPECT_LE(ranOut, 4000ms);
    EXPECT_TRUE(WaitFor([&] { return clock.soundBytes() > 0; }, 3s)) << "no sound at the end";
    kill(std::stoi(cover), SIGTERM);
}

TEST_F(EndToEnd, StayOnTopChosenInTheOptionsDialogLastsUntilTheClose)
{
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    Clock clock("options-on-top");
    clock.start();
    const std::string window = clock.window();
    ASSERT_FALSE(window.empty());
    const auto above = [&] {
        return Shell("xprop -id " + window + " _NET_WM_STATE").find("_NET_WM_STATE_ABOVE") != std::string::npos;
    };
    ASSERT_FALSE(above());

    // Preferences is the first speed button, 25 x 25 at 2,1.
    Shell("xdotool mousemove --window " + window + " 14 13 click 1");
    std::string dialog;
    ASSERT_TRUE(
        WaitFor([&] { return !(dialog = Shell("xdotool search --onlyvisible --name '^Program Options$'")).empty(); }));
    // To the Control page, Stay on Top by its accelerator, OK by Enter, at a
    // person's pace: an accelerator clicks its box a moment after the key.
    Shell(
        "xdotool windowactivate --sync " + dialog + " key --clearmodifiers --delay 300 ctrl+Tab ctrl+Tab alt+t Return");
    EXPECT_TRUE(WaitFor([&] { return Shell("xdotool search --onlyvisible --name '^Program Options$'").empty(); }, 5s));
    EXPECT_TRUE(WaitFor(above, 3s));

    Shell("xdotool mousemove --window " + window + " 144 13 click 1");
    EXPECT_EQ(clock.waitExit(), 0);
    EXPECT_NE(ReadFile(IniPath()).find("Stay On Top=True\n"), std::string::npos);
}

TEST_F(ScreenReader, ReadsRolesAndValuesAndTogglesATimerOn)
{
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    Clock clock("screen-reader-timer");
    Start(clock);
    const std::string window = clock.window();
    ASSERT_FALSE(window.empty());
    // The count-up from the main window's context menu.
    Shell("xdotool windowactivate --sync " + window + " key --delay 100 shift+F10 u");
    std::string tree;
    const auto shows = [&](const std::string& line) {
        return WaitFor([&] {
            tree = e2e::ScreenReaderView(clock.pid());
            return tree.find(line) != std::string::npos;
        });
    };
    ASSERT_TRUE(shows("frame|Up|")) << tree;
    for (const char* line : {"frame|Horavox|", "tool bar|Speed bar|", "push button|Alarms|", "push button|Start timer|",
             "combo box|Dollar Amount Per Hour|", "text|Dollar Amount Per Hour|00.00", "text|Description|",
             "label|00:00:00|"})
        EXPECT_NE(tree.find(line), std::string::npos) << line << "\n" << tree;
    EXPECT_EQ(tree.find("filler|Horavox|"), std::string::npos) << tree;

    // A screen reader's Toggle runs the timer as a click does.
    e2e::ActOnAccessible(clock.pid(), "Start timer", "Toggle");
    EXPECT_TRUE(shows("push button|Pause Timer|")) << tree;
    EXPECT_TRUE(shows("label|00:00:02|")) << tree;
    e2e::ActOnAccessible(clock.pid(), "Pause Timer", "Toggle");
    EXPECT_TRUE(shows("push button|Start Timer|")) << tree;
    e2e::PressAccessible(clock.pid(), "Exit");
    EXPECT_EQ(clock.waitExit(), 0);
}

TEST_F(ScreenReader, ReadsTheOptionsDialog)
{
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    Clock clock("screen-reader-options");
    Start(clock);
    ASSERT_FALSE(clock.window().empty());
    ASSERT_TRUE(WaitFor(
        [&] { return e2e::ScreenReaderView(clock.pid()).find("push button|Preferences|") != std::string::npos; }));
    e2e::PressAccessible(clock.pid(), "Preferences");
    std::string tree;
    ASSERT_TRUE(WaitFor([&] {
        tree = e2e::ScreenReaderView(clock.pid());
        return tree.find("dialog|Program Options|") != std::string::npos;
    })) << tree;
    // Captions without "&", else hints; the tabs by their captions; the
    // sample by the time it shows.
    for (const char* line : {"page tab|Voice / Wav|", "page tab|Display|", "page tab|Control|", "check box|Play Voice|",
             "radio button|10 minute|", "text|WAVE file to be played at above interval|", "push button|Browse|",
             "text|Clock face inside border width|", "label|12:12 PM|", "check box|Stay on Top|",
             "radio button|Parent only|", "panel|Parent Control|", "push button|OK|", "push button|Cancel|",
             "push button|Help|"})
        EXPECT_NE(tree.find(line), std::string::npos) << line << "\n" << tree;

    e2e::PressAccessible(clock.pid(), "Cancel");
    EXPECT_TRUE(WaitFor(
        [&] { return e2e::ScreenReaderView(clock.pid()).find("dialog|Program Options|") == std::string::npos; }));
    e2e::PressAccessible(clock.pid(), "Exit");
    EXPECT_EQ(clock.waitExit(), 0);
}

// Asked for with the clock's start, the dialog waits for the settings: it
// shows the file's values, and OK writes them back, not the design values.
TEST_F(ScreenReader, PreferencesAskedAtTheStartShowTheFilesSettingsAndOkKeepsThem)
{
    WriteIni("[Voice]\nPlay Voice=False\nQuiet From=21:15\n[Options]\nTitle Bar Clock=False\nTitle Bar "
             "Res=False\nShow Sec=True\nSnooze Minutes=7\n");
    Clock clock("options-at-start");
    clock.start({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"}, {"--options"});
    std::string tree;
    ASSERT_TRUE(WaitFor([&] {
        tree = e2e::ScreenReaderView(clock.pid());
        return tree.find("dialog|Program Options|") != std::string::npos;
    })) << tree;
    for (const char* line : {"|9:15 PM\n", "|7\n"})
        EXPECT_NE(tree.find(line), std::string::npos) << line << "\n" << tree;

    e2e::PressAccessible(clock.pid(), "OK");
    EXPECT_TRUE(WaitFor(
        [&] { return e2e::ScreenReaderView(clock.pid()).find("dialog|Program Options|") == std::string::npos; }));
    e2e::PressAccessible(clock.pid(), "Exit");
    EXPECT_EQ(clock.waitExit(), 0);
    const std::string ini = ReadFile(IniPath());
    for (const char* line : {"Play Voice=False\n", "Quiet From=21:15\n", "Show Sec=True\n", "Snooze Minutes=7\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
}

namespace {

// Opens the alarm editor from the Alarms button, the second speed button
// (25 x 25 at 28,1), and makes it the active window; its id, empty when it
// did not open.
std::string OpenAlarmEditor(const Clock& clock, const std::string& window)
{
    Shell("xdotool mousemove --window " + window + " 40 13 click 1");
    std::string editor;
    WaitFor([&] {
        editor = Shell(
            "xdotool search --all --onlyvisible --pid " + std::to_string(clock.pid()) + " --name '^Alarm Setup'");
        return !editor.empty();
    });
    editor = editor.substr(0, editor.find('\n'));
    if (!editor.empty())
        Shell("xdotool windowactivate --sync " + editor);
    return editor;
}

// Starts the clock, silent, opens its alarm editor and types text into the
// alarm text; the clock's main window.
std::string TypeIntoTheEditor(Clock& clock, const std::string& text)
{
    WriteIni("[Voice]\nPlay Voice=False\n");
    clock.start();
    const std::string window = clock.window();
    EXPECT_FALSE(window.empty());
    EXPECT_FALSE(OpenAlarmEditor(clock, window).empty()) << "the editor did not open";
    Shell("xdotool type --delay 20 '" + text + "'");
    return window;
}

} // namespace

TEST_F(EndToEnd, AnAlarmSavedInTheEditorReachesTheAlarmFileAtTheClose)
{
    Clock clock("alarm-editor");
    // The alarm text has the focus; Alt+S saves, Enter is OK.
    const std::string window = TypeIntoTheEditor(clock, "Water the plants");
    ASSERT_FALSE(HasFailure());
    Shell("xdotool key alt+s");
    Shell("sleep 0.5; xdotool key Return");
    ASSERT_TRUE(WaitFor([&] { return Shell("xdotool search --onlyvisible --name '^Alarm Setup'").empty(); }))
        << "the editor did not close";

    Shell("xdotool mousemove --window " + window + " 144 13 click 1");
    EXPECT_EQ(clock.waitExit(), 0);
    const std::string alarms = ReadFile(clock.folder() / "Alarm.REc");
    ASSERT_EQ(alarms.size(), 50u * 261u);
    const std::string text = "Water the plants";
    EXPECT_EQ(static_cast<unsigned char>(alarms[0]), text.size());
    EXPECT_EQ(alarms.substr(1, text.size()), text);
    EXPECT_EQ(alarms.substr(102, 4), "NONE");
    EXPECT_EQ(alarms[221], 1) << "kind Once";
    EXPECT_EQ(alarms[257], 1) << "active";
    EXPECT_EQ(alarms[261 + 221], 0) << "one alarm only";
}

TEST_F(EndToEnd, AnAlarmSavedInTheEditorOutlivesAKillOfTheClock)
{
    Clock clock("alarm-kill");
    TypeIntoTheEditor(clock, "Feed the cat");
    ASSERT_FALSE(HasFailure());
    Shell("xdotool key alt+s");
    const fs::path file = clock.folder() / "Alarm.REc";
    const std::string text = "Feed the cat";
    // Saved, with the editor still open and the clock never closed.
    EXPECT_TRUE(WaitFor(
        [&] { return ReadFile(file).substr(0, 1 + text.size()) == static_cast<char>(text.size()) + text; }, 5s));
    kill(clock.pid(), SIGKILL);
    clock.waitExit();
    const std::string alarms = ReadFile(file);
    ASSERT_EQ(alarms.size(), 50u * 261u);
    EXPECT_EQ(alarms.substr(1, text.size()), text);
    EXPECT_EQ(alarms[221], 1) << "kind Once";
}

TEST_F(EndToEnd, SigtermClosesTheClockWhileTheEditorHoldsChanges)
{
    Clock clock("editor-sigterm");
    TypeIntoTheEditor(clock, "not saved");
    ASSERT_FALSE(HasFailure());
    // Nobody is there to answer "Save Changes?" at a shutdown.
    kill(clock.pid(), SIGTERM);
    EXPECT_EQ(clock.waitExit(), 0);
    expectSavedEverything(clock);
}
