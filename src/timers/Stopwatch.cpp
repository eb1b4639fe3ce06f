// SPDX-License-Identifier: GPL-3.0-or-later
// A timer window's elapsed time, to the millisecond, across midnight and pauses.
#include "timers/Stopwatch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A tick waits this long past the second, so it never reads the clock just
// before it.
constexpr int TickMargin = 3;

std::int64_t Milliseconds(platform::TDateTime moment)
{
    return std::llround(moment * platform::MSecsPerDay);
}

platform::TDateTime Moment(std::int64_t ms)
{
    return static_cast<double>(ms) / platform::MSecsPerDay;
}

} // namespace

void Stopwatch::run(platform::TDateTime now)
{
    if (running_)
        return;
    const std::int64_t ms = Milliseconds(now);
    // On the first run pause_ and start_ are 0, which leaves ms. Started at 1000, paused at 4000
    // and resumed at 9000, start_ moves to 6000, so at 10000 the watch reads 4000.
    start_ = ms - pause_ + start_;
    if (firstStart_ < 0)
        firstStart_ = ms;
    running_ = true;
}

void Stopwatch::pause(platform::TDateTime now)
{
    if (!running_)
        return;
    pause_ = Milliseconds(now);
    running_ = false;
}

platform::TDateTime Stopwatch::startedAt() const
{
    return Moment(firstStart_);
}

platform::TDateTime Stopwatch::stoppedAt(platform::TDateTime now) const
{
    return running_ ? now : Moment(pause_);
}

std::int64_t Stopwatch::elapsedMs(platform::TDateTime now) const
{
    if (!started())
        return 0;
    const std::int64_t until = running_ ? Milliseconds(now) : pause_;
    return std::max<std::int64_t>(0, until - start_);
}

int Stopwatch::msToNextSecond(platform::TDateTime now) const
{
    // At 2300 ms elapsed the wait is 703; on an exact second it is a full 1003.
    return static_cast<int>(1000 - elapsedMs(now) % 1000) + TickMargin;
}

std::string ElapsedText(std::int64_t seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
        static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}
