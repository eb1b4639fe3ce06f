#pragma once

#include <cstdint>

// A minute as spoken: tens 0, 20, 30, 40 or 50 and units 0..20, so that 10 to
// 20 are single words.
struct MinuteSplit {
    int tens;
    int units;
};
MinuteSplit SplitMinute(int minute);

// The interval rule: sets SpeakNow to 1 when this minute is spoken at the
// interval howOften, else leaves it as it is.
void AnnouncementDue(int howOften, int minute, int units);

// Speaks the time on the 12-hour dial with the user's sound file before or
// after it, as Settings say: hands it all to the player as one queued
// sequence and returns at once.
void AnnounceTime(int clockHour, int minute);

// The announcement step of a tick that sees a new minute: splits the minute,
// runs the interval rule and speaks when it says so.
void AnnouncementStep(int clockHour, int clockMinute);
