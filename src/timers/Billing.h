// SPDX-License-Identifier: GPL-3.0-or-later
// What a count-up's time costs: the seconds billed by the rounding rules and the amount at a rate.
#pragma once

#include "clock/BillingRules.h"

#include <cstdint>
#include <string>

// The seconds billed for seconds counted: rounded to the step (half a step
// goes up when rounding to the nearest), then raised to the minimum. Nothing
// counted bills nothing.
std::int64_t BilledSeconds(std::int64_t seconds, const BillingRules& rules);

// What whole seconds cost at an hourly rate in whole cents: the exact fraction
// of an hour, rounded half away from zero.
double BillCents(double rate, std::int64_t seconds);
// The same in dollars.
double BillAmount(double rate, std::int64_t seconds);

// The amount as "$####0.#0" shows it: a dollar sign, the whole part and two
// decimals.
std::string AmountText(double amount);
