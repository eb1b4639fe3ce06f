// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken time at its interval: the words and sound file, held while a screen reader speaks.
#pragma once

#include "platform/DateTime.h"
#include "platform/Services.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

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

// A spoken minute: the user's sound file before or after the words, the
// words as recorded clips and as text.
struct SpokenMinute {
    std::vector<platform::SoundPart> before;
    std::vector<platform::SoundPart> words;
    std::string text;
    std::vector<platform::SoundPart> after;
    // Asked for: stops the recorded speech under way, and is spoken late
    // rather than not at all.
    bool cutIn = false;
    // Set while it waits for the screen reader: when it began to wait and
    // when its minute ends.
    platform::TDateTime heldAt = 0;
    platform::TDateTime minuteEnd = 0;
};

// How long the screen reader's speech must have been silent before a held
// phrase plays, and the longest it waits for that.
inline constexpr std::chrono::milliseconds ScreenReaderPause {300};
inline constexpr std::chrono::seconds LongestWait {10};

// Speaks the time on the 12-hour dial with the user's sound file before or
// after it, as Settings say, and returns at once, through SpeakInTurn within
// its minute.
void AnnounceTime(int clockHour, int minute);

// Speaks a phrase and returns at once. Without a screen reader the player gets
// it all as one queued sequence. With one, a phrase that starts on the player
// waits for a turn in the screen reader's speech and plays inside it; where
// the speech server cannot be reached, until the screen reader has been silent
// for ScreenReaderPause (at most LongestWait), and where the sound server
// cannot tell either, the words go to the system voice. A phrase that cannot
// start by until is dropped, unless it was asked for: that one plays then.
void SpeakInTurn(SpokenMinute phrase, platform::TDateTime until);

// Plays the held phrase when its wait for the screen reader's silence is
// over, or drops it at the end of its minute; the speech watch calls it.
void CheckHeldAnnouncement();

// The announcement step of a tick that sees a new minute: splits the minute,
// runs the interval rule and speaks when it says so, unless MinuteStamp lies
// in the quiet hours.
void AnnouncementStep(int clockHour, int clockMinute);

// Tells the player when the next minute to be spoken comes, from the tick's
// reading, so that its device is ready by then; every tick, so that a clock
// set or a machine resumed moves the moment too.
void ExpectNextAnnouncement(int clockMinute);

// Whether the minute after the last reading's is to be spoken: the tick of
// the second before it hands the phrase to the player ahead.
bool AnnouncementAtNextMinute();
