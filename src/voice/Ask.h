#pragma once

#include "voice/Phrase.h"

// The phrase asked for, from one reading of the clock, the alarm table and
// the running timers.
Phrase AskedPhrase(SayWhat what);

// Speaks the phrase asked for in the voice clips at once, cutting short any
// speech under way, whatever the
// interval and Play Voice say: asking is how a user who cannot see the screen
// reads the clock.
void SayNow(SayWhat what);
