// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-size text fields cut without splitting a character, and Windows-1252 to UTF-8 and back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Cuts UTF-8 text to at most maxBytes bytes without splitting a character.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

// Windows-1252 ("ANSI") bytes as UTF-8. The five bytes the code page leaves
// unassigned become the control characters of the same number, so every byte
// string comes back whole from EncodeWindows1252.
std::string DecodeWindows1252(std::string_view bytes);
// UTF-8 text as Windows-1252 bytes; a character the code page lacks becomes "?".
std::string EncodeWindows1252(std::string_view text);
// Whether UTF-8 text has only characters Windows-1252 holds.
bool FitsWindows1252(std::string_view text);
// Cuts UTF-8 text to at most maxCharacters characters.
std::string_view CutCharacters(std::string_view text, std::size_t maxCharacters);

// Whether bytes are valid UTF-8 with at least one multi-byte sequence. That is
// how a stored text tells UTF-8 from Windows-1252: ordinary words in
// Windows-1252 never are (an accented letter there is a lone byte above 0x7F).
bool IsMultiByteUtf8(std::string_view bytes);
// A text as a record stores it: Windows-1252 when every character fits and
// those bytes cannot be taken for UTF-8, else the UTF-8 itself.
std::string StoredText(std::string_view text);
// The text of stored bytes: UTF-8 when IsMultiByteUtf8, else Windows-1252.
std::string ReadText(std::string_view bytes);

// How a short string keeps its text: in memory always UTF-8; in records
// either the same bytes, or a text by StoredText; at most N bytes either way.
struct Utf8Bytes {
    static std::string_view Cut(std::string_view text, std::size_t n) { return CutUtf8(text, n); }
    static std::string Stored(std::string_view text) { return std::string(text); }
    static std::string Read(std::string_view bytes) { return std::string(bytes); }
};
struct Windows1252OrUtf8 {
    static std::string_view Cut(std::string_view text, std::size_t n);
    static std::string Stored(std::string_view text) { return StoredText(text); }
    static std::string Read(std::string_view bytes) { return ReadText(bytes); }
};
// A path: written as the file system's bytes (UTF-8), read by ReadText so a
// path another program wrote in Windows-1252 still reads.
struct FileSystemBytes {
    static std::string_view Cut(std::string_view text, std::size_t n) { return CutUtf8(text, n); }
    static std::string Stored(std::string_view text) { return std::string(text); }
    static std::string Read(std::string_view bytes) { return ReadText(bytes); }
};

// A text of at most N stored bytes (see Code); assigning a longer text keeps
// its start (never half a character). Stored in records as a length byte and
// N bytes.
template <std::size_t N, class Code = Utf8Bytes>
class ShortString {
    static_assert(N >= 1 && N <= 255);

public:
    static constexpr std::size_t Capacity = N;
    static constexpr std::size_t StoredSize = N + 1;

    ShortString() = default;
    ShortString(std::string_view text) { assign(text); }
    ShortString(const char* text) { assign(text); }

    ShortString& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    ShortString& operator=(const char* text)
    {
        assign(text);
        return *this;
    }

    const std::string& str() const { return text_; }
    operator const std::string&() const { return text_; }
    std::size_t size() const { return text_.size(); }
    bool empty() const { return text_.empty(); }

    friend bool operator==(const ShortString& a, const ShortString& b) = default;
    friend bool operator==(const ShortString& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const ShortString& a, const char* b) { return a.text_ == b; }

    // The stored form: the length byte, the text, zeros after it.
    void encode(std::uint8_t* out) const
    {
        const std::string stored = Code::Stored(text_);
        out[0] = static_cast<std::uint8_t>(stored.size());
        std::size_t i = 0;
        for (; i < stored.size(); ++i)
            out[1 + i] = static_cast<std::uint8_t>(stored[i]);
        for (; i < N; ++i)
            out[1 + i] = 0;
    }
    // A length byte above N (a damaged record) is read as N.
    static ShortString decode(const std::uint8_t* in)
    {
        const std::size_t length = in[0] < N ? in[0] : N;
        return ShortString(Code::Read(std::string_view(reinterpret_cast<const char*>(in + 1), length)));
    }

private:
    void assign(std::string_view text) { text_ = std::string(Code::Cut(text, N)); }

    std::string text_;
};

// A text stored in Windows-1252 when it fits, as the alarm file's own program
// wrote it, else in UTF-8.
template <std::size_t N>
using AnsiString = ShortString<N, Windows1252OrUtf8>;
// A path stored as the file system's bytes.
template <std::size_t N>
using PathString = ShortString<N, FileSystemBytes>;

} // namespace platform
