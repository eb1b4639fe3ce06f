// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken phrases of German, French and Spanish: their numbers checked
// against ICU's rule-based spell-out, the clock's phrases around them by
// tables, and every word with a clip of its own.
#include "clock/ClockState.h"
#include "platform/DateTime.h"
#include "platform/Resources.h"
#include "voice/Phrase.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::EncodeDate;
using platform::EncodeTime;

// ICU's spell-out of n by the named rule set, soft hyphens (which mark the
// parts of a German compound) taken out.
std::string Spelled(const char* locale, std::int64_t n, const char* rules = "%spellout-cardinal")
{
    // One formatter a locale: making one takes milliseconds.
    static std::map<std::string, std::unique_ptr<icu::RuleBasedNumberFormat>> formats;
    // ICU calls return at once when handed a status that already holds a failure, so it has to
    // start as U_ZERO_ERROR on each call.
    UErrorCode status = U_ZERO_ERROR;
    // The subscript adds an empty pointer for a locale not seen before, and the reference lets the
    // lines below fill that same entry. Later calls for the locale find it set and skip the
    // making.
    auto& format = formats[locale];
    if (!format)
        format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale(locale), status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    icu::UnicodeString out;
    icu::FieldPosition position;
    // The rule set is picked for each call, not when the formatter is made, so one formatter a
    // locale serves the cardinals, ordinals, genders and years alike.
    format->format(n, icu::UnicodeString(rules), out, position, status);
    EXPECT_TRUE(U_SUCCESS(status)) << rules << ": " << u_errorName(status);
    std::string text;
    // U+00AD is the soft hyphen. findAndReplace edits out in place and returns it, which allows
    // the chained conversion to UTF-8.
    out.findAndReplace(icu::UnicodeString(static_cast<UChar>(0x00AD)), icu::UnicodeString()).toUTF8String(text);
    return text;
}

// The phrase as text, without the capital of the sentence start.
std::string Text(const Phrase& phrase)
{
    std::string text;
    for (const PhraseWord& word : phrase) {
        // A space goes before a word unless it is the first, is joined to the word before it, or
        // is a comma. So "Mittwoch", ",", "der" become "Mittwoch, der", and the parts of a
        // compound close up.
        if (!text.empty() && !word.joined && word.text != ",")
            text += ' ';
        text += word.text;
    }
    return text;
}

// Pairs a voice language with its ICU locale name, which also picks the word list
// words-<locale>.txt in the clip test.
struct Language {
    VoiceLanguage language;
    const char* locale;
};
const Language Languages[]
    = {{VoiceLanguage::German, "de"}, {VoiceLanguage::French, "fr"}, {VoiceLanguage::Spanish, "es"}};

std::vector<std::int64_t> NumbersToCheck()
{
    // The run from 0 to 1100 takes in each compound below a thousand and the step across it. The
    // larger numbers are picked where a spelling can change, such as 80000 beside 81000 or 200000
    // beside 201000.
    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 0; n <= 1100; ++n)
        numbers.push_back(n);
    for (const std::int64_t n :
        {1995, 2000, 2001, 2027, 2100, 9999, 10000, 21000, 71000, 80000, 81000, 100000, 101000, 200000, 201000, 999999,
            1000000, 1000001, 2000000, 21000000, 80000000, 100000000, 123456789, 200000000, 999999999})
        numbers.push_back(n);
    return numbers;
}

TEST(SpokenLanguages, NumbersAreSpelledAsIcuSpellsThem)
{
    for (const Language& l : Languages) {
        // A bare number is said in its counting form, "eins" or "uno", and in French in the
        // masculine, 21 as "vingt-et-un". The feminine forms belong to the hours and minutes
        // tested below.
        const char* rules
            = l.language == VoiceLanguage::French ? "%spellout-cardinal-masculine" : "%spellout-numbering";
        for (const std::int64_t n : NumbersToCheck())
            EXPECT_EQ(Text(NumberWords(n, l.language)), Spelled(l.locale, n, rules)) << l.locale << " " << n;
    }
}

TEST(SpokenLanguages, HoursAndCountsBeforeAFeminineWordAreFeminine)
{
    // French "une heure", "vingt-et-une heures"; Spanish "la una".
    for (int hour = 0; hour < 24; ++hour) {
        const std::string said = Text(TimePhrase(hour, 0, VoiceLanguage::French));
        // Zero and one take the singular, "zéro heure" and "une heure"; the plural starts at two.
        // The brackets are needed because + binds tighter than the conditional.
        EXPECT_EQ(said, Spelled("fr", hour, "%spellout-cardinal-feminine") + (hour > 1 ? " heures" : " heure"));
    }
    // Minutes start at 1 because a full hour is said without any, as the loop above expects. 10:21
    // is "dix heures vingt-et-une", feminine although the word for minutes is left out.
    for (int minute = 1; minute < 60; ++minute) {
        const std::string said = Text(TimePhrase(10, minute, VoiceLanguage::French));
        EXPECT_EQ(said, "dix heures " + Spelled("fr", minute, "%spellout-cardinal-feminine"));
    }
    // Spanish says the hour on a twelve-hour clock, so 13 becomes "una", while the French hours
    // above run on to 23.
    EXPECT_EQ(Text(TimePhrase(13, 0, VoiceLanguage::Spanish)),
        "la " + Spelled("es", 1, "%spellout-cardinal-feminine") + " en punto");
}

TEST(SpokenLanguages, GermanOrdinalsAndYearsAreSpelledAsIcuSpellsThem)
{
    // January has 31 days, so this one month gives each ordinal a date can need.
    for (int day = 1; day <= 31; ++day) {
        const Phrase date = DatePhrase(EncodeDate(1995, 1, day), VoiceLanguage::German);
        const std::string said = Text(date);
        const std::string expected = "der " + Spelled("de", day, "%spellout-ordinal") + " Januar";
        // The weekday stands before the expected words and the year after them, hence a search.
        // With "der " in front and the month behind, the whole ordinal has to match: "der zweite
        // Januar" is not found in "der zweiundzwanzigste Januar".
        EXPECT_NE(said.find(expected), std::string::npos) << said << " / " << expected;
    }
    // A step of 7 shares no factor with 100, so the last two digits keep changing while the run
    // stays short. It passes from years counted in hundreds, such as 1996, to those counted in
    // thousands, such as 2003.
    for (int year = 1100; year <= 2200; year += 7) {
        const std::string said = Text(DatePhrase(EncodeDate(year, 3, 1), VoiceLanguage::German));
        const std::string expected = Spelled("de", year, "%spellout-numbering-year");
        // A German date ends with its year, so only the tail is compared. Both lengths are in
        // UTF-8 bytes, so an umlaut counts the same on either side.
        EXPECT_EQ(said.substr(said.size() - expected.size()), expected) << year;
    }
}

TEST(SpokenLanguages, TheClockPhrasesOfEachLanguage)
{
    // A date and a time add up to one moment, here a Wednesday morning. The phrases for the next
    // alarm depend on it.
    const platform::TDateTime now = EncodeDate(1995, 11, 15) + EncodeTime(10, 30, 0, 0);
    const struct {
        VoiceLanguage language;
        std::string time, midnight, one, date, first, next, later, none;
    } cases[] = {
        {VoiceLanguage::German, "Zehn Uhr fünfzehn", "Null Uhr eins", "Ein Uhr",
            "Mittwoch, der fünfzehnte November, neunzehnhundertfünfundneunzig",
            "Montag, der erste Januar, zweitausendsieben", "Nächster Alarm um einundzwanzig Uhr fünf, heute",
            "Nächster Alarm um sieben Uhr, Montag, der siebenundzwanzigste November", "Keine Alarme"},
        {VoiceLanguage::French, "Dix heures quinze", "Zéro heure une", "Une heure",
            "Mercredi, quinze novembre, mille neuf cent quatre-vingt-quinze", "Lundi, premier janvier, deux mille sept",
            "Prochaine alarme à vingt-et-une heures cinq, aujourd'hui",
            "Prochaine alarme à sept heures, lundi, vingt-sept novembre", "Aucune alarme"},
        {VoiceLanguage::Spanish, "Las diez y quince", "Las doce y uno", "La una en punto",
            "Miércoles, quince de noviembre de mil novecientos noventa y cinco",
            "Lunes, primero de enero de dos mil siete", "Próxima alarma a las nueve y cinco, hoy",
            "Próxima alarma a las siete en punto, lunes, veintisiete de noviembre", "No hay alarmas"},
    };
    // PhraseText gives the sentence with its capital, unlike Text above. One o'clock is "Ein Uhr"
    // in German, though the minute one is "eins"; the first of a month is "premier" and "primero"
    // where other days take a cardinal.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        EXPECT_EQ(PhraseText(TimePhrase(10, 15, c.language)), c.time);
        EXPECT_EQ(PhraseText(TimePhrase(0, 1, c.language)), c.midnight);
        EXPECT_EQ(PhraseText(TimePhrase(1, 0, c.language)), c.one);
        EXPECT_EQ(PhraseText(DatePhrase(EncodeDate(1995, 11, 15), c.language)), c.date);
        EXPECT_EQ(PhraseText(DatePhrase(EncodeDate(2007, 1, 1), c.language)), c.first);
        // The same day as now, so the phrase ends in "today" instead of a date.
        const platform::TDateTime tonight = EncodeDate(1995, 11, 15) + EncodeTime(21, 5, 0, 0);
        EXPECT_EQ(PhraseText(NextPhrase(tonight, now, {}, c.language)), c.next);
        // Twelve days after now: the phrase names weekday, day and month but leaves out the year.
        const platform::TDateTime later = EncodeDate(1995, 11, 27) + EncodeTime(7, 0, 0, 0);
        EXPECT_EQ(PhraseText(NextPhrase(later, now, {}, c.language)), c.later);
        EXPECT_EQ(PhraseText(NextPhrase(std::nullopt, now, {}, c.language)), c.none);
    }
}

TEST(SpokenLanguages, TimersCountInTheirUnitsWithTheirGender)
{
    const platform::TDateTime now = EncodeDate(1995, 11, 15) + EncodeTime(10, 30, 0, 0);
    // 260 seconds are 4 minutes 20, 3661 are one of each unit, and 1260 are 21 minutes with no
    // seconds said. The amount 12.5 is read as twelve dollars fifty; a timer without an amount
    // says none.
    const std::vector<RunningTimer> timers {{RunningTimer::Kind::CountDown, 260, std::nullopt},
        {RunningTimer::Kind::CountUp, 3600 + 60 + 1, 12.5}, {RunningTimer::Kind::CountUp, 21 * 60, std::nullopt}};
    const struct {
        VoiceLanguage language;
        const char* text;
    } cases[] = {
        {VoiceLanguage::German,
            "Keine Alarme. Countdown, vier Minuten zwanzig Sekunden übrig. Stoppuhr, eine Stunde eine Minute eine "
            "Sekunde, zwölf Dollar fünfzig. Stoppuhr, einundzwanzig Minuten"},
        {VoiceLanguage::French,
            "Aucune alarme. Compte à rebours, quatre minutes vingt secondes restant. Chronomètre, une heure une minute "
            "une seconde, douze dollars cinquante. Chronomètre, vingt-et-une minutes"},
        {VoiceLanguage::Spanish,
            "No hay alarmas. Cuenta atrás, cuatro minutos veinte segundos restantes. Cronómetro, una hora un minuto un "
            "segundo, doce dólares cincuenta. Cronómetro, veintiún minutos"},
    };
    // With no alarm set the phrase still goes on to the timers, one sentence each in the order of
    // the vector.
    for (const auto& c : cases)
        EXPECT_EQ(PhraseText(NextPhrase(std::nullopt, now, timers, c.language)), c.text);
}

TEST(SpokenLanguages, EveryWordSaidHasItsClip)
{
    const platform::TDateTime now = EncodeDate(1995, 11, 15) + EncodeTime(10, 30, 0, 0);
    for (const Language& l : Languages) {
        std::vector<Phrase> phrases;
        for (int hour = 0; hour < 24; ++hour)
            for (int minute = 0; minute < 60; ++minute)
                phrases.push_back(TimePhrase(hour, minute, l.language));
        // 2024 is a leap year, so 366 days from 1 January include 29 February and end on 31
        // December.
        for (int day = 0; day < 366; ++day)
            phrases.push_back(DatePhrase(EncodeDate(2024, 1, 1) + day, l.language));
        for (const std::int64_t n : NumbersToCheck())
            phrases.push_back(NumberWords(n, l.language));
        // The seconds bring out singular and plural units: 3661 is one of each, 7322 two of each,
        // 1281 is 21 minutes 21 seconds. The alarm lies twenty days ahead, so its date is said
        // too.
        for (const std::int64_t seconds : {0, 1, 61, 3661, 7322, 21 * 61, 86399})
            phrases.push_back(NextPhrase(now + 20, now,
                {{RunningTimer::Kind::CountDown, seconds, std::nullopt}, {RunningTimer::Kind::CountUp, seconds, 1.01}},
                l.language));
        phrases.push_back(NextPhrase(std::nullopt, now, {}, l.language));
        // make-voice-clips reads the words from this list, a clip and its text a line.
        std::map<std::string, std::string> listed;
        std::ifstream list(std::string(HORAVOX_SOURCE_DIR) + "/resources/voice/words-" + l.locale + ".txt");
        for (std::string line; std::getline(list, line);)
            listed[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
        // A list that cannot be opened reads as empty. Stopping here gives one failure instead of
        // one for each word.
        ASSERT_FALSE(listed.empty()) << l.locale;
        // Keyed by clip, so a word said in thousands of phrases is checked once. Commas and full
        // stops are pauses, not words of the list.
        std::map<std::string, std::string> said;
        for (const Phrase& phrase : phrases)
            for (const PhraseWord& word : phrase)
                if (word.text != "," && word.text != ".")
                    said[word.clip] = word.text;
        for (const auto& [clip, text] : said) {
            EXPECT_TRUE(platform::FindResource("Wavefile", clip)) << clip << " " << text;
            // The subscript yields an empty text for a clip the list lacks, so a missing entry
            // fails here just as a differing text does.
            EXPECT_EQ(listed[clip], text) << clip << " not in words-" << l.locale << ".txt";
        }
    }
}

TEST(SpokenLanguages, TheLanguageComesFromTheSettingElseTheLocale)
{
    // A language code counts only when it ends there or a separator follows: "de_DE.UTF-8" is
    // German, "deu" is nothing. "C" also gives no language; English as the fallback comes from
    // SpokenLanguage.
    const struct {
        const char* name;
        std::optional<VoiceLanguage> language;
    } cases[] = {{"de", VoiceLanguage::German}, {"de_DE.UTF-8", VoiceLanguage::German},
        {"fr-CA", VoiceLanguage::French}, {"es_MX", VoiceLanguage::Spanish}, {"en_GB", VoiceLanguage::English},
        {"it_IT", std::nullopt}, {"C", std::nullopt}, {"", std::nullopt}, {"deu", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(VoiceLanguageOf(c.name), c.language) << c.name;
    Clock.Settings.VoiceLanguage = "fr";
    EXPECT_EQ(SpokenLanguage(), VoiceLanguage::French);
    // Under the tests' C locale, no language chosen is English.
    Clock.Settings.VoiceLanguage = "";
    EXPECT_EQ(SpokenLanguage(), VoiceLanguage::English);
    // A setting that names no known language does not fail; it ends in the same English as an
    // empty one.
    Clock.Settings.VoiceLanguage = "klingon";
    EXPECT_EQ(SpokenLanguage(), VoiceLanguage::English);
}

} // namespace
