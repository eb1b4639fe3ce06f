#pragma once

#include <cstdint>
#include <string>

// What whole seconds cost at an hourly rate: the exact fraction of an hour,
// rounded half away from zero to the cent.
double BillAmount(double rate, std::int64_t seconds);

// The amount as "$####0.#0" shows it: a dollar sign, the whole part and two
// decimals.
std::string AmountText(double amount);
