// SPDX-License-Identifier: GPL-3.0-or-later
// User text to number, time and date, raising EConvertError with the message the user sees.
#include "platform/Convert.h"

#include "platform/Format.h"
#include "platform/Translate.h"

#include <QtGlobal>

#include <cctype>
#include <charconv>
#include <limits>

namespace platform {

namespace {

// what: the message's source text, '%1' standing for the text refused.
[[noreturn]] void Fail(std::string_view text, const char* what)
{
    // The message quotes the text as the caller passed it, blanks included. This never returns, so
    // code after a failed check may rely on the check having held.
    throw EConvertError(Tr("Convert", what).arg(text));
}

// Space and tab only: a line break or any other white space counts as ordinary text and makes the
// value refused.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A small cursor over the text being scanned; every scan skips leading blanks.
struct Scanner {
    std::string_view text;
    // Never passes text.size(), so text.size() - pos cannot wrap around. A scan that fails may
    // still have moved it over blanks, but over nothing else.
    std::size_t pos = 0;

    void blanks()
    {
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
    }
    bool atEnd() const { return pos >= text.size(); }

    // Up to four digits, as the time and date readers allow.
    bool number(int& value, int& length)
    {
        blanks();
        const std::size_t start = pos;
        value = 0;
        // A fifth digit stays unread, so "12345" yields 1234 and the caller then fails on the
        // leftover 5. The limit also keeps value at 9999 or less, so it cannot overflow.
        while (pos < text.size() && IsDigit(text[pos]) && pos - start < 4)
            value = value * 10 + (text[pos++] - '0');
        // The length counts digits, leading zeros included, which lets ScanDate tell the year
        // "0099" from "99".
        length = static_cast<int>(pos - start);
        return length > 0;
    }
    bool number(int& value)
    {
        int length = 0;
        return number(value, length);
    }

    bool character(char c)
    {
        blanks();
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }

    bool word(std::string_view w)
    {
        blanks();
        // An empty w must not match: an empty TimeAMString would otherwise turn every time into a
        // morning one.
        if (w.empty() || text.size() - pos < w.size())
            return false;
        // Compares without regard to case, and moves pos only after the whole word has matched, so
        // the next candidate starts at the same place.
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(text[pos + i]))
                != std::toupper(static_cast<unsigned char>(w[i])))
                return false;
        }
        pos += w.size();
        return true;
    }

    // -1 none, 0 morning, 12 afternoon.
    int marker()
    {
        const FormatSettings& fs = FormatConventions();
        if (word(fs.TimeAMString) || word("AM"))
            return 0;
        if (word(fs.TimePMString) || word("PM"))
            return 12;
        return -1;
    }
};

bool ScanTime(Scanner& s, TDateTime& result)
{
    const char sep = FormatConventions().TimeSeparator;
    // The marker may stand before the hour or after the time: "PM 3:15" and "3:15 PM" both give
    // 15:15. The second look is taken only when the first found none.
    int base = s.marker();
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!s.number(hour))
        return false;
    if (s.character(sep)) {
        if (!s.number(minute))
            return false;
        // A separator promises a number: "7" and "7:30" are complete, while "7:" and "7:30:" are
        // refused.
        if (s.character(sep) && !s.number(second))
            return false;
    }
    if (base < 0)
        base = s.marker();
    if (base >= 0) {
        // With a marker the hour must be 1 to 12. The remainder turns 12 into 0 before base is
        // added, so 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
        if (hour == 0 || hour > 12)
            return false;
        hour = hour % 12 + base;
    }
    // Trailing blanks are consumed here because the caller accepts the text only if the scanner
    // stands at its end.
    s.blanks();
    return TryEncodeTime(hour, minute, second, 0, result);
}

// The order of day, month and year in the short date format.
enum class DateOrder { MDY, DMY, YMD };

// The first d, m or y in the format decides, in either case: "yyyy-mm-dd" gives YMD. A format with
// none of them counts as MDY.
DateOrder OrderOf(std::string_view format)
{
    for (char c : format) {
        switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'd': return DateOrder::DMY;
        case 'y': return DateOrder::YMD;
        case 'm': return DateOrder::MDY;
        default: break;
        }
    }
    return DateOrder::MDY;
}

bool ScanDate(Scanner& s, TDateTime& result)
{
    const FormatSettings& fs = FormatConventions();
    int n1 = 0, n2 = 0, n3 = 0;
    int len1 = 0, len2 = 0, len3 = 0;
    if (!s.number(n1, len1) || !s.character(fs.DateSeparator) || !s.number(n2, len2))
        return false;
    const DateParts today = DecodeDate(Date());
    int y = today.year, m = 0, d = 0;
    int yearLength = 4;
    if (s.character(fs.DateSeparator)) {
        if (!s.number(n3, len3))
            return false;
        switch (OrderOf(fs.ShortDateFormat)) {
        case DateOrder::MDY:
            y = n3;
            yearLength = len3;
            m = n1;
            d = n2;
            break;
        case DateOrder::DMY:
            y = n3;
            yearLength = len3;
            d = n1;
            m = n2;
            break;
        case DateOrder::YMD:
            y = n1;
            yearLength = len1;
            m = n2;
            d = n3;
            break;
        }
        // The century is added by digits typed, not by value: in 2024, "99" becomes 2099 and
        // "0099" stays year 99. There is no sliding window that would pick the previous century.
        if (yearLength <= 2)
            y += today.year / 100 * 100;
    } else if (OrderOf(fs.ShortDateFormat) == DateOrder::DMY) {
        d = n1;
        m = n2;
    } else {
        // Without a year, a year-first format also reads month then day. The current year is
        // already in y, so 29 February passes only in a leap year.
        m = n1;
        d = n2;
    }
    s.blanks();
    return TryEncodeDate(y, m, d, result);
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    int base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        // Needs at least one character after the prefix. A bare "0x" is read as decimal, stops at
        // the x and is refused.
        ++pos;
    } else if (text.size() - pos > 2 && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        base = 16;
        pos += 2;
    }
    // Held in 64 bits so that 2147483648, the magnitude of the smallest 32-bit value, fits before
    // the sign is applied.
    std::int64_t magnitude = 0;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, magnitude, base);
    // from_chars takes a minus sign itself, so the first character is tested to refuse a second
    // sign, as in "--5". The empty check comes first because *first may not be read then. Trailing
    // blanks are refused too, since end must reach last.
    if (first == last || !std::isxdigit(static_cast<unsigned char>(*first)) || ec != std::errc {} || end != last)
        Fail(text, QT_TRANSLATE_NOOP("Convert", "'%1' is not a valid integer value"));
    const std::int64_t value = negative ? -magnitude : magnitude;
    // Hexadecimal text gets no wrap-around: "$FFFFFFFF" is 4294967295 and is refused, not read as
    // -1.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Fail(text, QT_TRANSLATE_NOOP("Convert", "'%1' is not a valid integer value"));
    return static_cast<std::int32_t>(value);
}

double StrToFloat(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    // A copy, because the decimal separator is rewritten in it while text must stay intact for the
    // message.
    std::string number(text.substr(begin, end - begin));
    const char point = FormatConventions().DecimalSeparator;
    // Digits, one decimal separator and an exponent only: no "inf", "nan" or hex.
    bool ok = !number.empty();
    // With a comma as separator "1,5" becomes "1.5", and a typed point is refused. Only the
    // characters are checked here; their order is left to from_chars, which stops at the second
    // point of "1.2.3".
    for (char& c : number) {
        if (c == point)
            c = '.';
        else if (!(IsDigit(c) || c == '+' || c == '-' || c == 'e' || c == 'E'))
            ok = false;
    }
    double value = 0;
    if (ok) {
        const char* first = number.c_str();
        // from_chars does not accept a leading plus sign.
        if (*first == '+')
            ++first;
        const auto [stop, ec] = std::from_chars(first, number.c_str() + number.size(), value);
        ok = ec == std::errc {} && stop == number.c_str() + number.size();
    }
    if (!ok)
        Fail(text, QT_TRANSLATE_NOOP("Convert", "'%1' is not a valid floating point value"));
    return value;
}

TDateTime StrToTime(std::string_view text)
{
    Scanner s {text};
    TDateTime result = 0;
    // Text left after a valid time, such as the x in "7:30x", refuses the whole input.
    if (!ScanTime(s, result) || !s.atEnd())
        Fail(text, QT_TRANSLATE_NOOP("Convert", "'%1' is not a valid time"));
    return result;
}

TDateTime StrToDate(std::string_view text)
{
    Scanner s {text};
    TDateTime result = 0;
    if (!ScanDate(s, result) || !s.atEnd())
        Fail(text, QT_TRANSLATE_NOOP("Convert", "'%1' is not a valid date"));
    return result;
}

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace platform
