// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the clock at every login: the XDG autostart entry, written and removed.
#pragma once

#include <optional>
#include <string>

// The XDG autostart entry that starts the clock at every login, and where it
// lives; no entry for a program path that an entry cannot name.
std::string AutostartPath();
std::optional<std::string> AutostartEntry(const std::string& program);

// Whether the entry is there, so the clock starts at the next login.
bool AutostartOn();
// Writes the entry for this program (atomically) or removes it; an entry that
// is not there is no failure to remove. Why it could not be done, when not.
std::optional<std::string> SetAutostart(bool on);
