// The real program on a real X server (scripts/with-x11) with a temporary home,
// driven from outside with xdotool as a person would.
#include "E2eSupport.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using e2e::ReadFile;
using e2e::Shell;
using e2e::WaitFor;

namespace {

// A copy of the program in a program folder of its own, its sound captured
// through an ALSA file device.
class Clock {
public:
    explicit Clock(const std::string& name)
        : folder_(testing_support::NewFolder(name))
    {
        fs::copy_file(HORAVOX_BINARY, folder_ / "horavox");
        std::ofstream(folder_ / "asound.conf")
            << "pcm.null { type null }\n"
               "pcm.!default { type file slave.pcm \"null\" file \"|cat >> "
            << (folder_ / "sound.raw").string() << "\" format raw }\n";
    }
    ~Clock()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    pid_t start()
    {
        const std::string program = (folder_ / "horavox").string();
        setenv("ALSA_CONFIG_PATH", (folder_ / "asound.conf").c_str(), 1);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
        if (pid_ <= 0)
            pid_ = pid;
        return pid;
    }

    // The exit code, or -1 when the process did not end in time.
    static int waitExit(pid_t& pid, std::chrono::milliseconds limit = 15s) { return e2e::WaitExit(pid, limit); }
    int waitExit() { return waitExit(pid_); }

    // The visible top-level window titled exactly "Horavox" of the first start.
    std::string window() const
    {
        std::string id;
        WaitFor([&] {
            std::istringstream ids(Shell("xdotool search --onlyvisible --pid " + std::to_string(pid_) + " --name Horavox"));
            while (ids >> id) {
                if (Shell("xdotool getwindowname " + id) == "Horavox")
                    return true;
            }
            id.clear();
            return false;
        });
        return id;
    }

    pid_t pid() const { return pid_; }
    fs::path folder() const { return folder_; }
    std::uintmax_t soundBytes() const
    {
        std::error_code error;
        const auto size = fs::file_size(folder_ / "sound.raw", error);
        return error ? 0 : size;
    }

private:
    fs::path folder_;
    pid_t pid_ = 0;
};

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
    EXPECT_EQ(Clock::waitExit(second, 10s), 0);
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
