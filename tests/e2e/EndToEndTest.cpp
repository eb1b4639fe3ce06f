// The real program on a real X server (scripts/with-x11) with a temporary home,
// driven from outside with xdotool as a person would.
#include "E2eSupport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::ReadFile;
using e2e::Shell;
using e2e::WaitFor;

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

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove(IniPath());
        ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
    }

    void expectSavedEverything(const Clock& clock)
    {
        EXPECT_EQ(KeysIn(ReadFile(IniPath())), 25);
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
    EXPECT_TRUE(WaitFor([&] {
        return Shell("xprop -id " + window + " _NET_WM_STATE").find("_NET_WM_STATE_ABOVE") != std::string::npos;
    }, 2s));
}

TEST_F(EndToEnd, ASecondStartExitsWithZeroAndRaisesTheFirst)
{
    // Without the title-bar display the first clock's title stays "Horavox".
    WriteIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    Clock clock("second-start");
    clock.start();
    const std::string window = clock.window();
    ASSERT_FALSE(window.empty());

    Shell("xterm -T cover -e sleep 30 >/dev/null 2>&1 &");
    ASSERT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow getwindowname") == "cover"; }));

    pid_t second = clock.start();
    EXPECT_EQ(e2e::WaitExit(second, 10s), 0);
    EXPECT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow") == window; }, 3s))
        << "active: " << Shell("xdotool getactivewindow getwindowname") << " " << Shell("xdotool getactivewindow")
        << ", clock: " << window;
    Shell("pkill -f 'xterm -T cover'");
}

TEST_F(EndToEnd, TheFirstTickSpeaksTheTimeThroughTheSoundDevice)
{
    // Every minute speaks by default, so the first tick does.
    Clock clock("speaks");
    clock.start();
    ASSERT_FALSE(clock.window().empty());
    EXPECT_TRUE(WaitFor([&] { return clock.soundBytes() > 0; }, 5s)) << "nothing was spoken";
}
