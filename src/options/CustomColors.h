// SPDX-License-Identifier: GPL-3.0-or-later
// The colour dialog's sixteen custom colours and their file CstmCol.Str, kept line for line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr const char* CustomColorsFileName = "CstmCol.Str";
constexpr int CustomColorCount = 16;

// The colour dialog's sixteen custom colours as the lines of their file, one
// "ColorA=" to "ColorP=" line per slot with the colour number in hexadecimal.
// Like a string list, it keeps every line it read, byte for byte with its own
// ending, unless its slot is set; a slot set that had no line gets one at the end.
class CustomColorList {
public:
    // Replaces the list with the lines of the file; a missing file gives an
    // empty list. Throws EInOutError when the file cannot be read.
    void Load(const std::string& path);
    // Writes the list atomically; throws EInOutError when it cannot.
    void Save(const std::string& path) const;

    // Slot 0 to 15. A missing, empty or unreadable value is an unset slot.
    std::optional<std::uint32_t> Color(int slot) const;
    void SetColor(int slot, std::uint32_t color);

private:
    // A line as read: what comes before its "\n" (a "\r" there too), and
    // whether it had a "\n" (only the last line may lack one).
    struct Line {
        std::string bytes;
        bool ended = true;
    };
    std::vector<Line> lines_;
    std::string lineEnd_ = "\n";
};
