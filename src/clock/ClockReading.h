#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

// The last reading of the clock, refreshed by CurrentTimeText.
extern std::uint16_t ClockHour; // 1..12
extern std::uint16_t ClockMinute; // 0..59
// Today's date plus the hour and minute of the reading, seconds zero; equal
// with == to every alarm moment of the same minute.
extern platform::TDateTime MinuteStamp;
// The whole reading, for timing the next tick without reading the clock again.
extern platform::TDateTime LastReading;

// Reads the clock once, refreshes the values above and returns the time as
// "h:mm:ss AM/PM" when seconds are shown, else "h:mm AM/PM".
std::string CurrentTimeText();
