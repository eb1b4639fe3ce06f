// SPDX-License-Identifier: GPL-3.0-or-later
// Message windows put off by Snooze, kept while the clock runs and shown again when their minute comes.
#pragma once

#include "platform/DateTime.h"

#include <string>

// A message window put off by Snooze: shown again, as a new firing with its
// sound, once the clock reaches due. Kept only while the clock runs.
struct SnoozedMessage {
    platform::TDateTime due = 0;
    std::string alarmWav;
    std::string text;
};

// Puts the message off for Settings.SnoozeMinutes (1 to 60) from now. The
// alarm it came from is not touched. Returns what a screen reader says of it,
// "Snoozed until 10:35 AM", the time as the clock's own are written.
std::string SnoozeMessage(const std::string& alarmWav, const std::string& text);

// Opens every snoozed message whose moment has come, in the order they were
// put off. A clock set back by more than the longest snooze shows them at
// once rather than hours later.
void ShowDueSnoozes(platform::TDateTime now);
