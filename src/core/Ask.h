// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the clock: the phrase for time, date or next alarm, spoken at once, and the "Speak now" key's presses.
#pragma once

#include "voice/Phrase.h"

#include <cstdint>

// The phrase asked for, from one reading of the clock, the alarm table and
// the running timers.
Phrase AskedPhrase(SayWhat what);

// Speaks the phrase asked for at once in the voice chosen (the recorded words
// or the system voice), cutting short the recorded speech under way, whatever
// the interval and Play Voice say: asking is how a user who cannot see the
// screen reads the clock. In turn with a screen reader, as the minute is.
void SayNow(SayWhat what);

// The presses of the "Speak now" key: the first asks for the time, one within
// Window ms of the press before it for the date, a third for the next alarm
// and timers; any press after that, or later, starts again with the time.
class SpeakPresses {
public:
    static constexpr std::uint32_t Window = 600;

    // What a press at time ms asks for (a clock in ms that may wrap round).
    SayWhat press(std::uint32_t ms);

private:
    int count_ = 0;
    std::uint32_t last_ = 0;
};
