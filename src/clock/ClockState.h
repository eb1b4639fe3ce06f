// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's process-wide records: the settings, the program folder, the tick's last minute and reading.
#pragma once

#include "clock/Settings.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <string>

// The clock's process-wide records, each with its value at program start.
struct ClockState {
    // The user's settings (the settings file).
    TClockSettings Settings;

    // The folder of the program file (see platform::ProgramFileFolder), ending
    // in a separator; the alarm file and the timers' rate list live there. Set
    // when the main window is created.
    std::string ProgramFolder;

    // The tick, kept from tick to tick. LastMinute is 100 after the first
    // activation: no minute has it.
    std::uint16_t LastMinute = 0;
    bool LastShowSec = false;
    bool FirstActivationDone = false;

    // The last reading of the clock, refreshed by CurrentTimeText: the hour on
    // the 12-hour dial (1..12) and the minute (0..59); MinuteStamp is today's
    // date plus that hour and minute, seconds zero, equal with == to every
    // alarm moment of the same minute; LastReading is the whole reading, for
    // timing the next tick without reading the clock again.
    std::uint16_t ClockHour = 0;
    std::uint16_t ClockMinute = 0;
    platform::TDateTime MinuteStamp = 0;
    platform::TDateTime LastReading = 0;

    // Space left for the time text inside the face's bevels and border; set by
    // ComputeFaceArea, may be zero or negative.
    std::int16_t FaceInnerHeight = 0;
    std::int16_t FaceInnerWidth = 0;
};

inline ClockState Clock;
