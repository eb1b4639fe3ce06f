// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions of user text: a valid text converts, anything else raises
// EConvertError, and nothing else ever happens.
#include "FuzzTarget.h"

#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <cmath>
#include <string_view>

namespace {

template <class Convert>
void Try(Convert convert)
{
    try {
        convert();
    } catch (const platform::EConvertError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::FormatConventions().ShortDateFormat = "mm/dd/yy";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Try([&] {
        const std::int32_t value = platform::StrToInt(text);
        FUZZ_CHECK(platform::StrToInt(platform::IntToStr(value)) == value);
    });
    Try([&] {
        const double value = platform::StrToFloat(text);
        FUZZ_CHECK(!std::isnan(value));
    });
    Try([&] {
        const platform::TDateTime time = platform::StrToTime(text);
        FUZZ_CHECK(std::isfinite(time));
        // Only a time of day, or a date and time when the text has both.
        platform::FormatDateTime("hh:nn:ss", time);
    });
    Try([&] {
        const platform::TDateTime date = platform::StrToDate(text);
        FUZZ_CHECK(std::isfinite(date) && date == std::floor(date));
        platform::DateToStr(date);
    });
    return 0;
}
