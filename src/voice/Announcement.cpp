#include "voice/Announcement.h"

#include "clock/ProcessState.h"
#include "clock/Settings.h"
#include "platform/Services.h"
#include "voice/Phrase.h"
#include "voice/VoiceClip.h"

#include <string>
#include <vector>

namespace {

void PlayWaveFile(std::vector<platform::SoundPart>& phrase)
{
    platform::SoundPart part;
    part.name = Settings.WaveFile.str();
    phrase.push_back(std::move(part));
}

} // namespace

MinuteSplit SplitMinute(int minute)
{
    if (minute <= 20)
        return {0, minute};
    const int tens = minute / 10 * 10;
    return {tens, minute - tens};
}

void AnnouncementDue(int howOften, int minute, int units)
{
    bool due = false;
    switch (howOften) {
    case 1: due = true; break;
    case 5: due = minute == 5 || minute == 10 || minute == 15 || minute == 20 || units == 5 || units == 0; break;
    case 10: due = units == 0 || minute == 10 || minute == 20; break;
    case 15: due = minute == 15 || minute == 30 || minute == 45 || minute == 0; break;
    case 30: due = minute == 30 || minute == 0; break;
    case 60: due = minute == 0; break;
    default: break;
    }
    if (due)
        SpeakNow = 1;
}

void AnnounceTime(int clockHour, int minute)
{
    const bool waveBefore = Settings.PlayWave && Settings.BeforeAfter == 1;
    const bool waveAfter = Settings.PlayWave && Settings.BeforeAfter == 2;

    // Everything goes to the player as one sequence, so the tick goes on at
    // once and the words still follow each other without a gap.
    std::vector<platform::SoundPart> phrase;
    if (waveBefore)
        PlayWaveFile(phrase);
    if (Settings.PlayVoice)
        PlayPhrase(TimePhrase(clockHour, minute), phrase);
    if (waveAfter)
        PlayWaveFile(phrase);
    if (!phrase.empty())
        platform::services().sound->playSequence(std::move(phrase));
}

void AnnouncementStep(int clockHour, int clockMinute)
{
    const MinuteSplit split = SplitMinute(clockMinute);
    AnnouncementDue(Settings.HowOften, clockMinute, split.units);
    if (SpeakNow > 0) {
        AnnounceTime(clockHour, clockMinute);
        SpeakNow = 0;
    }
}
