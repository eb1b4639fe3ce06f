// SPDX-License-Identifier: GPL-3.0-or-later
// The count-down's rules: its entry fields, the time left, the run-out sound and a duration from outside.
#pragma once

#include "platform/FieldBox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An entry field of the count-down (hours, minutes or seconds) as its rules
// see it. In the window it is an edit box whose change event runs the field's
// change rule again whenever a rule writes its text, so carries ripple.

// The change rule of a field counting 0 to range - 1: a value above the range
// becomes "00" and adds one to next, a value below 0 becomes range - 1 and
// takes one from next; hours have no next and wrap alone. Then a field
// without the focus gets its leading "0". Throws EConvertError on a text that
// is not a whole number.
void CountDownFieldChange(platform::FieldBox& field, int range, platform::FieldBox* next);

// The arrow keys and the spin button: the field's value plus step, then the
// leading "0".
void StepCountDownField(platform::FieldBox& field, int step);

// A text shorter than two characters gets "0" in front.
void PadCountDownField(platform::FieldBox& field);

// The set time of the three fields in seconds; throws EConvertError on a
// field that is not a whole number or a time that does not exist.
std::int64_t CountDownSetSeconds(const std::string& hours, const std::string& minutes, const std::string& seconds);

// Whole seconds left after elapsedMs of counting; the time has run out at 0
// or below.
std::int64_t CountDownLeft(std::int64_t setSeconds, std::int64_t elapsedMs);

// The run-out sound: requested on five ticks, then silent for fifty-five.
class SoundCycle {
public:
    // One tick of the end phase; true when the sound is due.
    bool tick();

private:
    int counter_ = 0;
};

// The longest count-down the fields hold, 99:59:59, in seconds.
constexpr std::int64_t LongestCountDown = 359999;

// A count-down asked for from outside: whole seconds ("90"), numbers with
// units h, m, s in that order ("5m", "1h30m", "2h5s") or h:mm:ss and m:ss
// ("0:10:00", "5:00"). None for any other text, for 0 and for more than
// LongestCountDown.
std::optional<std::int64_t> ParseCountDown(std::string_view text);
