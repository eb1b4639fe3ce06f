// SPDX-License-Identifier: GPL-3.0-or-later
// A running timer as its window reports it, for the spoken next alarm and timers.
#pragma once

#include <cstdint>
#include <optional>

// A timer that is running, as its window counts it.
struct RunningTimer {
    enum class Kind { CountDown, CountUp };
    Kind kind = Kind::CountUp;
    // Left to count down, or counted up.
    std::int64_t seconds = 0;
    // What the time counted up has cost, in money mode.
    std::optional<double> amount;
};
