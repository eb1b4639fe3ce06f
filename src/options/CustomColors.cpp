// SPDX-License-Identifier: GPL-3.0-or-later
// The colour dialog's sixteen custom colours and their file CstmCol.Str, kept line for line.
#include "options/CustomColors.h"

#include "platform/Files.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

std::string SlotName(int slot)
{
    // Slot 0 gives "ColorA" and slot 15 "ColorP".
    return std::string("Color") + static_cast<char>('A' + slot);
}

// The value of a "name=value" line whose name is slot's, compared without
// case as a string list compares names.
std::optional<std::string_view> ValueOf(std::string_view line, int slot)
{
    const std::string name = SlotName(slot);
    const std::size_t equals = line.find('=');
    // The "=" must directly follow the name, at index 6. This also proves the line long enough for
    // the loop below.
    if (equals != name.size())
        return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(line[i])) != std::toupper(static_cast<unsigned char>(name[i])))
            return std::nullopt;
    }
    return line.substr(equals + 1);
}

// A line's text without the "\r" of a "\r\n" ending.
std::string_view TextOf(std::string_view bytes)
{
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.remove_suffix(1);
    return bytes;
}

} // namespace

void CustomColorList::Load(const std::string& path)
{
    const std::string text = platform::ReadWholeFile(path);
    // Called for the line ending alone; the loop below cuts the text itself, to keep each line's
    // bytes.
    platform::SplitLines(text, &lineEnd_);
    lines_.clear();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines_.push_back({text.substr(start), false});
            break;
        }
        lines_.push_back({text.substr(start, end - start), true});
        start = end + 1;
    }
}

void CustomColorList::Save(const std::string& path) const
{
    std::string text;
    for (const Line& line : lines_)
        text += line.bytes + (line.ended ? "\n" : "");
    platform::WriteFileAtomically(path, text);
}

std::optional<std::uint32_t> CustomColorList::Color(int slot) const
{
    for (const Line& line : lines_) {
        const auto value = ValueOf(TextOf(line.bytes), slot);
        if (!value)
            continue;
        std::uint32_t color = 0;
        const char* const end = value->data() + value->size();
        const auto [stop, error] = std::from_chars(value->data(), end, color, 16);
        // The whole value must be hexadecimal: "FF" gives 255, while "FF " or an empty value is
        // unset. The first line with the slot's name decides, even when a later one would be
        // readable.
        if (error != std::errc {} || stop != end)
            return std::nullopt;
        return color;
    }
    return std::nullopt;
}

void CustomColorList::SetColor(int slot, std::uint32_t color)
{
    char digits[16];
    // Pads to six digits: 255 becomes "0000FF".
    std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(color));
    const std::string line = SlotName(slot) + "=" + digits;
    for (Line& existing : lines_) {
        const std::string_view text = TextOf(existing.bytes);
        if (ValueOf(text, slot)) {
            // The line keeps its own ending.
            existing.bytes = line + existing.bytes.substr(text.size());
            return;
        }
    }
    // Just the "\r", since Save writes the "\n" of an ended line.
    const std::string_view end = lineEnd_ == "\r\n" ? "\r" : "";
    // An unended last line gets an ending that leaves its text as it reads.
    if (!lines_.empty() && !lines_.back().ended) {
        if (!lines_.back().bytes.ends_with('\r'))
            lines_.back().bytes += end;
        lines_.back().ended = true;
    }
    lines_.push_back({line + std::string(end), true});
}
