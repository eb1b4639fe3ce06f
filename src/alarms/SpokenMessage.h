// SPDX-License-Identifier: GPL-3.0-or-later
// A message alarm said aloud: "Alarm" and its text in the system voice, else the desktop's alarm sound.
#pragma once

#include <string>

// The desktop's own sound for an alarm, where no voice can say one.
inline constexpr const char* DesktopAlarmSound = "alarm-clock-elapsed";

// The words a message alarm is said with.
std::string SpokenMessageText(const std::string& message);

// Says the message in the system voice, queued behind what the screen reader
// is saying, and returns at once. Where no system voice can speak, an alarm
// without a sound of its own (alarmWav "NONE") plays the desktop's alarm
// sound instead: one with a sound is heard already.
void SpeakMessageAlarm(const std::string& message, const std::string& alarmWav);
