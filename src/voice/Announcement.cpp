#include "voice/Announcement.h"

#include "clock/Settings.h"
#include "platform/Services.h"
#include "voice/VoiceClip.h"

#include <string>

std::int16_t SpeakNow = 0;

namespace {

constexpr const char* ClipType = "Wavefile";

std::string ClipName(int number)
{
    return "WAVEFILE_" + std::to_string(number);
}

void PlayWaveFile()
{
    platform::sndPlaySound(Settings.WaveFile.str(), platform::SND_SYNC);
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
    case 1:
        due = true;
        break;
    case 5:
        due = minute == 5 || minute == 10 || minute == 15 || minute == 20 || units == 5 || units == 0;
        break;
    case 10:
        due = units == 0 || minute == 10 || minute == 20;
        break;
    case 15:
        due = minute == 15 || minute == 30 || minute == 45 || minute == 0;
        break;
    case 30:
        due = minute == 30 || minute == 0;
        break;
    case 60:
        due = minute == 0;
        break;
    default:
        break;
    }
    if (due)
        SpeakNow = 1;
}

void AnnounceTime(int clockHour, int minute, int tens, int units)
{
    const bool voice = Settings.PlayVoice;
    const bool waveBefore = Settings.PlayWave && Settings.BeforeAfter == 1;
    const bool waveAfter = Settings.PlayWave && Settings.BeforeAfter == 2;

    if (waveBefore)
        PlayWaveFile();
    if (voice)
        PlayClip(ClipName(clockHour), ClipType);
    std::string lastWord;
    if (minute == 0) {
        lastWord = "Wavefile_oclock";
    } else if (minute <= 9) {
        if (voice)
            PlayClip("WaveFile_0", ClipType);
        lastWord = ClipName(units);
    } else {
        if (voice && tens != 0)
            PlayClip(ClipName(tens), ClipType);
        if (units != 0)
            lastWord = ClipName(units);
    }
    if (voice && !lastWord.empty())
        PlayClip(lastWord, ClipType);
    if (waveAfter)
        PlayWaveFile();
}

void AnnouncementStep(int clockHour, int clockMinute)
{
    const MinuteSplit split = SplitMinute(clockMinute);
    AnnouncementDue(Settings.HowOften, clockMinute, split.units);
    if (SpeakNow > 0) {
        AnnounceTime(clockHour, clockMinute, split.tens, split.units);
        SpeakNow = 0;
    }
}
