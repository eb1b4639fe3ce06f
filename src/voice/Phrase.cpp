// SPDX-License-Identifier: GPL-3.0-or-later
// The phrases the clock speaks (time, date, next alarm and timers) as words with their clips and text.
#include "voice/Phrase.h"

#include "clock/ClockReading.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

// The clip's name and the text are given apart because they can differ: the "oh" of "oh five" has
// the clip WAVEFILE_0.
PhraseWord Clip(std::string_view clip, std::string_view text)
{
    return {"WAVEFILE_" + std::string(clip), std::string(text)};
}

// A word whose clip is named after it: its letters in capitals.
PhraseWord Word(std::string_view text)
{
    // Spaces and apostrophes are dropped, so "o'clock" becomes WAVEFILE_OCLOCK and "next alarm at"
    // becomes WAVEFILE_NEXTALARMAT. Changing a word's letters therefore changes the clip it asks
    // for.
    std::string clip;
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)))
            clip += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Clip(clip, text);
}

const PhraseWord Comma = Clip("COMMA", ",");
const PhraseWord Period = Clip("PERIOD", ".");

void Append(Phrase& phrase, const Phrase& more)
{
    phrase.insert(phrase.end(), more.begin(), more.end());
}

// The numbers that have a clip of their own: 1 to 20 and the tens.
std::string_view NumberText(int number)
{
    static constexpr std::array<std::string_view, 21> small {"zero", "one", "two", "three", "four", "five", "six",
        "seven", "eight", "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen",
        "eighteen", "nineteen", "twenty"};
    static constexpr std::array<std::string_view, 10> tens {
        "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    // Above 20 only the tens digit counts: 45 would give "forty" here while NumberWord named the
    // clip 45. Callers split such numbers first and pass whole tens, up to 90.
    return number <= 20 ? small[number] : tens[number / 10];
}

PhraseWord NumberWord(int number)
{
    return Clip(std::to_string(number), NumberText(number));
}

// 1..99.
void AppendBelowHundred(Phrase& phrase, int number)
{
    if (number <= 20) {
        phrase.push_back(NumberWord(number));
        return;
    }
    // 45 becomes "forty", "five"; 30 stops after "thirty", as a units word of 0 would be spoken as
    // "zero".
    phrase.push_back(NumberWord(number / 10 * 10));
    if (number % 10 != 0)
        phrase.push_back(NumberWord(number % 10));
}

// 1..999.
void AppendBelowThousand(Phrase& phrase, int number)
{
    if (number >= 100) {
        phrase.push_back(NumberWord(number / 100));
        phrase.push_back(Word("hundred"));
    }
    // 342 gives "three hundred forty two"; 300 ends at "hundred", because AppendBelowHundred would
    // say "zero" for an empty remainder.
    if (number % 100 != 0)
        AppendBelowHundred(phrase, number % 100);
}

// "oh five" after an hour or a year's century; "ten" and up as they are.
void AppendTwoDigits(Phrase& phrase, int number)
{
    // Callers leave out 0 themselves, since it would come out as "oh zero".
    if (number < 10)
        phrase.push_back(Clip("0", "oh"));
    AppendBelowHundred(phrase, number);
}

// A minute after the hour; nothing on the hour.
void AppendMinute(Phrase& phrase, int minute)
{
    if (minute != 0)
        AppendTwoDigits(phrase, minute);
}

PhraseWord WeekdayWord(platform::TDateTime date)
{
    static constexpr std::array<std::string_view, 7> names {
        "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // DayOfWeek counts from 1 for Sunday, the table from 0.
    return Word(names[platform::DayOfWeek(date) - 1]);
}

PhraseWord MonthWord(int month)
{
    static constexpr std::array<std::string_view, 12> names {"January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    return Word(names[month - 1]);
}

// 1..31: "first", "twenty second", "thirtieth".
void AppendOrdinal(Phrase& phrase, int day)
{
    // The empty first entry lets the day itself be the index.
    static constexpr std::array<std::string_view, 21> names {"", "first", "second", "third", "fourth", "fifth", "sixth",
        "seventh", "eighth", "ninth", "tenth", "eleventh", "twelfth", "thirteenth", "fourteenth", "fifteenth",
        "sixteenth", "seventeenth", "eighteenth", "nineteenth", "twentieth"};
    // Handled apart because the split below would make 30 "thirty" followed by the empty entry. 20
    // needs no such case, having its own entry in the table.
    if (day == 30) {
        phrase.push_back(Word("thirtieth"));
        return;
    }
    if (day > 20)
        phrase.push_back(NumberWord(day / 10 * 10));
    // 22 has already added "twenty" and takes "second" from its units; 15 is looked up whole.
    phrase.push_back(Word(names[day > 20 ? day % 10 : day]));
}

// "nineteen ninety five", "nineteen oh five", "nineteen hundred", "two
// thousand", "two thousand nine", "twenty ten".
void AppendYear(Phrase& phrase, int year)
{
    // These years read as plain numbers: 2009 split into pairs would be "twenty oh nine", and 2000
    // "twenty hundred".
    if (year < 1000 || (year >= 2000 && year <= 2009)) {
        Append(phrase, NumberWords(year));
        return;
    }
    // The century has to stay below 100 for AppendBelowHundred, so this form serves years up to
    // 9999.
    AppendBelowHundred(phrase, year / 100);
    if (year % 100 == 0)
        phrase.push_back(Word("hundred"));
    else
        AppendTwoDigits(phrase, year % 100);
}

// "November fifteenth".
void AppendMonthDay(Phrase& phrase, const platform::DateParts& date)
{
    phrase.push_back(MonthWord(date.month));
    AppendOrdinal(phrase, date.day);
}

void AppendCount(Phrase& phrase, std::int64_t count, std::string_view one, std::string_view many)
{
    // Zero takes the plural, as in "zero seconds"; only a count of exactly 1 takes the singular.
    Append(phrase, NumberWords(count));
    phrase.push_back(Word(count == 1 ? one : many));
}

// "one hour five minutes", "four minutes twenty seconds", "zero seconds".
void AppendDuration(Phrase& phrase, std::int64_t seconds)
{
    // Hours are not wrapped into days: 90000 seconds is "twenty five hours".
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds / 60 % 60;
    if (hours > 0)
        AppendCount(phrase, hours, "hour", "hours");
    if (minutes > 0)
        AppendCount(phrase, minutes, "minute", "minutes");
    // Parts that are zero are left out, so 3600 is just "one hour". The second test keeps a
    // duration of 0 from adding no words at all.
    if (seconds % 60 > 0 || seconds == 0)
        AppendCount(phrase, seconds % 60, "second", "seconds");
}

// "twelve dollars fifty", "one dollar", "zero dollars oh five".
void AppendAmount(Phrase& phrase, double amount)
{
    // Rounded to whole cents before the split, so that 1.999 carries over to "two dollars". The
    // sign is dropped.
    const std::int64_t cents = std::llround(std::fabs(amount) * 100);
    AppendCount(phrase, cents / 100, "dollar", "dollars");
    if (cents % 100 != 0)
        AppendTwoDigits(phrase, static_cast<int>(cents % 100));
}

void AppendTimer(Phrase& phrase, const RunningTimer& timer)
{
    const bool down = timer.kind == RunningTimer::Kind::CountDown;
    phrase.push_back(Word(down ? "count down" : "count up"));
    phrase.push_back(Comma);
    // A negative time is spoken as "zero seconds".
    AppendDuration(phrase, std::max<std::int64_t>(timer.seconds, 0));
    if (down)
        phrase.push_back(Word("left"));
    // An amount of 0 is still spoken, as "zero dollars"; only a timer without an amount skips
    // this.
    if (!down && timer.amount) {
        phrase.push_back(Comma);
        AppendAmount(phrase, *timer.amount);
    }
}

bool IsPunctuation(const std::string& text)
{
    return text == "," || text == ".";
}

} // namespace

// Builds the text from the same words that name the clips, adding the spaces and capitals that the
// words themselves do not carry.
std::string PhraseText(const Phrase& phrase)
{
    std::string text;
    bool sentenceStart = true;
    for (const PhraseWord& word : phrase) {
        // Punctuation follows the word before it without a space; the next word brings its own.
        // Only a period makes that word start with a capital.
        if (IsPunctuation(word.text)) {
            text += word.text;
            sentenceStart = word.text == ".";
            continue;
        }
        if (!text.empty() && !word.joined)
            text += ' ';
        // Taken after the space is added, so it points at the word's own first letter. The size
        // check below covers a word with empty text, which has no letter to raise.
        const std::size_t first = text.size();
        text += word.text;
        if (sentenceStart && first < text.size())
            text[first] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[first])));
        sentenceStart = false;
    }
    return text;
}

Phrase NumberWords(std::int64_t number)
{
    // Negative numbers are spoken as "zero" too.
    if (number <= 0)
        return {NumberWord(0)};
    Phrase phrase;
    // Sees number by reference, so it works on the value as reduced below. 1,234,567 gives 1 for
    // the millions and 234 for the thousands.
    const auto group = [&](std::int64_t scale, std::string_view name) {
        if (number >= scale) {
            AppendBelowThousand(phrase, static_cast<int>(number / scale % 1000));
            phrase.push_back(Word(name));
        }
    };
    number %= 1'000'000'000;
    group(1'000'000, "million");
    // In 2,000,009 the number is above 1000 but its thousands are 0; without this test a lone
    // "thousand" would follow "two million".
    if (number / 1000 % 1000 != 0)
        group(1000, "thousand");
    if (number % 1000 != 0)
        AppendBelowThousand(phrase, static_cast<int>(number % 1000));
    return phrase;
}

Phrase TimePhrase(int clockHour, int minute)
{
    // 10 and 0 give "ten o'clock", 10 and 5 "ten oh five", 10 and 30 "ten thirty".
    Phrase phrase {NumberWord(clockHour)};
    if (minute == 0)
        phrase.push_back(Word("o'clock"));
    AppendMinute(phrase, minute);
    return phrase;
}

Phrase DatePhrase(platform::TDateTime date)
{
    const platform::DateParts parts = platform::DecodeDate(date);
    Phrase phrase {WeekdayWord(date), Comma};
    AppendMonthDay(phrase, parts);
    phrase.push_back(Comma);
    AppendYear(phrase, parts.year);
    return phrase;
}

// Names the alarm's day as briefly as is still unambiguous, then gives each timer a sentence of
// its own, also when there is no alarm.
Phrase NextPhrase(
    std::optional<platform::TDateTime> nextAlarm, platform::TDateTime now, const std::vector<RunningTimer>& timers)
{
    Phrase phrase;
    if (!nextAlarm) {
        phrase.push_back(Word("no alarms"));
    } else {
        const platform::TimeParts time = platform::DecodeTime(*nextAlarm);
        phrase.push_back(Word("next alarm at"));
        phrase.push_back(NumberWord(DialHour(time.hour)));
        AppendMinute(phrase, time.minute);
        // Decided on the 24-hour value, as the dial's hour no longer tells: 0 to 11 is AM, and
        // noon is PM.
        phrase.push_back(Word(time.hour < 12 ? "AM" : "PM"));
        phrase.push_back(Comma);
        // Compares dates, not elapsed time: at 23:50 an alarm for 00:10 is one day ahead and gets
        // its weekday, not "today".
        const double days = platform::DateOf(*nextAlarm) - platform::DateOf(now);
        if (days < 1) {
            phrase.push_back(Word("today"));
        } else {
            phrase.push_back(WeekdayWord(*nextAlarm));
            // From seven days on a weekday alone could mean a nearer day, so the month and day
            // follow, and the year where it differs from the current one.
            if (days >= 7) {
                const platform::DateParts date = platform::DecodeDate(*nextAlarm);
                AppendMonthDay(phrase, date);
                if (date.year != platform::DecodeDate(now).year) {
                    phrase.push_back(Comma);
                    AppendYear(phrase, date.year);
                }
            }
        }
    }
    for (const RunningTimer& timer : timers) {
        // The period also makes PhraseText begin the timer's words with a capital: "No alarms.
        // Count up, five minutes".
        phrase.push_back(Period);
        AppendTimer(phrase, timer);
    }
    return phrase;
}

namespace {

// In the order of SayWhat's values: both functions below convert between index and value by a
// cast, so the two must change together.
constexpr std::string_view SayWhatNames[] = {"time", "date", "next"};

} // namespace

std::optional<SayWhat> ParseSayWhat(std::string_view text)
{
    // The match is exact and case-sensitive; any other text, an empty one included, gives nullopt.
    for (std::size_t i = 0; i < std::size(SayWhatNames); ++i)
        if (text == SayWhatNames[i])
            return static_cast<SayWhat>(i);
    return std::nullopt;
}

std::string_view SayWhatName(SayWhat what)
{
    return SayWhatNames[static_cast<std::size_t>(what)];
}
