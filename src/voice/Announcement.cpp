// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken time at its interval: the words and sound file, held while a screen reader speaks.
#include "voice/Announcement.h"

#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "clock/QuietHours.h"
#include "clock/Settings.h"
#include "platform/Services.h"
#include "voice/Phrase.h"
#include "voice/VoiceClip.h"
#include "voice/VoiceState.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

void PlayWaveFile(std::vector<platform::SoundPart>& phrase)
{
    platform::SoundPart part;
    part.name = Clock.Settings.WaveFile.str();
    part.kind = platform::SND_VOICE;
    phrase.push_back(std::move(part));
}

std::chrono::milliseconds MillisecondsBetween(platform::TDateTime from, platform::TDateTime to)
{
    // A TDateTime counts days. Rounding makes up for the inexact fraction: 499.9999 becomes 500,
    // where cutting would give 499.
    return std::chrono::milliseconds(std::llround((to - from) * platform::MSecsPerDay));
}

std::vector<platform::SoundPart> Joined(std::vector<platform::SoundPart> first, std::vector<platform::SoundPart> then)
{
    for (auto& part : then)
        first.push_back(std::move(part));
    return first;
}

// The words through the system voice, then the sound after them; the
// recorded words instead where the system voice cannot speak. Words asked for
// stop the recorded speech under way first.
void SayWords(const SpokenMinute& phrase)
{
    platform::SoundPlayer* player = platform::services().sound;
    if (phrase.cutIn)
        player->cutInSequence({});
    // In the phrase's language, not the screen reader's.
    platform::services().screenReader->say(phrase.text, LanguageCode(SpokenLanguage()),
        [player, words = phrase.words, after = phrase.after, cutIn = phrase.cutIn](bool said) {
            std::vector<platform::SoundPart> rest = said ? after : Joined(words, after);
            if (rest.empty())
                return;
            if (cutIn)
                player->cutInSequence(std::move(rest));
            else
                player->playSequence(std::move(rest));
        });
}

// What the player gets of a phrase it plays alone.
std::vector<platform::SoundPart> PlayerParts(SpokenMinute& phrase)
{
    return Joined(Joined(std::move(phrase.before), std::move(phrase.words)), std::move(phrase.after));
}

// Whether the phrase goes to the player at once and alone, as one sequence.
bool PlayerAlone(const SpokenMinute& phrase)
{
    return !platform::services().screenReader->running() && (!Clock.Settings.SystemVoice || phrase.text.empty());
}

// A silent part that gives the screen reader's turn back as the player
// reaches it, once what comes before it has been heard.
platform::SoundPart GiveBackTurn(std::uint64_t turn)
{
    platform::SoundPart gate;
    gate.memory = true;
    gate.reached = [reader = platform::services().screenReader, turn] { reader->releaseTurn(turn); };
    return gate;
}

// Everything goes to the player as one sequence, so the tick goes on at once
// and the words still follow each other without a gap. Or the words go to the
// system voice with the sound file kept in its place: a sound before them is
// played first and they are said as the player gets past it. Played inside a
// turn of the screen reader's speech, the player gives it back as it ends.
void StartPhrase(SpokenMinute phrase, bool systemVoice, std::uint64_t turn)
{
    platform::SoundPlayer* player = platform::services().sound;
    if (!systemVoice || phrase.text.empty()) {
        std::vector<platform::SoundPart> parts = PlayerParts(phrase);
        if (turn != 0)
            parts.push_back(GiveBackTurn(turn));
        if (phrase.cutIn)
            player->cutInSequence(std::move(parts));
        else
            player->playSequence(std::move(parts));
        return;
    }
    if (phrase.before.empty()) {
        SayWords(phrase);
        return;
    }
    const bool cutIn = phrase.cutIn;
    std::vector<platform::SoundPart> parts = std::move(phrase.before);
    phrase.before.clear();
    platform::SoundPart gate;
    gate.memory = true;
    gate.reached = [phrase = std::move(phrase), turn] {
        platform::services().screenReader->releaseTurn(turn);
        SayWords(phrase);
    };
    parts.push_back(std::move(gate));
    if (cutIn)
        player->cutInSequence(std::move(parts));
    else
        player->playSequence(std::move(parts));
}

// The longest a turn is held for a phrase: a clip lasts about a second, a
// sound file of the user's may be long. The player gives the turn back as the
// phrase ends; this only bounds it where it never gets there.
std::chrono::milliseconds TurnLength(const SpokenMinute& phrase)
{
    std::chrono::milliseconds length {1000};
    for (const auto* parts : {&phrase.before, &phrase.words, &phrase.after}) {
        for (const auto& part : *parts)
            length += part.memory ? std::chrono::milliseconds(1500) : std::chrono::milliseconds(30000);
    }
    return length;
}

void TurnCame(platform::Turn turn)
{
    platform::ScreenReader& reader = *platform::services().screenReader;
    if (!Voice.HeldAnnouncement) {
        reader.releaseTurn(Voice.Turn);
        return;
    }
    if (turn == platform::Turn::Unavailable) {
        // No speech server to take turns in: wait for its silence instead.
        reader.watchSpeech(&CheckHeldAnnouncement);
        return;
    }
    SpokenMinute phrase = std::move(*Voice.HeldAnnouncement);
    Voice.HeldAnnouncement.reset();
    if (turn == platform::Turn::Begun)
        StartPhrase(std::move(phrase), Clock.Settings.SystemVoice, Voice.Turn);
    else if (phrase.cutIn)
        StartPhrase(std::move(phrase), Clock.Settings.SystemVoice, 0);
}

} // namespace

// Minutes up to 20 stay whole in units; above that they are split: 20 gives 0 and 20, 21 gives 20
// and 1, 40 gives 40 and 0.
MinuteSplit SplitMinute(int minute)
{
    if (minute <= 20)
        return {0, minute};
    const int tens = minute / 10 * 10;
    return {tens, minute - tens};
}

namespace {

// units must come from SplitMinute. Minute 25 is found by its units of 5 and 30 by its units of 0,
// but 10, 15 and 20 keep their whole value in units and need tests of their own. A howOften not
// listed is never due.
bool Due(int howOften, int minute, int units)
{
    switch (howOften) {
    case 1: return true;
    case 5: return minute == 5 || minute == 10 || minute == 15 || minute == 20 || units == 5 || units == 0;
    case 10: return units == 0 || minute == 10 || minute == 20;
    case 15: return minute == 15 || minute == 30 || minute == 45 || minute == 0;
    case 30: return minute == 30 || minute == 0;
    case 60: return minute == 0;
    default: return false;
    }
}

} // namespace

namespace {

// A sequence is handed to the player this long before its minute at most, so
// that it is heard from the minute's first moment.
constexpr int PrimeWithin = 1500;

// The time as spoken at a minute on the 12-hour dial (at hour on the 24-hour
// clock), with the user's sound file before or after it, as Settings say.
SpokenMinute PhraseAt(int clockHour, int minute, int hour)
{
    const bool waveBefore = Clock.Settings.PlayWave && Clock.Settings.BeforeAfter == 1;
    const bool waveAfter = Clock.Settings.PlayWave && Clock.Settings.BeforeAfter == 2;

    SpokenMinute phrase;
    if (waveBefore)
        PlayWaveFile(phrase.before);
    if (Clock.Settings.PlayVoice) {
        // English needs only the dial's hour; the others may speak the 24-hour clock.
        const VoiceLanguage language = SpokenLanguage();
        const Phrase words
            = language == VoiceLanguage::English ? TimePhrase(clockHour, minute) : TimePhrase(hour, minute, language);
        PlayPhrase(words, phrase.words);
        phrase.text = PhraseText(words);
    }
    if (waveAfter)
        PlayWaveFile(phrase.after);
    return phrase;
}

// The next minute's phrase to the player ahead, where it will play at once
// and alone.
void PrimeNextMinute(const platform::TimeParts& now, int toNextMinute)
{
    const int minute = (now.minute + 1) % 60;
    const int hour = (now.hour + (minute == 0 ? 1 : 0)) % 24;
    SpokenMinute phrase = PhraseAt(DialHour(hour), minute, hour);
    if (!PlayerAlone(phrase))
        return;
    if (std::vector<platform::SoundPart> parts = PlayerParts(phrase); !parts.empty())
        platform::services().sound->primeSequence(std::move(parts), std::chrono::milliseconds(toNextMinute));
}

} // namespace

namespace {

// How many minutes after clockMinute the next spoken one is, 0 for none
// within the hour.
int MinutesToNextAnnouncement(int clockMinute)
{
    if (!Clock.Settings.PlayVoice && !Clock.Settings.PlayWave)
        return 0;
    for (int ahead = 1; ahead <= 60; ++ahead) {
        const int minute = (clockMinute + ahead) % 60;
        if (Due(Clock.Settings.HowOften, minute, SplitMinute(minute).units)
            && !QuietNow(Clock.Settings, Clock.MinuteStamp + ahead / (24.0 * 60)))
            return ahead;
    }
    return 0;
}

} // namespace

void ExpectNextAnnouncement(int clockMinute)
{
    const int ahead = MinutesToNextAnnouncement(clockMinute);
    if (ahead == 0)
        return;
    const platform::TimeParts now = platform::DecodeTime(Clock.LastReading);
    const int toNextMinute = 60000 - (now.second * 1000 + now.msec);
    platform::services().sound->expectSound(std::chrono::milliseconds(toNextMinute + (ahead - 1) * 60000));
    if (ahead == 1 && toNextMinute <= PrimeWithin)
        PrimeNextMinute(now, toNextMinute);
}

bool AnnouncementAtNextMinute()
{
    return MinutesToNextAnnouncement(Clock.ClockMinute) == 1;
}

void AnnouncementDue(int howOften, int minute, int units)
{
    if (Due(howOften, minute, units))
        Voice.SpeakNow = 1;
}

void AnnounceTime(int clockHour, int minute)
{
    SpokenMinute phrase = PhraseAt(clockHour, minute, platform::DecodeTime(Clock.MinuteStamp).hour);
    if (phrase.before.empty() && phrase.words.empty() && phrase.after.empty())
        return;

    SpeakInTurn(std::move(phrase), Clock.MinuteStamp + 1.0 / platform::MinsPerDay);
}

void SpeakInTurn(SpokenMinute phrase, platform::TDateTime until)
{
    platform::ScreenReader& reader = *platform::services().screenReader;
    if (phrase.cutIn) {
        Voice.HeldAnnouncement.reset();
        reader.releaseTurn(Voice.Turn);
    }
    // The system voice queues behind the screen reader by itself; what the
    // player starts with has to wait for it.
    const bool startsOnPlayer = !phrase.before.empty() || !Clock.Settings.SystemVoice || phrase.text.empty();
    if (!reader.running() || !startsOnPlayer) {
        StartPhrase(std::move(phrase), Clock.Settings.SystemVoice, 0);
        return;
    }
    const platform::TDateTime now = platform::services().clock->now();
    phrase.heldAt = now;
    phrase.minuteEnd = until;
    const std::chrono::milliseconds length = TurnLength(phrase);
    Voice.HeldAnnouncement = std::move(phrase);
    Voice.Turn = reader.holdTurn(length, MillisecondsBetween(now, until), &TurnCame);
}

void CheckHeldAnnouncement()
{
    platform::ScreenReader& reader = *platform::services().screenReader;
    if (!Voice.HeldAnnouncement) {
        reader.stopWatching();
        return;
    }
    const double now = platform::services().clock->now();
    const auto silent = reader.speechSilentFor();
    const auto waited = MillisecondsBetween(Voice.HeldAnnouncement->heldAt, now);
    const bool minuteOver = MillisecondsBetween(now, Voice.HeldAnnouncement->minuteEnd).count() <= 0;
    if (!minuteOver && silent && *silent < ScreenReaderPause && waited < LongestWait)
        return;
    reader.stopWatching();
    SpokenMinute phrase = std::move(*Voice.HeldAnnouncement);
    Voice.HeldAnnouncement.reset();
    if (!minuteOver || phrase.cutIn)
        StartPhrase(std::move(phrase), Clock.Settings.SystemVoice || !silent, 0);
}

void AnnouncementStep(int clockHour, int clockMinute)
{
    const MinuteSplit split = SplitMinute(clockMinute);
    AnnouncementDue(Clock.Settings.HowOften, clockMinute, split.units);
    if (Voice.SpeakNow > 0) {
        if (!QuietNow(Clock.Settings, Clock.MinuteStamp))
            AnnounceTime(clockHour, clockMinute);
        Voice.SpeakNow = 0;
    }
    // Whatever was primed for this minute and not asked for now is not heard.
    platform::services().sound->primeSequence({}, {});
}
