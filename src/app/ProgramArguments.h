// SPDX-License-Identifier: GPL-3.0-or-later
// The command line before any window: --help, --version, --autostart and the requests to a running clock.
#pragma once

#include "remote/ClockRequest.h"

#include <optional>
#include <string>
#include <vector>

// What is settled before the application object exists, so none of it opens a
// window or reaches a running clock.

// Answers --help, --version, --autostart=on|off and bad arguments (exit code
// 2) with the exit code; nothing when the clock is to start or be asked. Sets
// request to what the command line asks of the running clock, if anything
// (--say, --count-down, --count-up, --show, --alarms, --options, --quit).
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::string& out, std::string& err,
    std::optional<ClockRequest>& request);

// Where DISPLAY and WAYLAND_DISPLAY are both set (XWayland), the X11 platform
// while a title-bar option is on, so the title-bar display reaches X11
// windows, else the Wayland platform (when Qt's Wayland plugin is there);
// with Wayland only, the Wayland platform. A platform chosen in
// QT_QPA_PLATFORM is kept. X11 images go over the connection rather than
// through shared memory (QT_XCB_NO_MITSHM, kept when given). Returns an exit
// code when no window system can be reached.
std::optional<int> ChooseWindowSystem(bool titleBarOn, std::string& err);
// Once the application object has taken the choice: the programs that alarms
// start get the environment the clock was given.
void ForgetWindowSystemChoice();
