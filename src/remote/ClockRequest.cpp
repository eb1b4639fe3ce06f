// SPDX-License-Identifier: GPL-3.0-or-later
// Requests from outside (say, count down, count up, show, quit): as lines, refused or carried out.
#include "remote/ClockRequest.h"

#include "clock/ClockState.h"
#include "core/Ask.h"
#include "platform/Dispatch.h"
#include "remote/RemoteState.h"
#include "timers/CountDown.h"

#include <QTimer>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <utility>

namespace {

using Kind = ClockRequest::Kind;

// Turns requests into text lines and back, decides whether the clock takes them, and carries them
// out. RequestOfLine checks the form alone; PerformRequest applies the ranges of RequestRefusal
// and the limit on timer windows, then either parks the request in Remote.HeldRequests or passes
// it to Serve. ServeHeldRequests later serves the parked ones without checking again, so all
// refusing has to happen before parking. The names come from RequestNames, whose order is proved
// at compile time because RequestMethod indexes it by kind.
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < std::size(RequestNames); ++i) {
        if (RequestNames[i].kind != static_cast<Kind>(i))
            return false;
    }
    return true;
}
static_assert(InKindOrder(), "RequestNames is indexed by Kind");

template <class Number>
std::optional<Number> NumberOf(std::string_view text)
{
    Number number {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be the number: "300" gives 300, while "300s", " 300", "+300" and a
    // value too large for the type give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool IsTimer(ClockRequest::Kind kind)
{
    return kind == Kind::CountDown || kind == Kind::CountUp;
}

// Carries out a request that was not refused.
void Serve(const ClockRequest& request, ClockControl& control)
{
    switch (request.kind) {
    case Kind::Say: platform::RunHandler([&] { SayNow(request.what); }); return;
    case Kind::CountDown: platform::RunHandler([&] { control.OpenCountDown(request.seconds); }); return;
    case Kind::CountUp: platform::RunHandler([&] { control.OpenCountUp(request.rate); }); return;
    default: break;
    }
    // Runs once control is back in the event loop, so a bus caller's slot can return before a
    // dialog opens or the clock closes. The request is copied because the caller's may be gone by
    // then; control is a reference and has to live on.
    QTimer::singleShot(0, [request, &control] {
        platform::RunHandler([&] {
            switch (request.kind) {
            case Kind::Say:
            case Kind::CountDown:
            case Kind::CountUp: break;
            case Kind::Show: control.ShowClock(); break;
            case Kind::ShowAlarms: control.ShowAlarms(); break;
            case Kind::ShowOptions: control.ShowOptions(); break;
            case Kind::Quit: control.CloseClock(); break;
            }
        });
    });
}

} // namespace

const char* RequestMethod(ClockRequest::Kind kind)
{
    return RequestNames[static_cast<std::size_t>(kind)].method;
}

std::string RequestLine(const ClockRequest& request)
{
    std::string line = RequestMethod(request.kind);
    switch (request.kind) {
    case Kind::Say: line += ' ' + std::string(SayWhatName(request.what)); break;
    case Kind::CountDown: line += ' ' + std::to_string(request.seconds); break;
    case Kind::CountUp: {
        // Shortest text that reads back as the same rate.
        char rate[32];
        // The shortest form of a double takes at most 24 characters, so the buffer suffices. No
        // terminating zero is written; the returned end bounds the string.
        const auto end = std::to_chars(rate, rate + sizeof rate, request.rate).ptr;
        line += ' ' + std::string(rate, end);
        break;
    }
    default: break;
    }
    return line;
}

std::optional<ClockRequest> RequestOfLine(std::string_view line)
{
    const auto space = line.find(' ');
    // With no space, find gives npos and substr takes the whole line as the method.
    const std::string_view method = line.substr(0, space);
    const std::string_view argument = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    const auto found = std::find_if(std::begin(RequestNames), std::end(RequestNames),
        [&](const RequestName& name) { return name.method == method; });
    if (found == std::end(RequestNames))
        return std::nullopt;
    ClockRequest request {found->kind};
    switch (request.kind) {
    case Kind::Say: {
        const auto what = ParseSayWhat(argument);
        if (!what)
            return std::nullopt;
        request.what = *what;
        break;
    }
    case Kind::CountDown: {
        // A negative number passes here, as "-5" is well formed; RequestRefusal turns it down.
        const auto seconds = NumberOf<std::int64_t>(argument);
        if (!seconds)
            return std::nullopt;
        request.seconds = *seconds;
        break;
    }
    case Kind::CountUp: {
        const auto rate = NumberOf<double>(argument);
        if (!rate)
            return std::nullopt;
        request.rate = *rate;
        break;
    }
    default:
        // Kinds without an argument refuse even a trailing space.
        if (space != std::string_view::npos)
            return std::nullopt;
    }
    return request;
}

// Looks at the request alone, not at the clock's state, so the answer is the same at any moment.
std::optional<std::string> RequestRefusal(const ClockRequest& request)
{
    switch (request.kind) {
    case ClockRequest::Kind::CountDown:
        if (request.seconds <= 0 || request.seconds > LongestCountDown)
            return "a count-down takes 1 second to 99:59:59, not " + std::to_string(request.seconds) + " seconds";
        break;
    case ClockRequest::Kind::CountUp:
        // The finite test is needed for NaN, which from_chars accepts and which would pass both
        // comparisons.
        if (!std::isfinite(request.rate) || request.rate < 0 || request.rate >= 1e9)
            return "an hourly rate is a number from 0 to 999999999.99";
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<std::string> PerformRequest(const ClockRequest& request, ClockControl& control)
{
    if (auto refusal = RequestRefusal(request))
        return refusal;
    if (IsTimer(request.kind)) {
        // Held timers have no window yet but will open one unchecked, so they count now: two open
        // and one held make three against the limit.
        const auto held = std::count_if(Remote.HeldRequests.begin(), Remote.HeldRequests.end(),
            [](const auto& waiting) { return IsTimer(waiting.first.kind); });
        if (control.OpenTimerWindows() + held >= MostTimerWindows)
            return TooManyTimers;
    }
    // Until then the clock runs on the design values: a dialog would show
    // them, its OK would write them over the user's settings, and Say would
    // speak in the wrong voice.
    if (!Clock.FirstActivationDone) {
        // Reported as accepted. The pointer is kept until ServeHeldRequests, so control has to
        // outlive the wait.
        Remote.HeldRequests.emplace_back(request, &control);
        return std::nullopt;
    }
    Serve(request, control);
    return std::nullopt;
}

void ServeHeldRequests()
{
    // The list is emptied before the first request is served, so one added meanwhile cannot
    // disturb the loop and none is served twice. They run in order of arrival.
    for (const auto& [request, control] : std::exchange(Remote.HeldRequests, {}))
        Serve(request, *control);
}
