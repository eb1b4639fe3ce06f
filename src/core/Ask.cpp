// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the clock: the phrase for time, date or next alarm, spoken at once, and the "Speak now" key's presses.
#include "core/Ask.h"

#include "alarms/NextOccurrence.h"
#include "clock/ClockState.h"
#include "platform/Services.h"
#include "timers/TimerState.h"
#include "voice/Announcement.h"
#include "voice/VoiceClip.h"

#include <utility>
#include <vector>

Phrase AskedPhrase(SayWhat what)
{
    const platform::TDateTime now = platform::Now();
    const VoiceLanguage language = SpokenLanguage();
    switch (what) {
    case SayWhat::Time: {
        const platform::TimeParts time = platform::DecodeTime(now);
        return TimePhrase(time.hour, time.minute, language);
    }
    case SayWhat::Date: return DatePhrase(platform::DateOf(now), language);
    case SayWhat::Next: break;
    }
    const std::optional<ComingAlarm> alarm = NextAlarm(now);
    const auto next = alarm ? std::optional(alarm->at) : std::nullopt;
    // Either source may be absent: with no coming alarm next is nullopt, and while RunningTimers
    // is unset an empty list stands in, since an empty callable must not be called.
    return NextPhrase(
        next, now, Timers.RunningTimers ? Timers.RunningTimers() : std::vector<RunningTimer> {}, language);
}

void SayNow(SayWhat what)
{
    const Phrase phrase = AskedPhrase(what);
    SpokenMinute spoken;
    PlayPhrase(phrase, spoken.words);
    spoken.text = PhraseText(phrase);
    spoken.cutIn = true;
    // Now plus LongestWait, as a fraction of a day because a TDateTime counts days; without the
    // double, whole-number division would cut a wait of seconds to 0.
    SpeakInTurn(std::move(spoken),
        platform::Now() + std::chrono::milliseconds(LongestWait).count() / double(platform::MSecsPerDay));
}

SayWhat SpeakPresses::press(std::uint32_t ms)
{
    // Unsigned subtraction survives the wrap: last_ 4294967200 and ms 200 give 296, within Window.
    // The test for 0 keeps a first press from being measured against the initial last_.
    const bool soon = count_ > 0 && count_ < 3 && ms - last_ <= Window;
    count_ = soon ? count_ + 1 : 1;
    last_ = ms;
    return count_ == 1 ? SayWhat::Time : (count_ == 2 ? SayWhat::Date : SayWhat::Next);
}
