// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken phrases in German, French and Spanish: numbers, the time, the
// date, the next alarm and the timers, each by its own language's rules.
#include "voice/Phrase.h"

#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

using Words20 = std::array<std::string_view, 20>;
using Tens = std::array<std::string_view, 10>;
using Names7 = std::array<std::string_view, 7>;
using Names12 = std::array<std::string_view, 12>;

// What a language says around its numbers.
struct LanguageWords {
    std::string_view prefix; // of its clips' names: WAVEFILE_DE_...
    Words20 small; // 0..19
    // The first two entries stay blank because belowHundredText takes 0..19 from small before it
    // indexes tens.
    Tens tens; // 20, 30, ... 90 at [2..9]
    Names7 weekdays; // Sunday first
    Names12 months;
    // The tables below fill these members by position, and neighbours share one type. A swapped or
    // dropped string would still compile and be spoken in the wrong place, so members and
    // initialisers must keep the same order.
    std::string_view nextAlarmAt, noAlarms, today, countDown, countUp, left;
    std::string_view hour, hours, minute, minutes, second, seconds, dollar, dollars;
};

// small[1] is "eins", the form that stands alone or ends a number. The forms before a noun or a
// larger unit, "ein" and "eine", are chosen by the append methods.
const LanguageWords German {"DE",
    {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf",
        "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"},
    {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
        "Dezember"},
    "nächster Alarm um", "keine Alarme", "heute", "Countdown", "Stoppuhr", "übrig", "Stunde", "Stunden", "Minute",
    "Minuten", "Sekunde", "Sekunden", "Dollar", "Dollar"};

// The tens for 70 and 90 repeat those for 60 and 80 because French counts on from them: 75 is
// "soixante" with "quinze", 95 "quatre-vingt" with "quinze".
const LanguageWords French {"FR",
    {"zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "dix", "onze", "douze", "treize",
        "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"},
    {"", "", "vingt", "trente", "quarante", "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"},
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
        "décembre"},
    "prochaine alarme à", "aucune alarme", "aujourd'hui", "compte à rebours", "chronomètre", "restant", "heure",
    "heures", "minute", "minutes", "seconde", "secondes", "dollar", "dollars"};

const LanguageWords Spanish {"ES",
    {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "diez", "once", "doce", "trece",
        "catorce", "quince", "dieciséis", "diecisiete", "dieciocho", "diecinueve"},
    {"", "", "veinte", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"},
    {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
        "diciembre"},
    "próxima alarma a", "no hay alarmas", "hoy", "cuenta atrás", "cronómetro", "restantes", "hora", "horas", "minuto",
    "minutos", "segundo", "segundos", "dólar", "dólares"};

// The default also takes English, which has no table here. The public functions at the end
// therefore answer English themselves before they make a Speaker.
const LanguageWords& WordsOf(VoiceLanguage language)
{
    switch (language) {
    case VoiceLanguage::German: return German;
    case VoiceLanguage::French: return French;
    default: return Spanish;
    }
}

// A clip's name from its text: letters and digits in capitals, accents
// taken off (ä is AE, ß is SS), anything else an underscore.
std::string ClipName(std::string_view prefix, std::string_view text)
{
    // In UTF-8 each of these letters is two bytes, so they are matched as strings and not as
    // single characters. Only small letters are listed; a word with a new accented letter needs an
    // entry here, or its clip name is built from the letter's separate bytes.
    static const std::pair<std::string_view, std::string_view> accents[] = {{"ä", "AE"}, {"ö", "OE"}, {"ü", "UE"},
        {"ß", "SS"}, {"à", "A"}, {"â", "A"}, {"á", "A"}, {"ç", "C"}, {"é", "E"}, {"è", "E"}, {"ê", "E"}, {"ë", "E"},
        {"í", "I"}, {"î", "I"}, {"ï", "I"}, {"ñ", "N"}, {"ó", "O"}, {"ô", "O"}, {"ú", "U"}, {"û", "U"}, {"ù", "U"}};
    // "März" in German becomes WAVEFILE_DE_MAERZ, "aujourd'hui" in French WAVEFILE_FR_AUJOURD_HUI.
    // The resource names have to follow this rule, so changing a word's text also changes the clip
    // it asks for.
    std::string name = "WAVEFILE_" + std::string(prefix) + "_";
    for (std::size_t i = 0; i < text.size();) {
        const auto accent = std::find_if(std::begin(accents), std::end(accents),
            [&](const auto& a) { return text.substr(i, a.first.size()) == a.first; });
        if (accent != std::end(accents)) {
            name += accent->second;
            // Steps over the whole letter, so its second byte is not read again as a character of
            // its own.
            i += accent->first.size();
            continue;
        }
        // The cast matters: isalnum and toupper are undefined for a negative char, which a byte of
        // a multi-byte letter can be.
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    }
    return name;
}

// Builds one phrase in one language. The public methods each start an empty phrase and the append
// methods add words at its end, so numbers, times and dates can be strung together in any order.
// It holds no state besides the language and its words, and serves as a short-lived temporary.
class Speaker {
public:
    explicit Speaker(VoiceLanguage language)
        : language_(language)
        , words_(WordsOf(language))
    {
    }

    Phrase number(std::int64_t n) const
    {
        Phrase phrase;
        appendNumber(phrase, n);
        return phrase;
    }

    Phrase time(int hour, int minute) const
    {
        Phrase phrase;
        appendTime(phrase, hour, minute);
        return phrase;
    }

    Phrase date(platform::TDateTime date) const
    {
        // The fifteenth of November 1995 gives "Mittwoch, der fünfzehnte November,
        // neunzehnhundertfünfundneunzig" in German and "miércoles, quince de noviembre de mil
        // novecientos noventa y cinco" in Spanish, where "de" takes the place of the second comma.
        const platform::DateParts parts = platform::DecodeDate(date);
        Phrase phrase {weekday(date), comma()};
        appendDayMonth(phrase, parts);
        if (language_ == VoiceLanguage::Spanish)
            phrase.push_back(word("de"));
        else
            phrase.push_back(comma());
        appendYear(phrase, parts.year);
        return phrase;
    }

    Phrase next(std::optional<platform::TDateTime> nextAlarm, platform::TDateTime now,
        const std::vector<RunningTimer>& timers) const
    {
        Phrase phrase;
        if (!nextAlarm) {
            phrase.push_back(word(words_.noAlarms));
        } else {
            const platform::TimeParts time = platform::DecodeTime(*nextAlarm);
            phrase.push_back(word(words_.nextAlarmAt));
            appendTime(phrase, time.hour, time.minute);
            phrase.push_back(comma());
            // Both sides are cut to their dates first, so this counts midnights and not spans of
            // 24 hours: an alarm at 00:30 seen from 23:50 is one day off and gets its weekday, not
            // "today".
            const double days = platform::DateOf(*nextAlarm) - platform::DateOf(now);
            if (days < 1) {
                phrase.push_back(word(words_.today));
            } else {
                phrase.push_back(weekday(*nextAlarm));
                // From seven days on the weekday alone would be ambiguous, since it comes round
                // again: on a Wednesday, an alarm for the next Wednesday is exactly 7 days off and
                // so also gets its date.
                if (days >= 7) {
                    phrase.push_back(comma());
                    const platform::DateParts date = platform::DecodeDate(*nextAlarm);
                    appendDayMonth(phrase, date);
                    // The year is spoken only when it differs from the present one, as for an
                    // alarm in January heard in December.
                    if (date.year != platform::DecodeDate(now).year) {
                        phrase.push_back(comma());
                        appendYear(phrase, date.year);
                    }
                }
            }
        }
        for (const RunningTimer& timer : timers) {
            // The period ends the sentence before each timer, so PhraseText starts the timer with
            // a capital. Its clip, like the comma's, has no language in its name and is shared by
            // the languages.
            phrase.push_back(PhraseWord {"WAVEFILE_PERIOD", "."});
            appendTimer(phrase, timer);
        }
        return phrase;
    }

private:
    PhraseWord word(std::string_view text, bool joined = false) const
    {
        // The clip is named after the text, so two forms of a word, such as "heure" and "heures",
        // are two clips.
        return {ClipName(words_.prefix, text), std::string(text), joined};
    }
    static PhraseWord comma() { return {"WAVEFILE_COMMA", ","}; }
    // DayOfWeek counts from 1 for Sunday, the table from 0.
    PhraseWord weekday(platform::TDateTime date) const { return word(words_.weekdays[platform::DayOfWeek(date) - 1]); }

    // 0..99 as the language writes it standing alone; one clip each.
    std::string belowHundredText(int n) const
    {
        // Numbers under twenty have their own words in all three languages. What follows may rely
        // on n being 20..99, a range the callers have to keep, as the tables are indexed
        // unchecked.
        if (n < 20)
            return std::string(words_.small[n]);
        const int units = n % 10;
        const std::string tens(words_.tens[n / 10]);
        switch (language_) {
        case VoiceLanguage::German:
            // Units come before tens, with "eins" cut to "ein": 21 is "ein" + "und" + "zwanzig",
            // 45 "fünfundvierzig".
            return units == 0 ? tens : std::string(units == 1 ? "ein" : words_.small[units]) + "und" + tens;
        case VoiceLanguage::French: {
            // 70..79 and 90..99 count on from sixty and eighty with 10..19.
            const int rest = n / 10 == 7 || n / 10 == 9 ? n % 20 : units;
            if (rest == 0)
                return n == 80 ? "quatre-vingts" : tens;
            // "et" joins a 1 or 11 below eighty: "vingt-et-un" and "soixante-et-onze", but
            // "quatre-vingt-un" and "quatre-vingt-onze".
            const bool et = (rest == 1 || rest == 11) && n < 80;
            return tens + (et ? "-et-" : "-") + std::string(words_.small[rest]);
        }
        default: {
            // The twenties are written as one word, some with an accent that the unit alone lacks
            // ("dos", "veintidós"), so they can't be put together from tens and units as 31,
            // "treinta y uno", can.
            static constexpr std::array<std::string_view, 10> twenties {"veinte", "veintiuno", "veintidós",
                "veintitrés", "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
            if (n < 30)
                return std::string(twenties[units]);
            return units == 0 ? tens : tens + " y " + std::string(words_.small[units]);
        }
        }
    }
    PhraseWord belowHundred(int n, bool joined = false) const
    {
        // These clips are named by number, WAVEFILE_DE_21, and not by text. Forms that differ from
        // the number standing alone, such as "veintiún" or "vingt-et-une", therefore need clips
        // named by their text, or they would be heard as the plain number.
        return {"WAVEFILE_" + std::string(words_.prefix) + "_" + std::to_string(n), belowHundredText(n), joined};
    }

    // A group of three digits, 1..999. German writes it as one word, its
    // parts joined; before a larger unit its last 1 is "ein" (Spanish "un",
    // "veintiún"), and French "cents" and "quatre-vingts" lose their s.
    void appendGroup(Phrase& phrase, int n, bool beforeUnit) const
    {
        const int hundreds = n / 100;
        const int rest = n % 100;
        const bool joined = language_ == VoiceLanguage::German;
        bool first = true;
        // Every part of the group goes through here. The first is left unjoined, since it may
        // follow a separate word; a caller that wants it attached sets the flag afterwards, as
        // appendNumber does. German 345 gives "drei", then "hundert" and "fünfundvierzig", both
        // joined.
        const auto add = [&](PhraseWord w) {
            w.joined = joined && !first;
            first = false;
            phrase.push_back(std::move(w));
        };
        if (hundreds > 0) {
            switch (language_) {
            case VoiceLanguage::German:
                add(hundreds == 1 ? word("ein") : belowHundred(hundreds));
                add(word("hundert"));
                break;
            case VoiceLanguage::French:
                // A single hundred has no "un" before it: 100 is "cent", 200 "deux cents", 250
                // "deux cent cinquante".
                if (hundreds > 1)
                    add(belowHundred(hundreds));
                add(word(hundreds > 1 && rest == 0 && !beforeUnit ? "cents" : "cent"));
                break;
            default: {
                static constexpr std::array<std::string_view, 10> names {"", "ciento", "doscientos", "trescientos",
                    "cuatrocientos", "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
                // "cien" is for exactly 100. With more behind it the word is "ciento", so 101 is
                // "ciento uno". The other hundreds have one fixed word each.
                add(word(n == 100 ? "cien" : names[hundreds]));
                break;
            }
            }
        }
        if (rest == 0)
            return;
        // 11 is left out because it has a word of its own, "elf" or "once", which doesn't change
        // before a unit.
        if (beforeUnit && rest % 10 == 1 && rest != 11) {
            // The 1 that stands before thousand or million.
            if (language_ == VoiceLanguage::German) {
                if (rest == 1)
                    add(word("ein"));
                else
                    add(belowHundred(rest));
                return;
            }
            if (language_ == VoiceLanguage::Spanish) {
                // Gives "un", "veintiún" or, for 31, "treinta y un". The whole text is one word of
                // the phrase with one clip, WAVEFILE_ES_TREINTA_Y_UN.
                const std::string text = rest == 1 ? "un"
                    : rest == 21                   ? "veintiún"
                                                   : std::string(words_.tens[rest / 10]) + " y un";
                add({ClipName(words_.prefix, text), text});
                return;
            }
        }
        // Standing alone, 80 is "quatre-vingts", which is what belowHundred would give, so the
        // form without s is added by its text.
        if (language_ == VoiceLanguage::French && beforeUnit && rest == 80) {
            add(word("quatre-vingt"));
            return;
        }
        add(belowHundred(rest));
    }

    void appendNumber(Phrase& phrase, std::int64_t n) const
    {
        // Negative numbers are spoken as zero. This must come before the split, where a negative
        // remainder would reach the word tables as an index.
        if (n <= 0) {
            phrase.push_back(belowHundred(0));
            return;
        }
        // Keeps the millions below 1000, as appendGroup takes three digits. 1,234,567 splits into
        // 1, 234 and 567.
        n %= 1'000'000'000;
        const int millions = static_cast<int>(n / 1'000'000);
        const int thousands = static_cast<int>(n / 1000 % 1000);
        const int rest = static_cast<int>(n % 1000);
        const bool german = language_ == VoiceLanguage::German;
        if (millions > 0) {
            // One million is a noun with its own article and singular: "eine Million", "un
            // million", "un millón". From two on the group and the plural are used.
            if (millions == 1) {
                phrase.push_back(word(german ? "eine" : "un"));
                phrase.push_back(word(german ? "Million" : language_ == VoiceLanguage::French ? "million" : "millón"));
            } else {
                appendGroup(phrase, millions, true);
                phrase.push_back(word(german                 ? "Millionen"
                        : language_ == VoiceLanguage::French ? "millions"
                                                             : "millones"));
            }
        }
        if (thousands > 0) {
            // French and Spanish say a lone thousand without its one.
            if (thousands != 1 || german)
                appendGroup(phrase, thousands, true);
            // In German the unit is joined to its group, "zwei" "tausend" giving "zweitausend",
            // while the millions before stay a separate word.
            phrase.push_back(word(german ? "tausend" : language_ == VoiceLanguage::French ? "mille" : "mil", german));
        }
        if (rest > 0) {
            // Remembers where the last group starts, because appendGroup leaves its first word
            // unjoined. For German 1,001 the words are "ein", "tausend" and "eins", and marking
            // the last one gives "eintausendeins". After millions without thousands it stays
            // apart: "eine Million eins".
            const std::size_t start = phrase.size();
            appendGroup(phrase, rest, false);
            // A German number is one word up to its millions.
            if (german && start > 0 && thousands > 0)
                phrase[start].joined = true;
        }
    }

    // A number before a feminine word (Stunde, heure, hora): its last 1 is
    // "eine", "une", "una".
    void appendFeminine(Phrase& phrase, int n) const
    {
        const bool french = language_ == VoiceLanguage::French;
        // French 71 and 91 end in onze, not un.
        const bool endsInOne = n % 10 == 1 && n != 11 && n < 100 && !(french && (n / 10 == 7 || n / 10 == 9));
        // German is left out since its compound numbers end in the tens: 21 stays "einundzwanzig"
        // before "Minuten", and just the lone 1 changes, below.
        if (endsInOne && n > 1 && language_ != VoiceLanguage::German) {
            const std::string tens(words_.tens[n / 10]);
            // 21 gives "vingt-et-une" or "veintiuna", 31 "trente-et-une" or "treinta y una", and
            // French 81 "quatre-vingt-une", without "et" as in belowHundredText.
            const std::string text = french ? tens + (n < 80 ? "-et-une" : "-une")
                : n == 21                   ? "veintiuna"
                                            : tens + " y una";
            phrase.push_back({ClipName(words_.prefix, text), text});
            return;
        }
        if (n == 1) {
            phrase.push_back(word(language_ == VoiceLanguage::German ? "eine" : french ? "une" : "una"));
            return;
        }
        appendNumber(phrase, n);
    }

    void appendTime(Phrase& phrase, int hour, int minute) const
    {
        switch (language_) {
        case VoiceLanguage::German:
            // "ein Uhr", "zehn Uhr fünfzehn", "null Uhr eins".
            phrase.push_back(hour == 1 ? word("ein") : belowHundred(hour));
            phrase.push_back(word("Uhr"));
            if (minute != 0)
                phrase.push_back(belowHundred(minute));
            break;
        case VoiceLanguage::French:
            // "une heure", "dix heures quinze", "zéro heure cinq".
            appendFeminine(phrase, hour);
            // Zero takes the singular here, unlike in appendCount, where everything but 1 takes
            // the plural.
            phrase.push_back(word(hour > 1 ? "heures" : "heure"));
            if (minute != 0)
                appendFeminine(phrase, minute);
            break;
        default: {
            // "la una y cinco", "las diez en punto".
            const int dial = DialHour(hour);
            phrase.push_back(word(dial == 1 ? "la" : "las"));
            appendFeminine(phrase, dial);
            if (minute == 0) {
                phrase.push_back(word("en punto"));
            } else {
                phrase.push_back(word("y"));
                // The minute is a bare number with no noun after it, so it keeps the masculine
                // form: "las diez y uno".
                phrase.push_back(belowHundred(minute));
            }
            break;
        }
        }
    }

    // German "der fünfzehnte November", French "quinze novembre" (the 1st
    // "premier"), Spanish "quince de noviembre" (the 1st "primero").
    void appendDayMonth(Phrase& phrase, const platform::DateParts& date) const
    {
        const std::string_view month = words_.months[date.month - 1];
        switch (language_) {
        case VoiceLanguage::German: {
            phrase.push_back(word("der"));
            // The irregular ordinals come first. The rest take "te" up to 19 and "ste" from 20:
            // "fünfzehnte", "einunddreißigste".
            const std::string text = date.day == 1 ? "erste"
                : date.day == 3                    ? "dritte"
                : date.day == 7                    ? "siebte"
                : date.day == 8                    ? "achte"
                : date.day < 20                    ? belowHundredText(date.day) + "te"
                                                   : belowHundredText(date.day) + "ste";
            // The O keeps the ordinal's clip apart from the plain number's: WAVEFILE_DE_O15 is
            // "fünfzehnte", WAVEFILE_DE_15 "fünfzehn".
            phrase.push_back({"WAVEFILE_DE_O" + std::to_string(date.day), text});
            phrase.push_back(word(month));
            break;
        }
        case VoiceLanguage::French:
            phrase.push_back(date.day == 1 ? word("premier") : belowHundred(date.day));
            phrase.push_back(word(month));
            break;
        default:
            phrase.push_back(date.day == 1 ? word("primero") : belowHundred(date.day));
            phrase.push_back(word("de"));
            phrase.push_back(word(month));
            break;
        }
    }

    // German says the years 1100 to 1999 in hundreds ("neunzehnhundert-
    // fünfundneunzig"); every other year, and every year in French and
    // Spanish, is a number.
    void appendYear(Phrase& phrase, int year) const
    {
        if (language_ != VoiceLanguage::German || year < 1100 || year >= 2000) {
            appendNumber(phrase, year);
            return;
        }
        // 1995 is 19, "hundert" and 95. The last two are joined, so the text is one word, and a
        // round year such as 1900 ends after "hundert".
        phrase.push_back(belowHundred(year / 100));
        phrase.push_back(word("hundert", true));
        if (year % 100 != 0)
            phrase.push_back(belowHundred(year % 100, true));
    }

    void appendCount(
        Phrase& phrase, std::int64_t count, std::string_view one, std::string_view many, bool feminine) const
    {
        // Units are feminine or masculine by language, so the caller says which. The limit keeps
        // to the range in which appendFeminine changes the ending.
        if (feminine && count < 100)
            appendFeminine(phrase, static_cast<int>(count));
        else if (count == 1)
            phrase.push_back(word(language_ == VoiceLanguage::German ? "ein" : "un"));
        else if (language_ == VoiceLanguage::Spanish && count < 1000)
            appendGroup(phrase, static_cast<int>(count), true); // "veintiún minutos"
        else
            appendNumber(phrase, count);
        phrase.push_back(word(count == 1 ? one : many));
    }

    void appendTimer(Phrase& phrase, const RunningTimer& timer) const
    {
        const bool down = timer.kind == RunningTimer::Kind::CountDown;
        phrase.push_back(word(down ? words_.countDown : words_.countUp));
        phrase.push_back(comma());
        // A timer below zero is spoken as one at zero, which also keeps the divisions and
        // remainders below from turning negative.
        const std::int64_t seconds = std::max<std::int64_t>(timer.seconds, 0);
        // Minute and second are feminine in German and French, masculine in Spanish.
        const bool feminineUnits = language_ != VoiceLanguage::Spanish;
        // Units that are zero are left out: 260 seconds give 4 minutes and 20 seconds, 3900
        // seconds give 1 hour and 5 minutes with no seconds.
        if (seconds / 3600 > 0)
            appendCount(phrase, seconds / 3600, words_.hour, words_.hours, true);
        if (seconds / 60 % 60 > 0)
            appendCount(phrase, seconds / 60 % 60, words_.minute, words_.minutes, feminineUnits);
        if (seconds % 60 > 0 || seconds == 0)
            appendCount(phrase, seconds % 60, words_.second, words_.seconds, feminineUnits);
        if (down)
            phrase.push_back(word(words_.left));
        // An amount belongs to timers counting up and is ignored for a countdown. Its sign is
        // dropped.
        if (!down && timer.amount) {
            phrase.push_back(comma());
            // Rounds to whole cents before dollars and cents are split, so the cents can't come
            // out as 100: 1.999 becomes 200 cents, which is 2 dollars and nothing more. 12.50
            // becomes 1250, spoken "douze dollars cinquante".
            const std::int64_t cents = std::llround(std::fabs(*timer.amount) * 100);
            appendCount(phrase, cents / 100, words_.dollar, words_.dollars, false);
            if (cents % 100 != 0)
                phrase.push_back(belowHundred(static_cast<int>(cents % 100)));
        }
    }

    VoiceLanguage language_;
    // Refers to one of the constant tables above, which last as long as the program, so copying a
    // Speaker is harmless.
    const LanguageWords& words_;
};

} // namespace

constexpr std::pair<VoiceLanguage, std::string_view> LanguageCodes[] = {{VoiceLanguage::English, "en"},
    {VoiceLanguage::German, "de"}, {VoiceLanguage::French, "fr"}, {VoiceLanguage::Spanish, "es"}};

std::optional<VoiceLanguage> VoiceLanguageOf(std::string_view name)
{
    // Keeps what stands before the first separator: "de_DE.UTF-8" and "de-AT" both give "de". With
    // no separator the whole name is compared, so "german" matches nothing, and neither does "DE",
    // as case counts.
    const std::string_view code = name.substr(0, name.find_first_of("_-.@"));
    for (const auto& [language, known] : LanguageCodes) {
        if (code == known)
            return language;
    }
    return std::nullopt;
}

std::string LanguageCode(VoiceLanguage language)
{
    for (const auto& [known, code] : LanguageCodes) {
        if (known == language)
            return std::string(code);
    }
    // Each language of the enumeration is in the table, so this is reached only by a value cast
    // from outside it.
    return "en";
}

VoiceLanguage SpokenLanguage()
{
    // A setting that names no spoken language isn't an error; it leaves the choice to the system's
    // locale. A locale such as "C" matches nothing either and ends in English.
    if (const auto chosen = VoiceLanguageOf(Clock.Settings.VoiceLanguage))
        return *chosen;
    return VoiceLanguageOf(QLocale::system().name().toStdString()).value_or(VoiceLanguage::English);
}

Phrase NumberWords(std::int64_t number, VoiceLanguage language)
{
    // English has its own rules in the overload without a language. The other languages go through
    // a Speaker, which may die at the end of the line because the phrase is returned by value.
    return language == VoiceLanguage::English ? NumberWords(number) : Speaker(language).number(number);
}

Phrase TimePhrase(int hour, int minute, VoiceLanguage language)
{
    // The English overload expects the hour on the dial, 1..12, while Speaker takes 0..23 and
    // converts for itself where its language needs it. Passing a dial hour to Speaker would lose
    // morning and afternoon in German and French.
    return language == VoiceLanguage::English ? TimePhrase(DialHour(hour), minute)
                                              : Speaker(language).time(hour, minute);
}

Phrase DatePhrase(platform::TDateTime date, VoiceLanguage language)
{
    return language == VoiceLanguage::English ? DatePhrase(date) : Speaker(language).date(date);
}

Phrase NextPhrase(std::optional<platform::TDateTime> nextAlarm, platform::TDateTime now,
    const std::vector<RunningTimer>& timers, VoiceLanguage language)
{
    return language == VoiceLanguage::English ? NextPhrase(nextAlarm, now, timers)
                                              : Speaker(language).next(nextAlarm, now, timers);
}
