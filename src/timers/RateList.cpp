// SPDX-License-Identifier: GPL-3.0-or-later
// The count-up's recent hourly rates, newest first, in Timeup.Rec.
#include "timers/RateList.h"

#include "platform/Convert.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

// At most this many when a rate is added; a longer file stays longer.
constexpr std::size_t MaxRates = 10;

// Lines ended by CR LF, LF or CR; a last line needs no ending.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(begin, end - begin));
        begin = end;
        // CR and LF together are one ending, while two CRs in a row leave an empty entry between
        // them.
        if (begin < text.size() && text[begin] == '\r')
            ++begin;
        if (begin < text.size() && text[begin] == '\n')
            ++begin;
    }
    return lines;
}

} // namespace

std::vector<std::string> LoadRates(const std::string& path)
{
    bool missing = false;
    const std::string text = platform::ReadWholeFile(path, &missing);
    // A file that exists but is empty gives an empty list, not NoRate.
    if (missing)
        return {NoRate};
    return SplitLines(text);
}

void SaveRates(const std::string& path, const std::vector<std::string>& rates)
{
    std::string text;
    for (const std::string& rate : rates)
        text += rate + "\r\n";
    platform::WriteFileAtomically(path, text);
}

std::string RateText(const std::string& text)
{
    return text.empty() || text == " " || text == "   " ? "0" : text;
}

bool AddRate(std::vector<std::string>& rates, const std::string& text)
{
    // Compared as text, so 10 and 10.00 are two rates.
    if (std::find(rates.begin(), rates.end(), text) != rates.end())
        return false;
    if (platform::StrToFloat(text) == 0)
        return false;
    // Index 9 goes before the insert, so ten entries stay ten and twelve stay twelve.
    if (rates.size() >= MaxRates)
        rates.erase(rates.begin() + (MaxRates - 1));
    rates.insert(rates.begin(), text);
    return true;
}
