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
    // Milliseconds counted up to now; never negative, even after the clock
    // was set back before the start.
    std::int64_t elapsedMs(platform::TDateTime now) const;
    // How long to wait from now for the tick just after the next whole
    // elapsed second.
    int msToNextSecond(platform::TDateTime now) const;

private:
    std::int64_t start_ = 0;
    std::int64_t pause_ = 0;
};

// "hh:nn:ss" of whole seconds; hours go on past 23.
std::string ElapsedText(std::int64_t seconds);
