#pragma once

#include "clock/ProcessState.h"
#include "clock/Settings.h"

#include <cstdint>
#include <optional>
#include <string_view>

// "None", "Lowered" or "Raised" for the bevel values 0, 1 and 2; nullptr for
// any other value.
const char* BevelName(int value);
// The bevel value of one of those names, compared exactly; nothing for any
// other text.
std::optional<std::int16_t> BevelFromName(std::string_view name);
