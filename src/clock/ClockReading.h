#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

// Reads the clock once, refreshes the values above and returns the time as
// "h:mm:ss AM/PM" when seconds are shown, else "h:mm AM/PM".
std::string CurrentTimeText();
