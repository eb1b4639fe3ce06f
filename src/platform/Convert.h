// SPDX-License-Identifier: GPL-3.0-or-later
// User text to number, time and date, raising EConvertError with the message the user sees.
#pragma once

#include "platform/DateTime.h"
#include "platform/Errors.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Text to number, time and date; each throws EConvertError with the message the
// user sees in the error box, such as "'12x' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
double StrToFloat(std::string_view text);
// Hours with optional minutes and seconds, 24-hour or with AM/PM in any case.
TDateTime StrToTime(std::string_view text);
// In the order of the short date format; a year of one or two digits takes the
// century of the current date, a missing year is the current year.
TDateTime StrToDate(std::string_view text);

std::string IntToStr(std::int64_t value);

} // namespace platform
