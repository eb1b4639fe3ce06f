// SPDX-License-Identifier: GPL-3.0-or-later
// The rounding rules of a count-up's bill: the step, the way to round to it and the least billed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// How a count-up's time is rounded to the billing step.
enum class RoundMode : std::int16_t { Up, Nearest, Down };

// The rounding rules of the bill: a step of whole minutes (0 for none), the
// way to it, and the least a run that counted anything is billed.
struct BillingRules {
    std::int16_t RoundMinutes = 0;
    RoundMode Mode = RoundMode::Up;
    std::int16_t MinimumMinutes = 0;

    friend bool operator==(const BillingRules&, const BillingRules&) = default;
};

// The steps offered, in minutes; 0 bills the time as counted.
inline constexpr std::int16_t RoundSteps[] = {0, 1, 6, 10, 15, 30, 60};
bool IsRoundStep(int minutes);

// "Up", "Nearest", "Down", and back, compared exactly.
const char* RoundModeName(RoundMode mode);
std::optional<RoundMode> RoundModeFromName(std::string_view name);
