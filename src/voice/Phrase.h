// SPDX-License-Identifier: GPL-3.0-or-later
// The phrases the clock speaks (time, date, next alarm and timers) as words with their clips and text.
#pragma once

#include "platform/DateTime.h"
#include "timers/RunningTimer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One word of a spoken phrase: the voice clip (resource type Wavefile) that
// says it and the same word as text, for a voice that reads text. A pause is a
// silent clip whose text is its punctuation mark.
struct PhraseWord {
    std::string clip;
    std::string text;
    // Written onto the word before without a blank: the parts of a German
    // compound number ("ein" "hundert" "zwanzig").
    bool joined = false;

    friend bool operator==(const PhraseWord&, const PhraseWord&) = default;
};
using Phrase = std::vector<PhraseWord>;

// The words as one line of text: blanks between words, none before a
// punctuation mark, a capital at the start of each sentence.
std::string PhraseText(const Phrase& phrase);

// 0 to 999,999,999 in words: "one hundred twenty three thousand four".
Phrase NumberWords(std::int64_t number);

// The time on the 12-hour dial (clockHour 1..12, minute 0..59): "three oh
// seven", "three forty five", "three o'clock".
Phrase TimePhrase(int clockHour, int minute);

// "Wednesday, November fifteenth, nineteen ninety five".
Phrase DatePhrase(platform::TDateTime date);

// "Next alarm at seven thirty AM, Thursday" (today, a weekday within the
// coming week, else also the date), or "No alarms"; then for each timer
// "Count down, four minutes twenty seconds left" or "Count up, one hour five
// minutes, twelve dollars fifty".
Phrase NextPhrase(
    std::optional<platform::TDateTime> nextAlarm, platform::TDateTime now, const std::vector<RunningTimer>& timers);

// The languages the clock speaks; each has its own phrase rules and clips.
enum class VoiceLanguage { English, German, French, Spanish };
// The language of a locale or language name ("de", "de_DE.UTF-8", "fr-CA"),
// if the clock speaks it.
std::optional<VoiceLanguage> VoiceLanguageOf(std::string_view name);
// [Voice] Language when it names a language the clock speaks, else the
// user's locale's language, else English.
VoiceLanguage SpokenLanguage();
// Its ISO 639-1 code, as speech-dispatcher takes it: "en", "de", "fr", "es".
std::string LanguageCode(VoiceLanguage language);

// The phrases above in a language. German and French speak the time on the
// 24-hour clock ("zehn Uhr fünfzehn", "vingt-et-une heures cinq"), Spanish
// and English on the 12-hour dial ("las diez y quince"); hour is 0..23.
Phrase NumberWords(std::int64_t number, VoiceLanguage language);
Phrase TimePhrase(int hour, int minute, VoiceLanguage language);
Phrase DatePhrase(platform::TDateTime date, VoiceLanguage language);
Phrase NextPhrase(std::optional<platform::TDateTime> nextAlarm, platform::TDateTime now,
    const std::vector<RunningTimer>& timers, VoiceLanguage language);

// What can be asked for: "time", "date" or "next".
enum class SayWhat { Time, Date, Next };
std::optional<SayWhat> ParseSayWhat(std::string_view text);
std::string_view SayWhatName(SayWhat what);
