// SPDX-License-Identifier: GPL-3.0-or-later
// The count-down's rules: its entry fields, the time left, the run-out sound and a duration from outside.
#include "timers/CountDown.h"

#include "platform/Convert.h"
#include "platform/DateTime.h"

#include <cmath>

// With range 60, "75" becomes "00" and next goes up by one, the 15 left over being dropped; "-1"
// becomes "59" and next goes down by one.
void CountDownFieldChange(platform::FieldBox& field, int range, platform::FieldBox* next)
{
    const std::int32_t value = platform::StrToInt(field.text());
    if (value >= range) {
        field.setText("00");
        // Widened to 64 bits first, so that adding to the largest 32-bit value cannot overflow.
        if (next)
            next->setText(platform::IntToStr(std::int64_t {platform::StrToInt(next->text())} + 1));
    } else if (value < 0) {
        field.setText(platform::IntToStr(range - 1));
        if (next)
            next->setText(platform::IntToStr(std::int64_t {platform::StrToInt(next->text())} - 1));
    }
    // Padding a field still being typed in would turn a first "5" into "05" under the user's
    // cursor.
    if (!field.isActiveControl())
        PadCountDownField(field);
}

// Nothing wraps here: 59 and a step of 1 write "60", which the field's change rule then carries.
void StepCountDownField(platform::FieldBox& field, int step)
{
    field.setText(platform::IntToStr(std::int64_t {platform::StrToInt(field.text())} + step));
    PadCountDownField(field);
}

void PadCountDownField(platform::FieldBox& field)
{
    platform::Pad(field);
}

std::int64_t CountDownSetSeconds(const std::string& hours, const std::string& minutes, const std::string& seconds)
{
    const platform::TDateTime set
        = platform::EncodeTime(platform::StrToInt(hours), platform::StrToInt(minutes), platform::StrToInt(seconds), 0);
    // A TDateTime counts in days. Truncating instead of rounding could lose a second where the
    // binary fraction falls just short.
    return std::llround(set * 86400);
}

// Part seconds are cut, so 10 seconds set and 1999 ms elapsed leave 9.
std::int64_t CountDownLeft(std::int64_t setSeconds, std::int64_t elapsedMs)
{
    return setSeconds - elapsedMs / 1000;
}

bool SoundCycle::tick()
{
    // The counter runs from 60 down to 1: 60 to 56 sound, 55 to 1 are silent. As it begins at 0,
    // the very first tick sounds.
    if (counter_ < 1)
        counter_ = 60;
    const bool due = counter_ > 55;
    --counter_;
    return due;
}

namespace {

// The digits at the front of text, taken off it; none when there are none
// or too many to mean a count-down.
std::optional<std::int64_t> TakeNumber(std::string_view& text)
{
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    // Nine digits keep the number below 10^9, so the later scaling by 3600 fits 64 bits.
    if (digits == 0 || digits > 9)
        return std::nullopt;
    std::int64_t number = 0;
    for (const char c : text.substr(0, digits))
        number = number * 10 + (c - '0');
    text.remove_prefix(digits);
    return number;
}

std::optional<std::int64_t> ParseClockForm(std::string_view text)
{
    std::int64_t total = 0;
    int fields = 0;
    for (;;) {
        const auto number = TakeNumber(text);
        // Only the first field may pass 59: "90:00" is 5400 seconds, while "1:75" is refused.
        if (!number || (fields > 0 && *number >= 60))
            return std::nullopt;
        total = total * 60 + *number;
        ++fields;
        if (text.empty())
            break;
        if (text.front() != ':' || fields == 3)
            return std::nullopt;
        text.remove_prefix(1);
    }
    return fields >= 2 ? std::optional(total) : std::nullopt;
}

std::optional<std::int64_t> ParseUnitForm(std::string_view text)
{
    static constexpr std::string_view units = "hms";
    static constexpr std::int64_t scale[] = {3600, 60, 1};
    std::int64_t total = 0;
    std::size_t next = 0; // the first unit still allowed
    while (!text.empty()) {
        const auto number = TakeNumber(text);
        if (!number)
            return std::nullopt;
        if (text.empty()) // a bare number is seconds
            return next == 0 ? std::optional(*number) : std::nullopt;
        const std::size_t unit = units.find(text.front());
        // A unit may neither repeat nor follow a smaller one: after "5m" next is 2, so an "h", at
        // index 0, is refused.
        if (unit == std::string_view::npos || unit < next)
            return std::nullopt;
        text.remove_prefix(1);
        total += *number * scale[unit];
        next = unit + 1;
    }
    return total;
}

} // namespace

std::optional<std::int64_t> ParseCountDown(std::string_view text)
{
    const auto seconds = text.find(':') != std::string_view::npos ? ParseClockForm(text) : ParseUnitForm(text);
    // An empty text comes out of ParseUnitForm as 0 and is refused here, just as "0s" is.
    if (!seconds || *seconds <= 0 || *seconds > LongestCountDown)
        return std::nullopt;
    return seconds;
}
