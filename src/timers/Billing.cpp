// SPDX-License-Identifier: GPL-3.0-or-later
// What a count-up's time costs: the seconds billed by the rounding rules and the amount at a rate.
#include "timers/Billing.h"

#include "platform/Format.h"

#include <algorithm>
#include <cmath>

std::int64_t BilledSeconds(std::int64_t seconds, const BillingRules& rules)
{
    if (seconds <= 0)
        return 0;
    std::int64_t billed = seconds;
    if (rules.RoundMinutes > 0) {
        const std::int64_t step = rules.RoundMinutes * std::int64_t {60};
        // With a step of 360, 400 seconds give 720 up, but 360 to the nearest or down; the nearest
        // reaches 720 from 540 on.
        switch (rules.Mode) {
        case RoundMode::Up: billed = (seconds + step - 1) / step * step; break;
        case RoundMode::Nearest: billed = (seconds + step / 2) / step * step; break;
        case RoundMode::Down: billed = seconds / step * step; break;
        }
    }
    // The minimum also holds without a step and when rounding down gave 0.
    return std::max(billed, std::max<std::int64_t>(rules.MinimumMinutes, 0) * 60);
}

double BillCents(double rate, std::int64_t seconds)
{
    // Dollars an hour times 100 cents over 3600 seconds is a division by 36.
    const double cents = rate * static_cast<double>(seconds) / 36.0;
    // A rate such as 1.005 is a hair below itself in binary; cut that noise
    // off first so that half a cent rounds up as it reads.
    const double clean = std::round(cents * 1e6) / 1e6;
    return std::round(clean);
}

double BillAmount(double rate, std::int64_t seconds)
{
    return BillCents(rate, seconds) / 100.0;
}

std::string AmountText(double amount)
{
    return platform::FormatFloat("$####0.#0", amount);
}
