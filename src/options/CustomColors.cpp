#include "options/CustomColors.h"

#include "platform/Files.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

std::string SlotName(int slot)
{
    return std::string("Color") + static_cast<char>('A' + slot);
}

// The value of a "name=value" line whose name is slot's, compared without
// case as a string list compares names.
std::optional<std::string_view> ValueOf(std::string_view line, int slot)
{
    const std::string name = SlotName(slot);
    const std::size_t equals = line.find('=');
    if (equals != name.size())
        return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(line[i])) != std::toupper(static_cast<unsigned char>(name[i])))
            return std::nullopt;
    }
    return line.substr(equals + 1);
}

} // namespace

void CustomColorList::Load(const std::string& path)
{
    const std::string text = platform::ReadWholeFile(path);
    lines_ = platform::SplitLines(text, &lineEnd_);
}

void CustomColorList::Save(const std::string& path) const
{
    std::string text;
    for (const std::string& line : lines_)
        text += line + lineEnd_;
    platform::WriteFileAtomically(path, text);
}

std::optional<std::uint32_t> CustomColorList::Color(int slot) const
{
    for (const std::string& line : lines_) {
        const auto value = ValueOf(line, slot);
        if (!value)
            continue;
        std::uint32_t color = 0;
        const char* const end = value->data() + value->size();
        const auto [stop, error] = std::from_chars(value->data(), end, color, 16);
        if (error != std::errc {} || stop != end)
            return std::nullopt;
        return color;
    }
    return std::nullopt;
}

void CustomColorList::SetColor(int slot, std::uint32_t color)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(color));
    const std::string line = SlotName(slot) + "=" + digits;
    for (std::string& existing : lines_) {
        if (ValueOf(existing, slot)) {
            existing = line;
            return;
        }
    }
    lines_.push_back(line);
}
