// SPDX-License-Identifier: GPL-3.0-or-later
// Alarms going off in the real program on a real X server (scripts/with-x11),
// its wall clock set through libfaketime, its sound captured through an ALSA
// file device, driven and watched from outside with xdotool and xprop.
#include "AlsaTestDevices.h"
#include "E2eSupport.h"
#include "alarms/AlarmRecord.h"
#include "platform/DateTime.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The windows whose title is exactly title.
std::vector<std::string> WindowsTitled(const std::string& title)
{
    std::vector<std::string> found;
    for (const std::string& id : Lines(Shell("xdotool search --name '" + title + "'"))) {
        if (Shell("xdotool getwindowname " + id) == title)
            found.push_back(id);
    }
    return found;
}

bool HasState(const std::string& window, const char* state)
{
    return Shell("xprop -id " + window + " _NET_WM_STATE").find(state) != std::string::npos;
}

// A Daily alarm from start to stop ("hh:mm").
TAlarmRecord Daily(
    const std::string& text, int hour, int minute, int stopHour, int stopMinute, const std::string& wav = "NONE")
{
    TAlarmRecord r;
    r.Kind = KindDaily;
    r.Active = true;
    r.AlarmText = text;
    r.AlarmWav = wav;
    r.STime = platform::EncodeTime(hour, minute, 0, 0);
    r.CTime = platform::EncodeTime(stopHour, stopMinute, 0, 0);
    return r;
}

// A copy of the program in a folder of its own with these alarms, started at a
// held wall-clock time (or with a FAKETIME of its own); Qt's timers run in real
// time unless that FAKETIME speeds them up.
class AlarmClock {
public:
    AlarmClock(const std::string& name, const std::vector<TAlarmRecord>& alarms)
        : program_(name)
    {
        std::ofstream file(folder() / "Alarm.REc", std::ios::binary);
        for (const TAlarmRecord& alarm : alarms) {
            const AlarmRecordBytes bytes = EncodeAlarmRecord(alarm);
            file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        const fs::path ini = fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini";
        fs::create_directories(ini.parent_path());
        std::ofstream(ini) << "[Voice]\nPlay Voice=False\nHowOften=60\nPlay Wave=False\nBeforeAfter=1\n"
                              "[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n";
    }

    // Holds the program's wall clock at "yyyy-mm-dd hh:mm:ss", and tells it
    // of the move.
    void hold(const std::string& moment)
    {
        e2e::HoldClock(timestampFile(), moment);
        logind_.resumed();
    }

    // extra: NAME=VALUE entries that replace those of the environment;
    // output: where standard output and error go, when given.
    void start(std::vector<std::string> extra = {}, const std::string& output = {})
    {
        if (!fs::exists(timestampFile()))
            hold("1995-11-15 08:59:58");
        const std::vector<std::string> fakeTime = e2e::FakeTimeEnvironment(timestampFile());
        extra.insert(extra.end(), fakeTime.begin(), fakeTime.end());
        extra.push_back(logind_.environment());
        ASSERT_GT(program_.start(extra, {}, output), 0);
    }

    // The clock's main window, once it shows.
    std::string window() const { return program_.window(); }

    // Closes it the normal way; its exit code, or -1 when it did not end.
    int terminate()
    {
        kill(program_.pid(), SIGTERM);
        return program_.waitExit();
    }

    pid_t pid() { return program_.pid(); }
    const fs::path& folder() const { return program_.folder(); }
    std::uintmax_t soundBytes() const { return program_.soundBytes(); }
    fs::path timestampFile() const { return folder() / "now.txt"; }

private:
    e2e::Program program_;
    e2e::StandInLogind logind_;
};

// The samples of a voice or chime file (a plain 44-byte RIFF header, 8 or 16
// bits, mono; chunks after the data are no sound) as the player gives them to the device at full volume.
std::vector<std::int16_t> WaveSamples(const std::string& name)
{
    const std::string bytes = ReadFile(fs::path(HORAVOX_SOURCE_DIR) / "resources/voice" / (name + ".wav"));
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes.at(i)); };
    const std::size_t end = 44 + (byte(40) | byte(41) << 8 | byte(42) << 16 | static_cast<std::size_t>(byte(43)) << 24);
    std::vector<std::int16_t> samples;
    if (byte(34) == 8) {
        for (std::size_t i = 44; i < end; ++i)
            samples.push_back(static_cast<std::int16_t>((byte(i) - 128) * 256));
    } else {
        for (std::size_t i = 44; i + 1 < end; i += 2)
            samples.push_back(static_cast<std::int16_t>(byte(i) | byte(i + 1) << 8));
    }
    return samples;
}

// What reached the sound device from byte from on.
std::vector<std::int16_t> Captured(const fs::path& folder, std::uintmax_t from)
{
    const std::string bytes = ReadFile(folder / "sound.raw");
    std::vector<std::int16_t> samples(bytes.size() > from ? (bytes.size() - from) / 2 : 0);
    std::memcpy(samples.data(), bytes.data() + from, samples.size() * 2);
    return samples;
}

bool Holds(const std::vector<std::int16_t>& heard, const std::vector<std::int16_t>& sound)
{
    return !sound.empty() && std::search(heard.begin(), heard.end(), sound.begin(), sound.end()) != heard.end();
}

class AlarmsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Shell("xdotool getdisplaygeometry").empty()) << "needs an X display (scripts/with-x11)";
        ASSERT_TRUE(fs::exists(e2e::FakeTimeLibrary)) << "needs the faketime package";
    }
};

TEST_F(AlarmsEndToEnd, AProgramStartsAtItsMinuteAndItsWindowClosesAtTheStopMinute)
{
    AlarmClock clock("program-alarm", {Daily("/usr/bin/xmessage -name alarmprog 'program alarm'", 9, 0, 9, 1)});
    clock.start();
    ASSERT_FALSE(clock.window().empty());
    EXPECT_TRUE(WindowsTitled("alarmprog").empty()) << "started before its minute";

    clock.hold("1995-11-15 09:00:00");
    std::vector<std::string> windows;
    ASSERT_TRUE(WaitFor([&] { return !(windows = WindowsTitled("alarmprog")).empty(); }, 5s));
    EXPECT_FALSE(HasState(windows.front(), "_NET_WM_STATE_HIDDEN"));

    clock.hold("1995-11-15 09:01:00");
    EXPECT_TRUE(WaitFor([&] { return WindowsTitled("alarmprog").empty(); }, 5s)) << "not closed at the stop minute";
    EXPECT_EQ(clock.terminate(), 0);
}

TEST_F(AlarmsEndToEnd, AMinimisedStartDoesNotTakeTheActiveWindow)
{
    TAlarmRecord alarm = Daily("/usr/bin/xmessage -name quietstart 'started minimised'", 9, 0, 12, 0);
    alarm.StartMin = true;
    AlarmClock clock("minimised-alarm", {alarm});
    clock.start();
    const std::string main = clock.window();
    ASSERT_FALSE(main.empty());
    Shell("xdotool windowactivate --sync " + main);
    ASSERT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow") == main; }, 3s));

    clock.hold("1995-11-15 09:00:00");
    std::vector<std::string> windows;
    ASSERT_TRUE(WaitFor([&] { return !(windows = WindowsTitled("quietstart")).empty(); }, 5s));
    EXPECT_TRUE(WaitFor([&] { return HasState(windows.front(), "_NET_WM_STATE_HIDDEN"); }, 3s));
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(HasState(windows.front(), "_NET_WM_STATE_HIDDEN"));
    EXPECT_EQ(Shell("xdotool getactivewindow"), main);
    EXPECT_EQ(clock.terminate(), 0);
    // Ended by the process id its alarm record keeps, as the clock's stop
    // would: other tests on this machine run xmessage too.
    const std::string saved = ReadFile(clock.folder() / "Alarm.REc");
    ASSERT_GE(saved.size(), AlarmRecordSize);
    const std::uint32_t started
        = DecodeAlarmRecord(std::span<const std::uint8_t, AlarmRecordSize>(
                                reinterpret_cast<const std::uint8_t*>(saved.data()), AlarmRecordSize))
              .LaunchedProcess();
    ASSERT_GT(started, 31u);
    EXPECT_EQ(kill(static_cast<pid_t>(started), SIGTERM), 0);
}

// The user works in another program: the message window still comes in
// front and takes the focus, whatever the window manager's focus rules.
TEST_F(AlarmsEndToEnd, AMessageWindowTakesTheFrontFromAnotherProgram)
{
    AlarmClock clock("front-alarm", {Daily("Leave for the train", 9, 0, 12, 0)});
    clock.start();
    ASSERT_FALSE(clock.window().empty());
    const pid_t other = testing_support::Spawn({"/usr/bin/xmessage", "-name", "userswork", "the user's work"});
    std::vector<std::string> work;
    ASSERT_TRUE(WaitFor([&] { return !(work = WindowsTitled("userswork")).empty(); }, 5s));
    Shell("xdotool windowactivate --sync " + work.front());
    ASSERT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow") == work.front(); }, 3s));

    clock.hold("1995-11-15 09:00:00");
    std::vector<std::string> windows;
    ASSERT_TRUE(WaitFor([&] { return (windows = WindowsTitled("Message Alarm!")).size() == 1; }, 5s));
    EXPECT_TRUE(WaitFor([&] { return Shell("xdotool getactivewindow") == windows.front(); }, 3s))
        << "active: " << Shell("xdotool getactivewindow") << ", the message window " << windows.front();
    kill(other, SIGTERM);
    EXPECT_EQ(clock.terminate(), 0);
}

// A Wayland compositor gives a program's new window the keyboard only as it
// decides: the message window must still end up mapped and active. weston
// with its X11 backend, nested in this test's X server, has a seat.
TEST_F(AlarmsEndToEnd, UnderWaylandTheMessageWindowIsMappedAndActive)
{
    if (!fs::exists("/usr/bin/weston"))
        GTEST_SKIP() << "weston is not installed (package weston): the Wayland front is not measured";
    ASSERT_TRUE(fs::exists("/usr/libexec/at-spi-bus-launcher")) << "needs at-spi2-core";
    const e2e::AccessibilityBus bus;
    const std::string socket = "horavox-test-" + std::to_string(getpid());
    const fs::path runtime = std::getenv("XDG_RUNTIME_DIR");
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    AlarmClock clock("wayland-front", {Daily("Leave for the train", 9, 0, 12, 0)});
    pid_t weston = testing_support::Spawn({"/usr/bin/weston", "--backend=x11-backend.so", "--socket=" + socket,
                                              "--width=640", "--height=480", "--idle-time=0"},
        (clock.folder() / "weston.log").string());
    ASSERT_GT(weston, 0);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(runtime / socket); }, 10s)) << ReadFile(clock.folder() / "weston.log");

    // DISPLAY is set too: with the title-bar options off the clock is a
    // native Wayland client.
    clock.start({"WAYLAND_DISPLAY=" + socket, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
    ASSERT_TRUE(WaitFor([&] { return !e2e::ScreenReaderView(clock.pid()).empty(); }, 10s));
    std::string active;
    EXPECT_TRUE(WaitFor([&] { return (active = e2e::ActiveAccessibleWindows(clock.pid())) == "Horavox"; }, 5s))
        << "the main window first, active: " << active;
    clock.hold("1995-11-15 09:00:00");
    EXPECT_TRUE(WaitFor(
        [&] {
            return (active = e2e::ActiveAccessibleWindows(clock.pid())).find("Message Alarm!") != std::string::npos;
        },
        10s))
        << "active: " << active;
    EXPECT_TRUE(WindowsTitled("Message Alarm!").empty()) << "a Wayland window, not one of the X server's";
    EXPECT_EQ(clock.terminate(), 0);
    kill(weston, SIGTERM);
    testing_support::WaitExit(weston);
}

TEST_F(AlarmsEndToEnd, TwoMessageWindowsInOneMinuteAndTheSoundAMinuteLater)
{
    const std::string chime = std::string(HORAVOX_SOURCE_DIR) + "/resources/voice/CHIME.wav";
    AlarmClock clock(
        "message-alarms", {Daily("Take the cake out", 9, 0, 12, 0, chime), Daily("Call Anna", 9, 0, 12, 0, chime)});
    // Ten times faster, so the windows' minute of 60 ticks takes six seconds.
    // Started a faked minute early, so even a slow start sees 09:00 come.
    clock.start({"FAKETIME=@1995-11-15 08:59:00 x10", "FAKETIME_TIMESTAMP_FILE=", "FAKETIME_DONT_FAKE_MONOTONIC=0"});
    const std::string main = clock.window();
    ASSERT_FALSE(main.empty());
    Shell("xdotool windowminimize " + main);

    std::vector<std::string> windows;
    ASSERT_TRUE(WaitFor([&] { return (windows = WindowsTitled("Message Alarm!")).size() == 2; }, 12s))
        << windows.size() << " message windows";
    const auto startOfSound = std::chrono::steady_clock::now();
    for (const std::string& window : windows) {
        EXPECT_TRUE(HasState(window, "_NET_WM_STATE_ABOVE"));
        EXPECT_FALSE(HasState(window, "_NET_WM_STATE_HIDDEN")) << "hidden with the minimised main window";
    }
    ASSERT_TRUE(WaitFor([&] { return clock.soundBytes() > 0; }, 3s)) << "no sound with the windows";
    // The first five ticks are over after half a second; the next request
    // comes sixty ticks after the first.
    std::this_thread::sleep_until(startOfSound + 2s);
    const std::uintmax_t firstMinute = clock.soundBytes();
    std::this_thread::sleep_until(startOfSound + 4500ms);
    EXPECT_EQ(clock.soundBytes(), firstMinute) << "sound between the minutes";
    EXPECT_TRUE(WaitFor([&] { return clock.soundBytes() > firstMinute; }, 6s)) << "no sound a minute later";

    Shell("xdotool windowactivate --sync " + windows.front() + " key Return");
    EXPECT_TRUE(WaitFor([&] { return WindowsTitled("Message Alarm!").size() == 1; }, 3s))
        << "OK closes its own window only";
    EXPECT_EQ(clock.terminate(), 0);
}

// Quiet hours over the current minute: its spoken time is not heard while the
// message alarm of that minute still sounds; at To the clock speaks again.
TEST_F(AlarmsEndToEnd, QuietHoursSilenceTheSpokenMinuteButNotAMessageAlarm)
{
    AlarmClock clock("quiet-hours",
        {Daily("Stand up", 9, 0, 12, 0, std::string(HORAVOX_SOURCE_DIR) + "/resources/voice/CHIME.wav")});
    std::ofstream(fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini")
        << "[Voice]\nPlay Voice=True\nHowOften=1\nQuiet Hours=True\nQuiet From=9:00 AM\nQuiet To=09:01\n"
           "[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n";
    const auto nine = WaveSamples("WAVEFILE_9");
    clock.start();
    ASSERT_FALSE(clock.window().empty());
    // 8:59 is spoken: eight fifty-nine.
    ASSERT_TRUE(WaitFor([&] { return Holds(Captured(clock.folder(), 0), nine); }, 5s)) << "8:59 not spoken";
    const std::uintmax_t before = clock.soundBytes();

    clock.hold("1995-11-15 09:00:00");
    ASSERT_TRUE(WaitFor([&] { return WindowsTitled("Message Alarm!").size() == 1; }, 5s));
    const auto chime = WaveSamples("CHIME");
    const std::vector<std::int16_t> chimeStart(chime.begin(), chime.begin() + 2000);
    ASSERT_TRUE(WaitFor([&] { return Holds(Captured(clock.folder(), before), chimeStart); }, 5s))
        << "the message alarm did not sound";
    // The minute's words would have been queued before the window's sound.
    const auto quiet = Captured(clock.folder(), before);
    EXPECT_FALSE(Holds(quiet, nine)) << "9:00 spoken in quiet hours";
    EXPECT_FALSE(Holds(quiet, WaveSamples("WAVEFILE_OCLOCK"))) << "9:00 spoken in quiet hours";

    const std::uintmax_t quietEnd = clock.soundBytes();
    clock.hold("1995-11-15 09:01:00");
    EXPECT_TRUE(WaitFor([&] { return Holds(Captured(clock.folder(), quietEnd), nine); }, 5s)) << "9:01 not spoken";
    EXPECT_EQ(clock.terminate(), 0);
}

TEST_F(AlarmsEndToEnd, AScreenReaderReadsTheMessage)
{
    ASSERT_TRUE(fs::exists("/usr/libexec/at-spi-bus-launcher")) << "needs at-spi2-core";
    const e2e::AccessibilityBus bus;
    AlarmClock clock("message-read", {Daily("Take the cake out", 9, 0, 12, 0)});
    clock.start({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
    ASSERT_FALSE(clock.window().empty());
    clock.hold("1995-11-15 09:00:00");
    ASSERT_TRUE(WaitFor([&] { return WindowsTitled("Message Alarm!").size() == 1; }, 5s));
    std::string view;
    EXPECT_TRUE(WaitFor(
        [&] {
            view = e2e::ScreenReaderView(clock.pid());
            return view.find("|Message Alarm!|") != std::string::npos;
        },
        10s))
        << view;
    EXPECT_NE(view.find("text|Take the cake out|Take the cake out\n"), std::string::npos) << view;
    EXPECT_NE(view.find("push button|OK|"), std::string::npos) << view;
    EXPECT_EQ(clock.terminate(), 0);
}

// A message alarm without a sound of its own, Speak Messages on by default:
// the words on a real speech-dispatcher, heard on its sound server, and
// nothing on the clock's own device.
TEST_F(AlarmsEndToEnd, AMessageAlarmWithoutASoundIsSaidInTheSystemVoice)
{
    ASSERT_TRUE(fs::exists("/usr/bin/speech-dispatcher")) << "needs speech-dispatcher and speech-dispatcher-espeak-ng";
    const fs::path pulseFolder = testing_support::NewFolder("speech-pulse");
    const sound_test::PulseServer pulse {pulseFolder.string()};
    ASSERT_TRUE(pulse.running()) << pulse.log();
    const fs::path speechFolder = testing_support::NewFolder("speech-server");
    // Ended with the test, however it ends.
    struct Server {
        pid_t pid;
        ~Server()
        {
            kill(pid, SIGTERM);
            if (testing_support::WaitExit(pid, 5s) == -1) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    } server {testing_support::Spawn({"/usr/bin/speech-dispatcher", "--run-single", "--timeout", "0"},
        (speechFolder / "speech-dispatcher.log").string(),
        {"PULSE_SERVER=" + pulse.address(), "XDG_RUNTIME_DIR=" + speechFolder.string()})};
    ASSERT_GT(server.pid, 0);
    const fs::path socket = speechFolder / "speech-dispatcher" / "speechd.sock";
    ASSERT_TRUE(WaitFor([&] { return fs::exists(socket); }, 10s)) << "speech-dispatcher did not start";

    AlarmClock clock("message-spoken", {Daily("Call mum", 9, 0, 12, 0)});
    clock.start({"SPEECHD_ADDRESS=unix_socket:" + socket.string()});
    ASSERT_FALSE(clock.window().empty());
    clock.hold("1995-11-15 09:00:00");
    ASSERT_TRUE(WaitFor([&] { return WindowsTitled("Message Alarm!").size() == 1; }, 5s));
    const auto opened = std::chrono::steady_clock::now();
    // "Alarm. Call mum" lasts more than half a second in any voice.
    constexpr int Rate = sound_test::PulseServer::RecordRate;
    const auto loud = [](const std::vector<std::int16_t>& samples, std::size_t from) {
        return static_cast<std::size_t>(std::count_if(samples.begin() + static_cast<std::ptrdiff_t>(from),
            samples.end(), [](std::int16_t s) { return std::abs(s) > 1000; }));
    };
    std::size_t heard = 0;
    EXPECT_TRUE(WaitFor(
        [&] {
            const auto recording = pulse.recording();
            heard = loud(recording.samples, recording.sampleAt(opened - 1s));
            return heard > Rate / 4;
        },
        10s))
        << "the system voice said nothing: " << heard << " loud samples";
    EXPECT_EQ(clock.soundBytes(), 0u) << "the clock's own device sounded too";
    EXPECT_EQ(clock.terminate(), 0);
}

// Without a system voice the desktop's alarm sound plays instead; with
// Speak Messages off, the same alarm is silent.
TEST_F(AlarmsEndToEnd, WithoutAVoiceTheDesktopsAlarmSoundAndOffSilent)
{
    for (const bool speak : {true, false}) {
        SCOPED_TRACE(speak);
        AlarmClock clock(speak ? "message-fallback" : "message-silent", {Daily("Call mum", 9, 0, 12, 0)});
        std::ofstream(fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini")
            << "[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n"
            << (speak ? "" : "Speak Messages=False\n");
        clock.start();
        ASSERT_FALSE(clock.window().empty());
        clock.hold("1995-11-15 09:00:00");
        ASSERT_TRUE(WaitFor([&] { return WindowsTitled("Message Alarm!").size() == 1; }, 5s));
        if (speak) {
            EXPECT_TRUE(WaitFor([&] { return clock.soundBytes() > 0; }, 5s)) << "no sound instead of the voice";
        } else {
            std::this_thread::sleep_for(3s);
            EXPECT_EQ(clock.soundBytes(), 0u) << "a sound with Speak Messages off";
        }
        EXPECT_EQ(clock.terminate(), 0);
    }
}

TEST_F(AlarmsEndToEnd, ACommandAlarmsChangesAreInTheSettingsFileAfterTheClose)
{
    // The message of the same minute comes later in the scan: once its window
    // shows, the command has been carried out.
    AlarmClock clock("command-alarm", {Daily("cmd playwave 10min after", 9, 0, 12, 0), Daily("Fired", 9, 0, 12, 0)});
    clock.start();
    ASSERT_FALSE(clock.window().empty());
    clock.hold("1995-11-15 09:00:00");
    ASSERT_TRUE(WaitFor([&] { return WindowsTitled("Message Alarm!").size() == 1; }, 5s));
    EXPECT_EQ(clock.terminate(), 0);
    const std::string ini = ReadFile(fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini");
    EXPECT_NE(ini.find("Play Wave=True"), std::string::npos) << ini;
    EXPECT_NE(ini.find("HowOften=10"), std::string::npos) << ini;
    EXPECT_NE(ini.find("BeforeAfter=2"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Play Voice=False"), std::string::npos) << ini;
}

TEST_F(AlarmsEndToEnd, AConsoleProgramRunsWhileTheClockIsClosedAndTheClockComesBack)
{
    AlarmClock clock("console-alarm", {Daily("DOS /opt/backup/run --all 'two words'", 9, 0, 12, 0)});
    const fs::path bin = clock.folder() / "bin";
    const fs::path report = clock.folder() / "report.txt";
    const std::string lock = testing_support::TemporaryHome() + "/runtime/horavox.lock";
    fs::create_directories(bin);
    // The stand-in terminal notes its words and what it finds, and moves the
    // clock on, so the alarm is not due again when the clock comes back.
    std::ofstream(bin / "x-terminal-emulator")
        << "#!/bin/sh\n"
           "{ for a in \"$@\"; do echo \"[$a]\"; done\n"
           "  flock -n "
        << lock
        << " true && echo lock free\n"
           "  [ $(stat -c %s "
        << (clock.folder() / "Alarm.REc").string()
        << ") = 13050 ] && echo alarms written\n"
           "  grep -q 'HowOften=60' "
        << testing_support::TemporaryHome()
        << "/config/Horavox.ini && echo settings written\n"
           "  xdotool search --onlyvisible --name '^Horavox$' >/dev/null || echo no clock window\n"
           "} > "
        << report.string()
        << ".part\n"
           "mv "
        << report.string() << ".part " << report.string()
        << "\n"
           "printf '1995-11-15 09:05:00\\n' > "
        << clock.timestampFile().string() << "\n";
    fs::permissions(bin / "x-terminal-emulator", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    clock.start({"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin")});
    ASSERT_FALSE(clock.window().empty());

    clock.hold("1995-11-15 09:00:00");
    ASSERT_TRUE(WaitFor([&] { return fs::exists(report); }, 8s)) << "the terminal did not run";
    EXPECT_EQ(ReadFile(report),
        "[-e]\n[/opt/backup/run]\n[--all]\n[two words]\n"
        "lock free\nalarms written\nsettings written\nno clock window\n");
    // The terminal saw no clock window; now there is one again.
    ASSERT_FALSE(clock.window().empty()) << "the clock did not come back";
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(WindowsTitled("Horavox").size(), 1u);
    EXPECT_EQ(clock.terminate(), 0);
}

TEST_F(AlarmsEndToEnd, ADiagnosticIntoAPipeNobodyReadsLeavesTheClockRunning)
{
    const fs::path folder = fs::path(testing_support::TemporaryHome()) / "broken-pipe-files";
    fs::create_directories(folder);
    // A file that is there but cannot run: the alarm reports it on standard error.
    const fs::path notRunnable = folder / "not-runnable.sh";
    std::ofstream(notRunnable) << "#!/bin/sh\n";
    fs::permissions(notRunnable, fs::perms::owner_read | fs::perms::owner_write);
    // The second alarm of the minute tells that the first has acted.
    const fs::path marker = folder / "fired";
    AlarmClock clock("broken-pipe",
        {Daily(notRunnable.string(), 9, 0, 12, 0), Daily("/usr/bin/touch " + marker.string(), 9, 0, 12, 0)});
    const fs::path fifo = clock.folder() / "output";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    // Without a bus: a D-Bus connection would ignore the signal for us.
    clock.start({"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"}, fifo.string());
    const std::string stderrFile = "/proc/" + std::to_string(clock.pid()) + "/fd/2";
    ASSERT_TRUE(WaitFor(
        [&] {
            std::error_code error;
            return fs::read_symlink(stderrFile, error) == fifo;
        },
        5s));
    // The reader goes, as a pipeline's reader or a restarted logger does.
    close(reader);
    ASSERT_FALSE(clock.window().empty());

    clock.hold("1995-11-15 09:00:00");
    const fs::path record = clock.folder() / "Alarm.REc";
    ASSERT_TRUE(WaitFor([&] { return fs::exists(marker); }, 8s)) << "the alarms did not fire";
    std::this_thread::sleep_for(500ms);
    int status = 0;
    ASSERT_EQ(waitpid(clock.pid(), &status, WNOHANG), 0)
        << "the clock ended" << (WIFSIGNALED(status) ? " by signal " + std::to_string(WTERMSIG(status)) : "");
    EXPECT_EQ(clock.terminate(), 0);
    const std::string alarms = ReadFile(record);
    ASSERT_EQ(alarms.size(), 50u * 261u);
    EXPECT_EQ(alarms[259], 5) << "the start failed with access denied";
}

TEST_F(AlarmsEndToEnd, AConsoleProgramCycleCarriesNoFileAndNoProcessOver)
{
    AlarmClock clock("console-files", {Daily("DOS /bin/true", 9, 0, 12, 0)});
    // Speaking every minute keeps the sound device, a pipe to a process, open.
    std::ofstream(fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini")
        << "[Voice]\nPlay Voice=True\nHowOften=1\nPlay Wave=False\nBeforeAfter=1\n"
           "[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n";
    const fs::path bin = clock.folder() / "bin";
    fs::create_directories(bin);
    // The stand-in terminal moves the clock on, so the alarm is not due again.
    std::ofstream(bin / "x-terminal-emulator")
        << "#!/bin/sh\nprintf '1995-11-15 09:05:00\\n' > " << clock.timestampFile().string() << ".new\nmv "
        << clock.timestampFile().string() << ".new " << clock.timestampFile().string() << "\n";
    fs::permissions(bin / "x-terminal-emulator", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    clock.start({"PATH=" + bin.string() + ":" + (path ? path : "/usr/bin:/bin")});
    ASSERT_FALSE(clock.window().empty());
    const std::string pid = std::to_string(clock.pid());
    const auto files = [&] {
        std::vector<std::string> open;
        for (const auto& fd : fs::directory_iterator("/proc/" + pid + "/fd")) {
            // One closed since the listing (the sound device's, say) is not open.
            std::error_code gone;
            const fs::path file = fs::read_symlink(fd.path(), gone);
            if (!gone)
                open.push_back(file.string());
        }
        return open;
    };
    const auto children = [&] { return Lines(Shell("pgrep -P " + pid)).size(); };
    ASSERT_TRUE(WaitFor([&] { return clock.soundBytes() > 0; }, 5s)) << "nothing was spoken";
    std::this_thread::sleep_for(1s);
    const std::vector<std::string> before = files();
    const std::size_t childrenBefore = children();

    clock.hold("1995-11-15 09:00:00");
    // Back, and spoken again at its first tick.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(clock.timestampFile()).starts_with("1995-11-15 09:05"); }, 8s));
    const std::uintmax_t spoken = clock.soundBytes();
    ASSERT_FALSE(clock.window().empty()) << "the clock did not come back";
    ASSERT_TRUE(WaitFor([&] { return clock.soundBytes() > spoken; }, 8s)) << "nothing was spoken after the cycle";
    std::this_thread::sleep_for(1s);
    const std::vector<std::string> after = files();
    EXPECT_LE(after.size(), before.size())
        << "before: " << testing::PrintToString(before) << "\nafter: " << testing::PrintToString(after);
    EXPECT_LE(children(), childrenBefore) << "a process of the old clock is left";
    EXPECT_EQ(clock.terminate(), 0);
}

TEST_F(AlarmsEndToEnd, AfterAJumpOfTheClockAMissedAlarmRingsLateOrIsListed)
{
    const fs::path folder = fs::path(testing_support::TemporaryHome()) / "missed-files";
    fs::create_directories(folder);
    const auto marker = [&](const char* name) {
        const fs::path script = folder / (std::string(name) + ".sh");
        std::ofstream(script) << "#!/bin/sh\ntouch " << (folder / name).string() << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    };
    AlarmClock clock("missed", {Daily(marker("late"), 9, 30, 23, 0), Daily(marker("too-late"), 8, 0, 23, 0)});
    std::ofstream(fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini")
        << "[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\nLate Limit=60\n";
    clock.hold("1995-11-15 07:00:00");
    clock.start();
    ASSERT_FALSE(clock.window().empty());
    std::this_thread::sleep_for(1500ms);
    // A suspend, as the clock sees it: three hours gone at once, the same
    // minute of the hour.
    clock.hold("1995-11-15 10:00:10");
    EXPECT_TRUE(WaitFor([&] { return fs::exists(folder / "late"); }, 8s)) << "30 minutes late did not ring";
    EXPECT_TRUE(WaitFor([] { return !WindowsTitled("Missed alarms").empty(); }, 5s)) << "no list of missed alarms";
    EXPECT_FALSE(fs::exists(folder / "too-late")) << "a program started later than the limit";
    EXPECT_EQ(clock.terminate(), 0);
}

} // namespace

// A German clock speaks its minute in German clips, on the 24-hour clock:
// 21:05 is "einundzwanzig Uhr fünf", and no English word is heard.
TEST_F(AlarmsEndToEnd, AGermanClockSpeaksGermanClipsAtAMinute)
{
    AlarmClock clock("german-minute", {});
    std::ofstream(fs::path(testing_support::TemporaryHome()) / "config" / "Horavox.ini")
        << "[Voice]\nPlay Voice=True\nHowOften=1\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n";
    clock.hold("1995-11-15 21:04:58");
    clock.start({"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"});
    ASSERT_FALSE(clock.window().empty());
    const auto uhr = WaveSamples("WAVEFILE_DE_UHR");
    ASSERT_TRUE(WaitFor([&] { return Holds(Captured(clock.folder(), 0), uhr); }, 5s)) << "21:04 not spoken in German";
    const std::uintmax_t before = clock.soundBytes();
    clock.hold("1995-11-15 21:05:00");
    ASSERT_TRUE(WaitFor([&] { return Holds(Captured(clock.folder(), before), WaveSamples("WAVEFILE_DE_5")); }, 5s))
        << "21:05 not spoken";
    // The whole phrase has been played once its last word is heard.
    const auto heard = Captured(clock.folder(), before);
    EXPECT_TRUE(Holds(heard, WaveSamples("WAVEFILE_DE_21")));
    EXPECT_TRUE(Holds(heard, uhr));
    EXPECT_FALSE(Holds(heard, WaveSamples("WAVEFILE_9"))) << "nine, of 9:05 PM in English";
    EXPECT_FALSE(Holds(heard, WaveSamples("WAVEFILE_0"))) << "oh, of 9:05 PM in English";
    EXPECT_EQ(clock.terminate(), 0);
}
