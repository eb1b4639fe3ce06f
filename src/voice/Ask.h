#pragma once

#include "voice/Phrase.h"

// The phrase asked for, from one reading of the clock, the alarm table and
// the running timers.
Phrase AskedPhrase(SayWhat what);

// Speaks the phrase asked for at once in the voice chosen (the recorded words
// or the system voice), cutting short the recorded speech under way, whatever
// the interval and Play Voice say: asking is how a user who cannot see the
// screen reads the clock.
void SayNow(SayWhat what);
