// SPDX-License-Identifier: GPL-3.0-or-later
// A timer window's elapsed time, to the millisecond, across midnight and pauses.
#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

// The elapsed time of a timer window, kept as whole date-times to the
// millisecond, so a run across midnight or a pause that spans it counts the
// real time, and ticks can land on the elapsed second.
class Stopwatch {
public:
    // Starts, or resumes after a pause: the start moves later by the pause.
    void run(platform::TDateTime now);
    void pause(platform::TDateTime now);
    // Back to never started.
    void reset() { *this = Stopwatch(); }
    bool started() const { return firstStart_ >= 0; }
    bool running() const { return running_; }
    // The moment of the first start, and the moment counting last stopped:
    // the last pause, or now while running. Only once started.
    platform::TDateTime startedAt() const;
    platform::TDateTime stoppedAt(platform::TDateTime now) const;
    // Milliseconds counted up to now, or up to the pause while paused; never
    // negative, even after the clock was set back before the start.
    std::int64_t elapsedMs(platform::TDateTime now) const;
    // How long to wait from now for the tick just after the next whole
    // elapsed second.
    int msToNextSecond(platform::TDateTime now) const;

private:
    std::int64_t start_ = 0;
    std::int64_t pause_ = 0;
    std::int64_t firstStart_ = -1;
    bool running_ = false;
};

// "hh:nn:ss" of whole seconds; hours go on past 23.
std::string ElapsedText(std::int64_t seconds);
