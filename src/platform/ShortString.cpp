// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-size text fields cut without splitting a character, and Windows-1252 to UTF-8 and back.
#include "platform/ShortString.h"

namespace platform {

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

namespace {

// What Windows-1252 puts at 0x80..0x9F; 0 where it leaves the byte
// unassigned. Every other byte is the character of the same number.
constexpr char32_t High[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161,
    0x203A, 0x0153, 0, 0x017E, 0x0178};

// The byte of a character, or nothing.
std::optional<char> ByteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < std::size(High); ++i) {
        if (High[i] == c || (High[i] == 0 && c == 0x80 + i))
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// The next character of UTF-8 text from at, moving at past it. Text from
// our own decoding and from Qt is valid; a stray byte reads as itself.
char32_t NextCharacter(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const std::size_t length = first < 0x80 ? 1 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size()) {
        ++at;
        return first;
    }
    char32_t c = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = c << 6 | (byte(at + i) & 0x3F);
    at += length;
    return c;
}

std::string Utf8Of(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

std::string DecodeWindows1252(std::string_view bytes)
{
    std::string text;
    for (const char b : bytes) {
        const unsigned char byte = static_cast<unsigned char>(b);
        const char32_t high = byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : 0;
        text += Utf8Of(high != 0 ? high : byte);
    }
    return text;
}

std::string EncodeWindows1252(std::string_view text)
{
    std::string bytes;
    for (std::size_t at = 0; at < text.size();)
        bytes += ByteOf(NextCharacter(text, at)).value_or('?');
    return bytes;
}

bool FitsWindows1252(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        if (!ByteOf(NextCharacter(text, at)))
            return false;
    }
    return true;
}

bool IsMultiByteUtf8(std::string_view bytes)
{
    bool multiByte = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const unsigned char first = static_cast<unsigned char>(bytes[at]);
        if (first < 0x80) {
            ++at;
            continue;
        }
        // The lead bytes of the shortest forms of U+0080..U+10FFFF.
        const std::size_t length = first >= 0xC2 && first <= 0xDF ? 2
            : first >= 0xE0 && first <= 0xEF                      ? 3
            : first >= 0xF0 && first <= 0xF4                      ? 4
                                                                  : 0;
        if (length == 0 || at + length > bytes.size())
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80)
                return false;
        }
        const unsigned char second = static_cast<unsigned char>(bytes[at + 1]);
        // Overlong three- and four-byte forms, surrogates, beyond U+10FFFF.
        if ((first == 0xE0 && second < 0xA0) || (first == 0xED && second >= 0xA0) || (first == 0xF0 && second < 0x90)
            || (first == 0xF4 && second >= 0x90))
            return false;
        multiByte = true;
        at += length;
    }
    return multiByte;
}

std::string StoredText(std::string_view text)
{
    if (FitsWindows1252(text)) {
        std::string bytes = EncodeWindows1252(text);
        if (!IsMultiByteUtf8(bytes))
            return bytes;
    }
    return std::string(text);
}

std::string ReadText(std::string_view bytes)
{
    return IsMultiByteUtf8(bytes) ? std::string(bytes) : DecodeWindows1252(bytes);
}

std::string_view Windows1252OrUtf8::Cut(std::string_view text, std::size_t n)
{
    // As many characters as fit a byte each; a text that then still needs
    // UTF-8 keeps as many whole characters as fit n bytes.
    const std::string_view characters = CutCharacters(text, n);
    return StoredText(characters).size() <= n ? characters : CutUtf8(text, n);
}

std::string_view CutCharacters(std::string_view text, std::size_t maxCharacters)
{
    std::size_t at = 0;
    for (std::size_t count = 0; count < maxCharacters && at < text.size(); ++count)
        NextCharacter(text, at);
    return text.substr(0, at);
}

} // namespace platform
