// SPDX-License-Identifier: GPL-3.0-or-later
// Processes started without a shell, run and waited for, and what a running process is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Starts words[0] with the rest as its arguments, without a shell, detached:
// in a session of its own, standard input from /dev/null, not a child of
// ours (so it outlives us and never stays a zombie). words[0] is a path; a
// bare name is taken in the current folder, never searched for. The result is
// the process id, or an error code below 32: 2 file not found, 5 access
// denied, 8 out of memory, 11 not a program. It gets no open file of ours but
// standard output and error.
std::uint32_t StartDetached(const std::vector<std::string>& words);

// The error code of a command line that cannot be split into words.
constexpr std::uint32_t UnbalancedQuote = 14;

// The reason an error code of StartDetached (or UnbalancedQuote) stands for.
std::string StartErrorText(std::uint32_t code);

// The program's path found through PATH, or empty.
std::string FindInPath(const std::string& name);

// Runs words[0] (searched through PATH) with the rest as arguments, standard
// input from /dev/null and no other file of ours but standard output and
// error, and waits for it to end. False when it could not start.
bool RunAndWait(const std::vector<std::string>& words);

// True while the process is there and has not ended: one that has ended but
// waits to be reaped (a zombie) runs no longer.
bool ProcessRuns(std::uint32_t process);

// When the process started, in seconds since the epoch (to within a second:
// the system gives its boot time in whole seconds); none when it is not there
// or has ended and waits to be reaped.
std::optional<double> ProcessStartTime(std::uint32_t process);

// True when the running process's executable is file, or its interpreter runs
// file as a script (the kernel puts the script's path right after the
// interpreter and its one optional argument).
bool ProcessRunsFile(std::uint32_t process, const std::string& file);

// A write to a pipe nobody reads any more fails with EPIPE instead of ending
// this process. A program a library starts still gets the signal's default
// (as StartDetached and RunAndWait give it anyway).
void IgnoreBrokenPipes();

// Replaces this process with a new start of the same program file with these
// arguments, none of our open files carried over; returns only when that fails.
void ExecuteAgain(const std::vector<std::string>& arguments);

} // namespace platform
