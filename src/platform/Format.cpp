// SPDX-License-Identifier: GPL-3.0-or-later
// Date, time and number patterns turned into text, with the format conventions set at start-up.
#include "platform/Format.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

// One object shared by the whole program, built on the first call, so it is ready however early
// that comes. The reference is writable: a change through it affects every later conversion.
FormatSettings& FormatConventions()
{
    static FormatSettings settings;
    return settings;
}

LocaleFormats FormatsOfLocale(const std::string& name)
{
    const QLocale locale = name.empty() ? QLocale::system() : QLocale(QString::fromStdString(name));
    LocaleFormats formats;
    // Qt's C locale writes ISO dates and a 24-hour clock; C and POSIX are the
    // US conventions here, as they have always been.
    if (locale.language() == QLocale::C)
        return formats;
    const QString time = locale.timeFormat(QLocale::ShortFormat);
    // Qt marks the 12-hour dial with "AP" or "a" in its pattern, so "h:mm AP" is 12-hour and
    // "HH:mm" 24-hour.
    formats.twentyFourHour = !time.contains('a', Qt::CaseInsensitive);
    formats.padHour = time.contains(QLatin1String("HH")) || time.contains(QLatin1String("hh"));
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = date.indexOf('d'), month = date.indexOf('M'), year = date.indexOf('y');
    // A date pattern lacking one of the three fields keeps the default date format and separator,
    // while the dial found above still counts.
    if (day < 0 || month < 0 || year < 0)
        return formats;
    // "dd.MM.yy" has day at 0, month at 3 and year at 6, giving "dd/mm/yy". The "/" here is a
    // placeholder that FormatDateTime replaces with the separator found below, "." in this case.
    formats.shortDate = year < month ? "yy/mm/dd" : day < month ? "dd/mm/yy" : "mm/dd/yy";
    // The separator follows the first field.
    const qsizetype first = std::min({day, month, year});
    for (qsizetype i = first; i < date.size(); ++i) {
        const QChar c = date[i];
        // Letters of the field, quotes and spaces are passed over, so "d. M. yyyy" gives ".".
        if (!c.isLetter() && c != '\'' && !c.isSpace()) {
            // The separator is a single char, so a character outside ASCII falls back to "/".
            formats.dateSeparator = c.unicode() < 0x80 ? c.toLatin1() : '/';
            break;
        }
    }
    return formats;
}

void UseFormats(const LocaleFormats& locale, TimeFormatChoice choice)
{
    FormatSettings& fs = FormatConventions();
    fs.ShortDateFormat = locale.shortDate;
    fs.DateSeparator = locale.dateSeparator;
    fs.TwentyFourHour
        = choice == TimeFormatChoice::System ? locale.twentyFourHour : choice == TimeFormatChoice::TwentyFourHour;
    // A 24-hour dial the user chose where the locale has none is padded.
    fs.PadHour = !locale.twentyFourHour || locale.padHour;
}

std::string ClockTimePattern(bool seconds)
{
    const FormatSettings& fs = FormatConventions();
    if (!fs.TwentyFourHour)
        return seconds ? "h:mm:ss AM/PM" : "h:mm AM/PM";
    // Without padding and with seconds this gives "h:nn:ss", so five past nine starts "9:05".
    return std::string(fs.PadHour ? "hh:nn" : "h:nn") + (seconds ? ":ss" : "");
}

std::string ColumnTimePattern()
{
    return FormatConventions().TwentyFourHour ? "hh:nn" : "hh:mm AM/PM";
}

namespace {

bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view word)
{
    // pos must not exceed text.size(), or the unsigned subtraction would wrap round and let the
    // loop read past the end.
    if (text.size() - pos < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // The casts matter because tolower is undefined for negative char values, which bytes of
        // UTF-8 text can be.
        if (std::tolower(static_cast<unsigned char>(text[pos + i]))
            != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    }
    return true;
}

// Pads but does not shorten: 7 at width 2 is "07", 12 at width 1 stays "12".
std::string Digits(int value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// Walks the pattern run by run and appends to out. It calls itself for ddddd and tt with nesting
// raised, and expands those only at nesting 0, so a stored format that contains them cannot
// recurse without end.
void AppendFormatted(
    std::string& out, std::string_view pattern, const DateParts& date, const TimeParts& time, int nesting)
{
    const FormatSettings& fs = FormatConventions();
    // Found before anything is written, because the mark usually follows the hour it changes. A
    // nested format is scanned by itself, so the AM/PM in LongTimeFormat governs its own hours and
    // not those of the outer pattern.
    bool twelveHour = false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        twelveHour = twelveHour || StartsWithNoCase(pattern, i, "am/pm");

    // Decides what m means. An hour sets it, the next date or time field clears it, and separators
    // leave it alone: the mm of "h:mm" is minutes, that of "mm/dd" the month.
    bool afterHour = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t run = 1;
        while (i + run < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[i + run])) == lower)
            ++run;

        if (c == '"' || c == '\'') {
            const std::size_t end = pattern.find(c, i + 1);
            // A quote that is not closed makes the rest of the pattern literal.
            const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        // Tested before the switch, which would otherwise read the m's of the mark as month or
        // minutes. The case of its first letter picks "AM" or "am"; hour 0 is AM and hour 12 PM.
        if (StartsWithNoCase(pattern, i, "am/pm")) {
            const bool upper = std::isupper(static_cast<unsigned char>(c));
            out += time.hour < 12 ? (upper ? "AM" : "am") : (upper ? "PM" : "pm");
            i += 5;
            continue;
        }
        switch (lower) {
        case 'd':
            if (run >= 5 && nesting == 0) {
                AppendFormatted(out, fs.ShortDateFormat, date, time, nesting + 1);
                // run is cut to the letters used up, since i advances by it at the end; further
                // letters start a new field.
                run = 5;
            } else {
                run = std::min<std::size_t>(run, 2);
                out += Digits(date.day, static_cast<int>(run));
            }
            afterHour = false;
            break;
        case 'm':
            run = std::min<std::size_t>(run, 2);
            out += Digits(afterHour ? time.minute : date.month, static_cast<int>(run));
            afterHour = false;
            break;
        case 'y':
            // 1995 is "1995" for yyyy and "95" for yy or a single y.
            if (run >= 4) {
                out += Digits(date.year, 4);
                run = 4;
            } else {
                out += Digits(date.year % 100, 2);
                run = std::min<std::size_t>(run, 2);
            }
            afterHour = false;
            break;
        case 'h': {
            run = std::min<std::size_t>(run, 2);
            int hour = time.hour;
            if (twelveHour) {
                // 0 becomes 12, 12 stays 12 and 13 becomes 1.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += Digits(hour, static_cast<int>(run));
            afterHour = true;
            break;
        }
        case 'n':
            run = std::min<std::size_t>(run, 2);
            out += Digits(time.minute, static_cast<int>(run));
            afterHour = false;
            break;
        case 's':
            run = std::min<std::size_t>(run, 2);
            out += Digits(time.second, static_cast<int>(run));
            afterHour = false;
            break;
        case 't':
            if (run >= 2 && nesting == 0) {
                AppendFormatted(out, fs.LongTimeFormat, date, time, nesting + 1);
                run = 2;
            } else {
                // A single t is no field and is copied as it stands.
                out += c;
                run = 1;
            }
            afterHour = false;
            break;
        case '/':
            out += fs.DateSeparator;
            run = 1;
            break;
        case ':':
            out += fs.TimeSeparator;
            run = 1;
            break;
        default:
            out += c;
            run = 1;
            break;
        }
        i += run;
    }
}

} // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value)
{
    std::string out;
    AppendFormatted(out, pattern, DecodeDate(value), DecodeTime(value), 0);
    return out;
}

std::string DateToStr(TDateTime value)
{
    return FormatDateTime(FormatConventions().ShortDateFormat, value);
}

std::string TimeToStr(TDateTime value)
{
    return FormatDateTime(FormatConventions().LongTimeFormat, value);
}

std::string FormatIsoLocal(TDateTime value)
{
    const DateParts date = DecodeDate(value);
    const TimeParts time = DecodeTime(value);
    // Qt applies the local time zone's rules to this date, so summer and winter moments can get
    // different offsets.
    const QDateTime local(QDate(date.year, date.month, date.day), QTime(time.hour, time.minute, time.second));
    const int offset = local.offsetFromUtc() / 60;
    // The sign is split off first: -210 minutes become 210 and print as "-03:30", whereas dividing
    // the negative number would put a sign in both parts.
    const int size = std::abs(offset);
    return Digits(date.year, 4) + '-' + Digits(date.month, 2) + '-' + Digits(date.day, 2) + 'T' + Digits(time.hour, 2)
        + ':' + Digits(time.minute, 2) + ':' + Digits(time.second, 2) + (offset < 0 ? '-' : '+') + Digits(size / 60, 2)
        + ':' + Digits(size % 60, 2);
}

// With "$####0.#0", 2.5 gives "$2.50" and -1234.567 gives "-$1234.57": the minus goes before the
// literal text.
std::string FormatFloat(std::string_view pattern, double value)
{
    const std::size_t first = pattern.find_first_of("#0");
    const std::size_t last = pattern.find_last_of("#0");
    // A pattern without a digit place is returned as it is, without the value.
    if (first == std::string_view::npos)
        return std::string(pattern);

    const std::string_view body = pattern.substr(first, last - first + 1);
    const std::size_t point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view {} : body.substr(point + 1);

    int minWhole = 0;
    for (char c : whole)
        minWhole += c == '0';
    int maxFraction = 0;
    int minFraction = 0;
    for (char c : fraction) {
        if (c == '#' || c == '0')
            ++maxFraction;
        // The last 0 sets the minimum, so a # before it is shown as well: "#0" needs two decimals,
        // "0#" one.
        if (c == '0')
            minFraction = maxFraction;
    }

    // The largest double has 309 whole digits, which leaves room for the point and 89 decimals.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", maxFraction, std::fabs(value));
    std::string digits = buffer;
    std::string wholeDigits = digits.substr(0, digits.find('.'));
    std::string fractionDigits
        = digits.find('.') == std::string::npos ? std::string {} : digits.substr(digits.find('.') + 1);

    // Judged after rounding: -0.001 at two decimals is "0.00" and gets no minus.
    const bool negative = value < 0 && digits.find_first_of("123456789") != std::string::npos;
    // With "#.0", 0.5 is written ".5"; a 0 before the point keeps the zero.
    if (wholeDigits == "0" && minWhole == 0)
        wholeDigits.clear();
    while (static_cast<int>(wholeDigits.size()) < minWhole)
        wholeDigits.insert(0, 1, '0');
    // With "0.0#", "2.50" is cut to "2.5" and "2.00" to "2.0".
    while (static_cast<int>(fractionDigits.size()) > minFraction && fractionDigits.back() == '0')
        fractionDigits.pop_back();

    std::string out = negative ? "-" : "";
    out.append(pattern.substr(0, first));
    out += wholeDigits;
    // The separator goes when no decimals are left: 3 with "0.##" is "3".
    if (!fractionDigits.empty()) {
        out += FormatConventions().DecimalSeparator;
        out += fractionDigits;
    }
    out.append(pattern.substr(last + 1));
    return out;
}

} // namespace platform
