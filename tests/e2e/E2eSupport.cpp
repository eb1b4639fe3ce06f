// SPDX-License-Identifier: GPL-3.0-or-later
// What the end-to-end tests share: the real program started in a folder of its own, its windows.
#include "E2eSupport.h"
#include "platform/Files.h"

#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <sys/wait.h>

namespace e2e {

std::vector<std::string> FakeTimeEnvironment(const std::filesystem::path& timestampFile)
{
    // A sanitised build lets the preloaded library come before its runtime.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // The caller's own ASAN_OPTIONS come first, because the last setting of an option wins; when
    // unset, the value is just ":verify_asan_link_order=0". The monotonic clock stays real, so
    // timers and timeouts still run at their normal pace while the wall clock is held.
    return {std::string("LD_PRELOAD=") + FakeTimeLibrary, "FAKETIME_TIMESTAMP_FILE=" + timestampFile.string(),
        "FAKETIME_NO_CACHE=1", "FAKETIME_DONT_FAKE_MONOTONIC=1",
        "ASAN_OPTIONS=" + std::string(asan ? asan : "") + ":verify_asan_link_order=0"};
}

void HoldClock(const std::filesystem::path& timestampFile, const std::string& moment)
{
    // Written beside the target and renamed over it, so a program reading at that moment gets the
    // old moment or the new one, not a half-written line. The temporary stream is closed at the
    // end of its statement, before the rename.
    const std::string next = timestampFile.string() + ".new";
    std::ofstream(next) << moment << '\n';
    std::filesystem::rename(next, timestampFile);
}

std::string WindowOf(pid_t pid, const std::string& title, std::chrono::milliseconds limit)
{
    std::string found;
    WaitFor(
        [&] {
            // xdotool takes the title as a pattern that may match anywhere in a name, so the
            // results are compared again below: for "Horavox" it also finds "Horavox is starting",
            // which is rejected, while "Horavox - 10:30 AM" passes. If several windows pass, the
            // last one listed is returned.
            for (const std::string& id :
                Lines(Shell("xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name '" + title + "'"))) {
                // An active window of the clock carries the time after its title.
                const std::string name = Shell("xdotool getwindowname " + id);
                if (name == title || name.starts_with(title + " - "))
                    found = id;
            }
            return !found.empty();
        },
        limit);
    return found;
}

AccessibilityBus::AccessibilityBus()
    : pid_(testing_support::Spawn({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, "/dev/null"))
{
    // Asked without starting it: a program started before the bus has its
    // name would run without accessibility.
    WaitFor(
        [] {
            return Shell("dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                         "org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null")
                       .find("true")
                != std::string::npos;
        },
        10s);
}

AccessibilityBus::~AccessibilityBus()
{
    if (pid_ > 0) {
        // Reached only with a positive id, since kill() with 0 would signal the test's own process
        // group.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

namespace {

std::string Atspi(const std::string& arguments)
{
    // The time limit keeps a script stuck on an unresponsive program from holding the test. The
    // arguments pass through a shell, so callers put names in single quotes: "Start timer" stays
    // one argument, but a name must not contain an apostrophe.
    return Shell(std::string("timeout 20 /usr/bin/python3 ") + HORAVOX_SOURCE_DIR + "/tests/e2e/atspi.py " + arguments);
}

} // namespace

std::string ScreenReaderView(pid_t pid)
{
    return Atspi("tree " + std::to_string(pid));
}

std::string ActiveAccessibleWindows(pid_t pid)
{
    return Atspi("active " + std::to_string(pid));
}

void PressAccessible(pid_t pid, const std::string& name)
{
    Atspi("press " + std::to_string(pid) + " '" + name + "'");
}

void ActOnAccessible(pid_t pid, const std::string& name, const std::string& action)
{
    Atspi("act " + std::to_string(pid) + " '" + name + "' '" + action + "'");
}

StandInLogind::StandInLogind()
{
    // Qt's bus connections want an application object.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "e2e";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    static int made = 0;
    connection_ = "stand-in logind " + std::to_string(++made);
    QDBusConnection bus
        = QDBusConnection::connectToBus(QString::fromStdString(bus_.address()), QString::fromStdString(connection_));
    EXPECT_TRUE(bus.registerService("org.freedesktop.login1")) << "no bus for a stand-in logind";
}

StandInLogind::~StandInLogind()
{
    // Runs before bus_ is destroyed, so the connection goes while its bus is still there.
    QDBusConnection::disconnectFromBus(QString::fromStdString(connection_));
}

void StandInLogind::resumed() const
{
    const QDBusConnection bus = QDBusConnection(QString::fromStdString(connection_));
    // Order matters: true announces the suspend, false the resume that follows it.
    for (const bool sleeping : {true, false})
        testing_support::AnnounceSleep(bus, sleeping);
}

Program::Program(const std::string& name)
    : folder_(testing_support::NewFolder(name))
{
    // copy_file keeps the permissions, so the copy can be executed, and throws if the folder
    // already holds one.
    std::filesystem::copy_file(HORAVOX_BINARY, folder_ / "horavox");
    // A copy that keeps its files beside it, where the tests look for them.
    std::ofstream(folder_ / platform::PortableMarkName) << "";
    // The default device plays into null and pipes the raw samples to cat, whose ">>" lets several
    // starts add to one file.
    std::ofstream(folder_ / "asound.conf") << "pcm.null { type null }\n"
                                              "pcm.!default { type file slave.pcm \"null\" file \"|cat >> "
                                           << (folder_ / "sound.raw").string() << "\" format raw }\n";
}

Program::~Program()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

pid_t Program::start(
    std::vector<std::string> environment, const std::vector<std::string>& options, const std::string& output)
{
    environment.push_back("ALSA_CONFIG_PATH=" + (folder_ / "asound.conf").string());
    // No system voice unless the test gives one: none is started behind its
    // back, and what the clock says instead is heard on the device above.
    const std::string noServer = "unix_socket:" + (folder_ / "no-speech-server").string();
    for (const std::string& entry : {"SPEECHD_ADDRESS=" + noServer, std::string("SPEECHD_CMD=/bin/false")}) {
        // The "=" is kept in the name so that only the same variable counts as given. With a
        // test's own SPEECHD_ADDRESS, only the SPEECHD_CMD entry is added.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        if (std::none_of(
                environment.begin(), environment.end(), [&](const std::string& e) { return e.starts_with(name); }))
            environment.push_back(entry);
    }
    std::vector<std::string> argv {(folder_ / "horavox").string()};
    argv.insert(argv.end(), options.begin(), options.end());
    const pid_t pid = testing_support::Spawn(argv, output, environment);
    // Later processes are the caller's to wait for, as the destructor ends only pid_.
    if (pid_ <= 0)
        pid_ = pid;
    return pid;
}

std::uintmax_t Program::soundBytes() const
{
    std::error_code error;
    const auto size = std::filesystem::file_size(folder_ / "sound.raw", error);
    // On an error file_size returns the largest value, which would pass for sound; a file not
    // there yet counts as 0.
    return error ? 0 : size;
}

} // namespace e2e
