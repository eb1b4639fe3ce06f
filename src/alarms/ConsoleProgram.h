// SPDX-License-Identifier: GPL-3.0-or-later
// A "DOS" alarm's program and parameters, and the terminal command line that runs them.
#pragma once

#include <optional>
#include <string>
#include <vector>

// A "DOS" alarm's program and its parameters.
struct ConsoleProgram {
    std::string program;
    std::string parameters;
};

// The program and parameters of a "DOS" alarm's text: from its fifth
// character on, split at the first blank.
ConsoleProgram ConsoleProgramOf(const std::string& text);

// What runs it: x-terminal-emulator -e (gnome-terminal --wait -- when that is
// what it is), else xterm -e, else the program on its
// own (its output then goes where ours goes); the parameters split into words
// as a shell would, each passed on its own. Empty when the parameters cannot
// be split (an unfinished quote).
std::vector<std::string> ConsoleCommand(const ConsoleProgram& console);

// Called after the main window has closed and the event loop has ended. With
// a program pending: releases the single-instance lock, runs the program,
// waits for it to end and starts the clock again with arguments. Returns only
// when nothing is pending or something failed (reported on standard error).
void RunConsoleProgramAndRestart(const std::vector<std::string>& arguments);
