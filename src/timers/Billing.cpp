#include "timers/Billing.h"

#include "platform/Format.h"

#include <cmath>

double BillAmount(double rate, std::int64_t seconds)
{
    const double cents = rate * static_cast<double>(seconds) / 36.0;
    // A rate such as 1.005 is a hair below itself in binary; cut that noise
    // off first so that half a cent rounds up as it reads.
    const double clean = std::round(cents * 1e6) / 1e6;
    return std::round(clean) / 100.0;
}

std::string AmountText(double amount)
{
    return platform::FormatFloat("$####0.#0", amount);
}
