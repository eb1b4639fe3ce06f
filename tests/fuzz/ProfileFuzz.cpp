// SPDX-License-Identifier: GPL-3.0-or-later
// Any settings file: read, one key changed, written and read again; the key
// reads back as written and every other line is still there, in order.
#include "FuzzTarget.h"

#include "platform/Files.h"
#include "platform/Profile.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The lines without their ending, which is CR LF when the first line has it.
std::vector<std::string> Lines(std::string text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    const std::size_t firstEnd = text.find('\n');
    const bool crlf = firstEnd != std::string::npos && firstEnd > 0 && text[firstEnd - 1] == '\r';
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (crlf && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + "Horavox.ini";
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::WriteFileAtomically(path, text);

    platform::PrivateProfile ini(path);
    FUZZ_CHECK(ini.readError().empty());
    ini.GetPrivateProfileString("Voice", "WaveFile", "", 255);
    ini.GetPrivateProfileInt("Display", "Color", 12632256);
    ini.WritePrivateProfileString("Voice", "HowOften", "15");
    ini.Save();

    const platform::PrivateProfile again(path);
    FUZZ_CHECK(again.GetPrivateProfileString("Voice", "HowOften", "", 255) == "15");
    FUZZ_CHECK(again.GetPrivateProfileInt("Voice", "HowOften", 0) == 15);

    // The old lines, but for the one rewritten, come back in order among at
    // most three new ones (a blank, a header, the key).
    const std::vector<std::string> before = Lines(text);
    const std::vector<std::string> after = Lines(platform::ReadWholeFile(path));
    FUZZ_CHECK(after.size() >= before.size() && after.size() <= before.size() + 3);
    // The longest common subsequence, row by row.
    std::vector<std::size_t> row(after.size() + 1, 0), next(after.size() + 1, 0);
    for (const std::string& line : before) {
        for (std::size_t j = 0; j < after.size(); ++j)
            next[j + 1] = line == after[j] ? row[j] + 1 : std::max(next[j], row[j + 1]);
        std::swap(row, next);
    }
    const std::size_t kept = row.back();
    FUZZ_CHECK(kept + 1 >= before.size());
    return 0;
}
