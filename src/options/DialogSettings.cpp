#include "options/DialogSettings.h"
#include "clock/ProcessState.h"

namespace {

constexpr const char* BevelNames[] = {"None", "Lowered", "Raised"};

} // namespace

const char* BevelName(int value)
{
    return value >= 0 && value <= 2 ? BevelNames[value] : nullptr;
}

std::optional<std::int16_t> BevelFromName(std::string_view name)
{
    for (std::int16_t value = 0; value <= 2; ++value) {
        if (name == BevelNames[value])
            return value;
    }
    return std::nullopt;
}
