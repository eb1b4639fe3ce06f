// SPDX-License-Identifier: GPL-3.0-or-later
// One clock at a time: the lock file, the channel beside it, and bringing the running clock up.
#pragma once

#include <string>
#include <vector>

// Why CheckSingleInstance turned a start away.
enum class Refusal {
    ClockBroughtUp, // another clock runs, and its window was restored or raised
    ClockNotFound, // another clock runs, but no window of it was found
    NoLock, // no lock file could be had (said in the error box)
};

// True when no other instance of the program runs; this one then holds the lock
// that tells later starts so until the process ends. Otherwise beeps, restores
// or raises the running instance's window titled title (of any class when
// className is null) and returns false: the caller ends once the beep has
// played, with exit code 0 when the clock was brought up. When no lock file
// can be opened at all it says so and returns false too, rather than risk a
// second clock. refusal, when given, tells which.
bool CheckSingleInstance(const char* className, const char* title, Refusal* refusal = nullptr);

// Where the lock file is tried, in order: $XDG_RUNTIME_DIR, then the settings
// folder.
std::vector<std::string> InstanceLockPaths();

// Where a running clock listens for requests that do not come by the session
// bus: beside each lock path, in the same order.
std::vector<std::string> InstanceChannelPaths();
// The one beside the lock this instance holds; empty when it holds none.
std::string HeldChannelPath();

// Gives the lock up before the process ends, so a new start can take it.
void ReleaseSingleInstance();
