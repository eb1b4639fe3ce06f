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

} // namespace

void Stopwatch::run(platform::TDateTime now)
{
    start_ = Milliseconds(now) - pause_ + start_;
}

void Stopwatch::pause(platform::TDateTime now)
{
    pause_ = Milliseconds(now);
}

std::int64_t Stopwatch::elapsedMs(platform::TDateTime now) const
{
    return std::max<std::int64_t>(0, Milliseconds(now) - start_);
}

int Stopwatch::msToNextSecond(platform::TDateTime now) const
{
    return static_cast<int>(1000 - elapsedMs(now) % 1000) + TickMargin;
}

std::string ElapsedText(std::int64_t seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
        static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}
