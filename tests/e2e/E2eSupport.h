// SPDX-License-Identifier: GPL-3.0-or-later
// What the end-to-end tests share: the real program started in a folder of its own, its windows.
#pragma once

// What the end-to-end tests share: the real program started in a folder of
// its own, its windows, and the process helpers of the test support.
#include "support/TestTools.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace e2e {

using namespace std::chrono_literals;
using testing_support::Lines;
using testing_support::ReadFile;
using testing_support::Shell;
using testing_support::WaitExit;
using testing_support::WaitFor;

// The visible top-level window of the process titled exactly title (or title
// with the clock's own " - time" suffix), or "".
std::string WindowOf(pid_t pid, const std::string& title, std::chrono::milliseconds limit = 10s);

// The accessibility bus of this display's session, for as long as it lives,
// ready when constructed; its output goes nowhere, so none of its processes
// holds the test's open.
class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

private:
    pid_t pid_ = 0;
};

// The names of the process's windows a screen reader finds active, one a
// line: on Wayland, where no other program can see which window has the
// keyboard.
std::string ActiveAccessibleWindows(pid_t pid);

// What a screen reader sees of the process: a line "role|name|text" for every
// accessible object, indented by its depth.
std::string ScreenReaderView(pid_t pid);
// Presses the push button named name through its accessible action, without
// waiting for the answer (a button that opens a modal dialog answers late).
void PressAccessible(pid_t pid, const std::string& name);
// The accessible action named action ("Toggle") of the push button named name.
void ActOnAccessible(pid_t pid, const std::string& name, const std::string& action);

// The keys a close writes into the settings file.
constexpr int SettingsFileKeys = 44;

constexpr const char* FakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// Environment entries that give the program the wall clock held in
// timestampFile (see HoldClock), read afresh at every look.
std::vector<std::string> FakeTimeEnvironment(const std::filesystem::path& timestampFile);
// Holds that wall clock at moment, "yyyy-mm-dd hh:mm:ss", in one step.
void HoldClock(const std::filesystem::path& timestampFile, const std::string& moment);

// logind on a bus of its own, which a program started with environment()
// takes for the system bus. The tests move the program's wall clock through a
// file the kernel knows nothing of, so no setting of the clock is announced;
// to the program, which sleeps until its next minute, such a move is a
// suspend and a resume, and resumed() announces them as logind does.
class StandInLogind {
public:
    StandInLogind();
    ~StandInLogind();
    StandInLogind(const StandInLogind&) = delete;
    StandInLogind& operator=(const StandInLogind&) = delete;

    std::string environment() const { return "DBUS_SYSTEM_BUS_ADDRESS=" + bus_.address(); }
    void resumed() const;

private:
    testing_support::PrivateBus bus_;
    std::string connection_;
};

// A copy of the program (HORAVOX_BINARY) in a program folder of its own under
// the temporary home, its sound appended to sound.raw there through an ALSA
// file device, without a system voice unless the test gives SPEECHD_ADDRESS.
// Killed at the end if it still runs.
class Program {
public:
    explicit Program(const std::string& name);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts the copy with NAME=VALUE entries of environment replacing those
    // of this process, these options, and its standard output and error into
    // output when given; pid() stays the first start's. This start's id.
    pid_t start(std::vector<std::string> environment = {}, const std::vector<std::string>& options = {},
        const std::string& output = {});
    pid_t& pid() { return pid_; }
    pid_t pid() const { return pid_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::uintmax_t soundBytes() const;
    // The first start's window titled exactly title, once it shows.
    std::string window(const std::string& title = "Horavox") const { return WindowOf(pid_, title); }
    int waitExit(std::chrono::milliseconds limit = 15s) { return WaitExit(pid_, limit); }

private:
    std::filesystem::path folder_;
    pid_t pid_ = 0;
};

} // namespace e2e

// The helpers every end-to-end test calls by their short names.
using e2e::Lines;
using e2e::ReadFile;
using e2e::Shell;
using e2e::WaitFor;
