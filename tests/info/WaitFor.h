// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the event loop until a condition holds or the time is up, for the window tests.
#pragma once

#include <functional>

// Runs the event loop until condition holds or the time is up; the last answer.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000);
