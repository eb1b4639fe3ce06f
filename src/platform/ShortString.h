#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Cuts UTF-8 text to at most maxBytes bytes without splitting a character.
std::string_view CutUtf8(std::string_view text, std::size_t maxBytes);

// A text of at most N bytes; assigning a longer text keeps its first N bytes
// (never half a UTF-8 character). Stored in records as a length byte and N bytes.
template <std::size_t N>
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
        out[0] = static_cast<std::uint8_t>(text_.size());
        std::size_t i = 0;
        for (; i < text_.size(); ++i)
            out[1 + i] = static_cast<std::uint8_t>(text_[i]);
        for (; i < N; ++i)
            out[1 + i] = 0;
    }
    // A length byte above N (a damaged record) is read as N.
    static ShortString decode(const std::uint8_t* in)
    {
        const std::size_t length = in[0] < N ? in[0] : N;
        return ShortString(std::string_view(reinterpret_cast<const char*>(in + 1), length));
    }

private:
    void assign(std::string_view text) { text_ = std::string(CutUtf8(text, N)); }

    std::string text_;
};

} // namespace platform
