// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file with the private-profile functions' rules, saved by one atomic replacement.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An INI file with the semantics of the Windows private-profile functions:
// section and key names match without regard to case, values are trimmed (and
// lose one pair of enclosing quotes), a new key goes at the end of its section
// and a new section at the end of the file, and every other line is kept as it
// was. Changes stay in memory until Save(), which replaces the file atomically.
class PrivateProfile {
public:
    // A bare file name lives in the settings folder. A missing file is empty.
    explicit PrivateProfile(const std::string& fileName);

    const std::string& path() const { return path_; }
    // Why a file that exists could not be read; empty when it was read or is missing.
    const std::string& readError() const { return readError_; }

    // At most bufferSize - 1 bytes of the value, or of the default when the key is absent.
    std::string GetPrivateProfileString(
        std::string_view section, std::string_view key, std::string_view defaultValue, std::size_t bufferSize) const;
    // An optional sign and the digits the value begins with (0 when there are
    // none); the default when the key is absent or its value empty.
    int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue) const;
    void WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value);

    // Throws EInOutError when the file cannot be written, or when it existed but
    // could not be read (so a file we never saw is not overwritten).
    void Save() const;

private:
    struct Found {
        std::size_t line;
        bool present;
    };
    // The header line of a section, or present false.
    Found findSection(std::string_view section) const;
    // The line of a key inside the section starting after header, or present false.
    Found findKey(std::size_t header, std::string_view key) const;
    std::size_t sectionEnd(std::size_t header) const;
    const std::string* value(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;
    std::string readError_;
    // Kept as the file has them: a leading UTF-8 byte-order mark, CR LF.
    bool byteOrderMark_ = false;
    bool crlf_ = false;
};

} // namespace platform
