// SPDX-License-Identifier: GPL-3.0-or-later
// The rounding rules of a count-up's bill: the step, the way to round to it and the least billed.
#include "clock/BillingRules.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// Also the words the options dialog shows translated.
constexpr const char* ModeNames[] = {
    QT_TRANSLATE_NOOP("TOption", "Up"), QT_TRANSLATE_NOOP("TOption", "Nearest"), QT_TRANSLATE_NOOP("TOption", "Down")};

} // namespace

bool IsRoundStep(int minutes)
{
    return std::find(std::begin(RoundSteps), std::end(RoundSteps), minutes) != std::end(RoundSteps);
}

const char* RoundModeName(RoundMode mode)
{
    return ModeNames[static_cast<int>(mode)];
}

std::optional<RoundMode> RoundModeFromName(std::string_view name)
{
    for (int mode = 0; mode < 3; ++mode) {
        if (name == ModeNames[mode])
            return static_cast<RoundMode>(mode);
    }
    return std::nullopt;
}
