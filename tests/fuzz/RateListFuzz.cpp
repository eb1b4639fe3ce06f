// SPDX-License-Identifier: GPL-3.0-or-later
// Any count-up rate file: read, a rate added, written and read again without
// harm; the list read back is the list written.
#include "FuzzTarget.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "timers/RateList.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + RateFileName;
    // The first line is the rate the user types; the rest is the file.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string typed = input.substr(0, cut);
    platform::WriteFileAtomically(path, cut == std::string::npos ? "" : input.substr(cut + 1));

    std::vector<std::string> rates = LoadRates(path);
    for (const std::string& rate : rates)
        RateText(rate);
    try {
        AddRate(rates, RateText(typed));
    } catch (const platform::EConvertError&) {
    }
    SaveRates(path, rates);
    FUZZ_CHECK(LoadRates(path) == rates);
    return 0;
}
