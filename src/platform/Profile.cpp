// SPDX-License-Identifier: GPL-3.0-or-later
// The INI file with the private-profile functions' rules, saved by one atomic replacement.
#include "platform/Profile.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/ShortString.h"
#include "platform/Translate.h"

#include <cctype>
#include <limits>

namespace platform {

namespace {

// Returns a view into the same text, so the text must outlive the result. CR counts as blank here:
// a stray one kept at the end of a line in an LF file therefore stays out of names and values.
std::string_view Trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Compares byte by byte, so names of different byte length never match.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, and a plain char above 127 may
        // be negative, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// An opening bracket is enough to make a header: "[ Main ] x" and "[Main" both give the name
// "Main". name may be null when only the yes or no matters, and is left alone when the answer is
// false.
bool IsHeader(std::string_view line, std::string_view* name)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return false;
    const std::size_t close = line.find(']');
    // close is at least 1, since the line starts with '['. For "[Main]" it is 5, and the 4
    // characters from position 1 are taken.
    if (name)
        *name = Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return true;
}

bool IsComment(std::string_view line)
{
    line = Trim(line);
    return !line.empty() && line.front() == ';';
}

// The key of a "key=value" line; false for blank lines, comments and headers.
bool KeyOf(std::string_view line, std::string_view& key, std::string_view& value)
{
    // Tested before looking for '=', so "[a=b]" and "; a=b" are never taken for keys.
    if (IsComment(line) || IsHeader(line, nullptr))
        return false;
    // The first '=' splits the line: "a=b=c" has the key "a" and the value "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return true;
}

} // namespace

// Splits the file into lines without their endings. A failed read does not throw: the profile then
// acts as empty, and the stored reason makes Save() refuse.
PrivateProfile::PrivateProfile(const std::string& fileName)
    : path_(ProfilePath(fileName))
{
    std::string text;
    try {
        text = ReadWholeFile(path_);
    } catch (const EInOutError& e) {
        readError_ = e.what();
    }
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    byteOrderMark_ = text.starts_with(bom);
    // The first line's ending decides for the whole file, and Save() gives it to every line. With
    // no line end at all the file counts as LF.
    const std::size_t firstEnd = text.find('\n');
    crlf_ = firstEnd != std::string::npos && firstEnd > 0 && text[firstEnd - 1] == '\r';
    std::size_t start = byteOrderMark_ ? bom.size() : 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line end. For "a\nb" start goes 0, 2, 4, and the loop ends
        // with two lines; a final '\n' adds no empty line.
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Only the file's own line ending goes: a stray CR in a file of LF
        // lines is kept, or the next reading would take it for one.
        if (crlf_ && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
}

// The first header of that name wins; a later section of the same name is neither read nor
// changed.
PrivateProfile::Found PrivateProfile::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view name;
        if (IsHeader(lines_[i], &name) && SameName(name, Trim(section)))
            return {i, true};
    }
    return {0, false};
}

// One past the section's last line: the next header, or the number of lines.
std::size_t PrivateProfile::sectionEnd(std::size_t header) const
{
    std::size_t i = header + 1;
    while (i < lines_.size() && !IsHeader(lines_[i], nullptr))
        ++i;
    return i;
}

PrivateProfile::Found PrivateProfile::findKey(std::size_t header, std::string_view key) const
{
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        std::string_view name, value;
        if (KeyOf(lines_[i], name, value) && SameName(name, Trim(key)))
            return {i, true};
    }
    // The section's end goes back with the refusal because WritePrivateProfileString starts from
    // it to place a new key.
    return {end, false};
}

// Gives the whole "key=value" line, not just the value. The pointer holds only until lines_ next
// changes.
const std::string* PrivateProfile::value(std::string_view section, std::string_view key) const
{
    const Found s = findSection(section);
    if (!s.present)
        return nullptr;
    const Found k = findKey(s.line, key);
    return k.present ? &lines_[k.line] : nullptr;
}

std::string PrivateProfile::GetPrivateProfileString(
    std::string_view section, std::string_view key, std::string_view defaultValue, std::size_t bufferSize) const
{
    // The default is trimmed but keeps its quotes; only a value from the file loses them.
    std::string_view result = Trim(defaultValue);
    if (const std::string* line = value(section, key)) {
        std::string_view name;
        // This cannot fail, as findKey matched the line with the same test. result now views the
        // stored line.
        KeyOf(*line, name, result);
        // Quotes go after trimming, so blanks inside them survive. The length test keeps a lone
        // quote from counting as a pair.
        if (result.size() >= 2 && (result.front() == '"' || result.front() == '\'') && result.back() == result.front())
            result = result.substr(1, result.size() - 2);
    }
    // bufferSize counts a closing zero as a C buffer would, so 0 and 1 both give an empty string;
    // without the test 0 would wrap round to a huge limit.
    return std::string(CutUtf8(result, bufferSize == 0 ? 0 : bufferSize - 1));
}

int PrivateProfile::GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue) const
{
    // The empty default makes an absent key and an empty value look alike; both return
    // defaultValue.
    const std::string text = GetPrivateProfileString(section, key, "", 256);
    if (text.empty())
        return defaultValue;
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+')
        negative = text[i++] == '-';
    long long magnitude = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so magnitude never nears the limit of long long. "-2147483648"
        // also stops here and yields the lowest int, its exact value.
        if (magnitude > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

void PrivateProfile::WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string entry = std::string(Trim(key)) + "=" + std::string(value);
    const Found s = findSection(section);
    if (!s.present) {
        // Parts the new section from the text above by one blank line, unless there is one already
        // or the file is empty.
        if (!lines_.empty() && !Trim(lines_.back()).empty())
            lines_.emplace_back();
        lines_.push_back("[" + std::string(Trim(section)) + "]");
        lines_.push_back(entry);
        return;
    }
    const Found k = findKey(s.line, key);
    if (k.present) {
        // Keep the key as the file spells it.
        const std::string& old = lines_[k.line];
        // Keeps everything through the first '=': "Key = old" given "new" becomes "Key =new".
        lines_[k.line] = old.substr(0, old.find('=') + 1) + std::string(value);
        return;
    }
    // After the last non-blank line of the section, before the blank lines that part it.
    std::size_t at = k.line;
    while (at > s.line + 1 && Trim(lines_[at - 1]).empty())
        --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
}

void PrivateProfile::Save() const
{
    if (!readError_.empty())
        throw EInOutError(Tr("Profile", "%1 (not overwritten)").arg(readError_));
    std::string text = byteOrderMark_ ? "\xEF\xBB\xBF" : "";
    for (const std::string& line : lines_) {
        text += line;
        // The last line gets an ending too, even if the file had none there.
        text += crlf_ ? "\r\n" : "\n";
    }
    WriteFileAtomically(path_, text);
}

} // namespace platform
