// SPDX-License-Identifier: GPL-3.0-or-later
// A message alarm said aloud: "Alarm" and its text in the system voice, else the desktop's alarm sound.
#include "alarms/SpokenMessage.h"

#include "alarms/AlarmRecord.h"
#include "platform/Services.h"
#include "platform/Translate.h"
#include "voice/Phrase.h"

std::string SpokenMessageText(const std::string& message)
{
    if (message.empty())
        return platform::Tr("SpokenMessage", "Alarm.");
    return platform::Tr("SpokenMessage", "Alarm. %1").arg(message);
}

void SpeakMessageAlarm(const std::string& message, const std::string& alarmWav)
{
    const bool silent = alarmWav == NoSoundFile;
    // In the clock's phrase language, as the spoken time is.
    platform::services().screenReader->say(
        SpokenMessageText(message), LanguageCode(SpokenLanguage()), [silent](bool said) {
            if (!said && silent)
                platform::sndPlaySound(
                    DesktopAlarmSound, platform::SND_ASYNC | platform::SND_NOSTOP | platform::SND_ALARM);
        });
}
