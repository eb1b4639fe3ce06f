// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as a desktop session meets it: its command line, a session
// manager's logout, and Wayland with and without XWayland. Runs under
// scripts/with-x11 with a temporary home.
#include "E2eSupport.h"
#include "support/TestEnvironment.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::Spawn;
using testing_support::WaitExit;

namespace {

fs::path Ini()
{
    return fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini";
}

const char* const StartSettings = "[Voice]\nPlay Voice=False\n[Position]\nWidth=321\n";

bool Running(pid_t pid)
{
    return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0;
}

// The program with its voice off and a settings file whose width shows when it
// was loaded; its output goes to a file.
class Program : public e2e::Program {
public:
    explicit Program(const std::string& name)
        : e2e::Program(name)
    {
        fs::create_directories(Ini().parent_path());
        std::ofstream(Ini()) << StartSettings;
    }

    pid_t start(const std::vector<std::string>& options = {})
    {
        return e2e::Program::start({}, options, (folder() / "output").string());
    }
    // The exit code of what the options answer.
    int answer(const std::vector<std::string>& options)
    {
        pid_t pid = start(options);
        return WaitExit(pid, 5s);
    }
    std::string window() const
    {
        return Shell("xdotool search --onlyvisible --pid " + std::to_string(pid()) + " --name Horavox | head -n1");
    }
    bool shown() const
    {
        return WaitFor([&] { return !window().empty(); });
    }
    // Shown and past its first activation, which loads the settings: the
    // width from the settings file is applied.
    bool settled() const
    {
        return shown() && WaitFor([&] {
            return Shell("xdotool getwindowgeometry " + window()).find("Geometry: 321x") != std::string::npos;
        });
    }

    std::string output() const { return ReadFile(folder() / "output"); }
    // The alarm file beside the copied program.
    fs::path alarmFile() const { return folder() / "Alarm.REc"; }
    bool savedAlarms() const
    {
        std::error_code error;
        return fs::file_size(alarmFile(), error) == 50u * 261u;
    }
    void forgetFiles() const
    {
        fs::remove(alarmFile());
        std::ofstream(Ini()) << StartSettings;
    }
    bool savedSettings() const { return ReadFile(Ini()).find("Show Sec=") != std::string::npos; }
};

class Desktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
        display_ = std::getenv("DISPLAY");
        unsetenv("SESSION_MANAGER");
        unsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override
    {
        setenv("DISPLAY", display_.c_str(), 1);
        unsetenv("LSAN_OPTIONS");
    }

    std::string display_;
};

TEST_F(Desktop, OptionsAreAnsweredWithoutADisplayOrTheRunningClock)
{
    Program clock("options");
    clock.start();
    ASSERT_TRUE(clock.shown());
    const pid_t running = clock.pid();
    const std::uintmax_t sound = clock.soundBytes();
    const fs::path autostart
        = fs::path(testing_support::TemporaryHome()) / "config" / "autostart" / "org.horavox.Horavox.desktop";

    unsetenv("DISPLAY");
    const struct {
        std::vector<std::string> options;
        int exitCode;
        std::string output;
    } cases[] = {
        {{"--version"}, 0, "Horavox 2.1\n"},
        {{"--help"}, 0, "Usage: horavox [options]"},
        {{"--autostart=on"}, 0, ""},
        {{"--frobnicate"}, 2, "horavox: Unknown option 'frobnicate'.\nUsage: horavox [options]"},
    };
    for (const auto& c : cases) {
        Program program("answer");
        EXPECT_EQ(program.answer(c.options), c.exitCode) << c.options[0];
        EXPECT_NE(program.output().find(c.output), std::string::npos) << c.options[0] << ": " << program.output();
    }
    // Without an option there is nothing to answer, and no display to start on.
    Program bare("bare");
    EXPECT_EQ(bare.answer({}), 1);
    EXPECT_NE(bare.output().find("no display"), std::string::npos) << bare.output();

    EXPECT_TRUE(Running(running));
    EXPECT_EQ(clock.soundBytes(), sound) << "the running clock beeped: a second start reached it";
    EXPECT_EQ(Shell("desktop-file-validate '" + autostart.string() + "' 2>&1; echo rc=$?"), "rc=0");
    EXPECT_NE(ReadFile(autostart).find(
                  "Exec=\"" + fs::canonical(testing_support::TemporaryHome()).string() + "/answer/horavox\"\n"),
        std::string::npos)
        << ReadFile(autostart);
}

// The session manager of a desktop session, run by the test.
class SessionManager {
public:
    SessionManager()
        : folder_(testing_support::NewFolder("session"))
    {
        mkfifo((folder_ / "commands").c_str(), 0600);
        pid_ = Spawn({"/bin/sh", "-c",
            "exec '" HORAVOX_SESSION_MANAGER "' '" + (folder_ / "address").string() + "' <'"
                + (folder_ / "commands").string() + "' >'" + (folder_ / "events").string() + "'"});
        // Read and write, so opening waits for no reader; the manager sees the
        // end of its input once this closes.
        commands_ = open((folder_ / "commands").c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_TRUE(WaitFor([&] { return fs::exists(folder_ / "address"); }, 5s));
        setenv("SESSION_MANAGER", ReadFile(folder_ / "address").c_str(), 1);
    }
    ~SessionManager()
    {
        unsetenv("SESSION_MANAGER");
        close(commands_);
        if (WaitExit(pid_, 3s) < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void send(const std::string& command)
    {
        const std::string line = command + "\n";
        EXPECT_EQ(write(commands_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }
    bool saw(const std::string& event, std::chrono::milliseconds limit = 10s) const
    {
        return WaitFor([&] { return events().find(event + "\n") != std::string::npos; }, limit);
    }
    std::string events() const { return ReadFile(folder_ / "events"); }

private:
    fs::path folder_;
    pid_t pid_ = 0;
    int commands_ = -1;
};

TEST_F(Desktop, ALogoutSavesAndACancelledOneLeavesTheClockRunning)
{
    SessionManager session;
    Program clock("logout-cancelled");
    clock.start();
    ASSERT_TRUE(clock.settled());
    ASSERT_TRUE(session.saw("registered")) << session.events();
    clock.forgetFiles();

    session.send("logout");
    ASSERT_TRUE(session.saw("saved")) << session.events();
    EXPECT_TRUE(clock.savedSettings()) << ReadFile(Ini());
    EXPECT_TRUE(clock.savedAlarms());
    // Autostart starts the clock at login, not the session manager.
    EXPECT_NE(session.events().find("restart-hint 3\n"), std::string::npos) << session.events();

    session.send("cancel");
    EXPECT_FALSE(WaitFor([&] { return !Running(clock.pid()); }, 1500ms)) << "the clock closed";
    EXPECT_FALSE(session.saw("closed", 0ms));

    // Signals still close it the normal way.
    clock.forgetFiles();
    kill(clock.pid(), SIGTERM);
    EXPECT_EQ(clock.waitExit(), 0);
    EXPECT_TRUE(clock.savedSettings());
    EXPECT_TRUE(clock.savedAlarms());
}

TEST_F(Desktop, TheEndOfTheSessionClosesTheClockTheNormalWay)
{
    // A failure at the end goes to standard error: a dialog would hold the clock.
    for (const bool alarmFileBlocked : {false, true}) {
        SessionManager session;
        Program clock(alarmFileBlocked ? "blocked-logout" : "logout");
        clock.start();
        ASSERT_TRUE(clock.settled());
        ASSERT_TRUE(session.saw("registered")) << session.events();
        session.send("logout");
        ASSERT_TRUE(session.saw("saved")) << session.events();
        EXPECT_TRUE(Running(clock.pid()));

        clock.forgetFiles();
        if (alarmFileBlocked)
            fs::create_directory(clock.alarmFile());
        const std::uintmax_t sound = clock.soundBytes();
        session.send("die");
        EXPECT_EQ(clock.waitExit(), 0) << alarmFileBlocked;
        EXPECT_TRUE(session.saw("closed", 3s)) << session.events();
        EXPECT_TRUE(clock.savedSettings());
        EXPECT_EQ(clock.savedAlarms(), !alarmFileBlocked);
        EXPECT_EQ(clock.output().find("horavox: Alarms not saved") != std::string::npos, alarmFileBlocked)
            << clock.output();
        EXPECT_TRUE(WaitFor([&] { return clock.soundBytes() > sound; }, 3s)) << "no beep at close";
    }
}

// A headless Wayland compositor.
class Weston {
public:
    Weston()
        : socket_("horavox-" + std::to_string(getpid()))
    {
        const fs::path runtime = std::getenv("XDG_RUNTIME_DIR");
        pid_ = Spawn({"/usr/bin/weston", "--backend=headless-backend.so", "--socket=" + socket_, "--idle-time=0"},
            testing_support::NewFolder("weston") + "log");
        EXPECT_TRUE(WaitFor([&] { return fs::exists(runtime / socket_); }, 10s)) << "weston did not start";
    }
    ~Weston()
    {
        kill(pid_, SIGTERM);
        if (WaitExit(pid_, 5s) < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& socket() const { return socket_; }

private:
    std::string socket_;
    pid_t pid_ = 0;
};

TEST_F(Desktop, WaylandWithoutX11RunsWithoutTheTitleBarAndCloses)
{
    Weston weston;
    setenv("WAYLAND_DISPLAY", weston.socket().c_str(), 1);
    unsetenv("DISPLAY");
    // Qt's Wayland plugin leaks at exit; a sanitizer build would report it.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    Program clock("wayland");
    clock.start();
    // Several ticks, with the title-bar display on by default.
    EXPECT_FALSE(WaitFor([&] { return !Running(clock.pid()); }, 2500ms)) << clock.output();
    kill(clock.pid(), SIGTERM);
    EXPECT_EQ(clock.waitExit(), 0);
    EXPECT_TRUE(clock.savedAlarms());
    // Qt may say what it likes; the clock has nothing to complain of.
    EXPECT_EQ(clock.output().find("horavox:"), std::string::npos) << clock.output();
}

TEST_F(Desktop, XWaylandUsesX11AndSaysOnceWhatItCannotReach)
{
    Weston weston;
    setenv("WAYLAND_DISPLAY", weston.socket().c_str(), 1);
    Program clock("xwayland");
    clock.start();
    ASSERT_TRUE(clock.shown()) << "no X11 window: " << clock.output();
    kill(clock.pid(), SIGTERM);
    EXPECT_EQ(clock.waitExit(), 0);
    const std::string output = clock.output();
    const std::string note = "horavox: running through XWayland; the title-bar display cannot write the titles "
                             "of native Wayland windows\n";
    const std::size_t first = output.find(note);
    EXPECT_NE(first, std::string::npos) << output;
    EXPECT_EQ(output.find(note, first + 1), std::string::npos) << "said more than once: " << output;
}

} // namespace
