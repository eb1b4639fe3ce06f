// SPDX-License-Identifier: GPL-3.0-or-later
// Requests from outside (say, count down, count up, show, quit): as lines, refused or carried out.
#pragma once

#include "voice/Phrase.h"

#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// What the windows of a running clock do for a request from outside.
class ClockControl {
public:
    virtual ~ClockControl() = default;
    // Brings the main window up: restored, raised and active.
    virtual void ShowClock() = 0;
    virtual void ShowAlarms() = 0;
    virtual void ShowOptions() = 0;
    // A new count-down set to seconds, started.
    virtual void OpenCountDown(std::int64_t seconds) = 0;
    // A new count-up, started; in money mode at that hourly rate unless 0.
    virtual void OpenCountUp(double rate) = 0;
    // The count-down and count-up windows open now.
    virtual int OpenTimerWindows() const = 0;
    // Closes the clock the normal way.
    virtual void CloseClock() = 0;
};

// A request to the clock from the command line or the session bus.
struct ClockRequest {
    enum class Kind { Say, CountDown, CountUp, Show, ShowAlarms, ShowOptions, Quit };
    Kind kind = Kind::Show;
    SayWhat what = SayWhat::Time;
    std::int64_t seconds = 0;
    double rate = 0;
};

// Every request by its names: the session bus method and the single-instance
// line's first word, the command-line option, and the name of the option's
// value (none for an option without one). In the order of Kind.
struct RequestName {
    ClockRequest::Kind kind;
    const char* method;
    const char* option;
    const char* valueName;
};
inline constexpr RequestName RequestNames[] = {
    {ClockRequest::Kind::Say, "Say", "say", "what"},
    {ClockRequest::Kind::CountDown, "CountDown", "count-down", "duration"},
    {ClockRequest::Kind::CountUp, "CountUp", "count-up", "rate"},
    {ClockRequest::Kind::Show, "Show", "show", nullptr},
    {ClockRequest::Kind::ShowAlarms, "ShowAlarms", "alarms", nullptr},
    {ClockRequest::Kind::ShowOptions, "ShowOptions", "options", nullptr},
    {ClockRequest::Kind::Quit, "Quit", "quit", nullptr},
};

// The timer windows a request may open, at most: each costs memory, and a
// loop of requests must not fill the screen.
inline constexpr int MostTimerWindows = 32;
// The refusal of a timer beyond them.
inline constexpr const char* TooManyTimers
    = QT_TRANSLATE_NOOP("ClockRequest", "32 timer windows are open already; close one first");

// The name of the session bus method that asks for kind.
const char* RequestMethod(ClockRequest::Kind kind);

// The request as one line for the single-instance channel: its method name,
// then its argument ("Say date", "CountDown 90").
std::string RequestLine(const ClockRequest& request);
// The request a line names; none for a line that names none.
std::optional<ClockRequest> RequestOfLine(std::string_view line);

// Why a request cannot be carried out, as the caller is told; none when it can.
std::optional<std::string> RequestRefusal(const ClockRequest& request);

// Carries the request out in this clock, unless it is refused: then the
// refusal, and nothing changes. Say speaks and a timer opens at once, so the
// next request counts it; the other windows' requests run from the event
// loop, so a caller waiting for the answer is not held up by a dialog.
// Before the first activation has read the settings a request is held, and
// counted, until ServeHeldRequests.
std::optional<std::string> PerformRequest(const ClockRequest& request, ClockControl& control);
// Carries out the held requests in their order; the first activation calls it.
void ServeHeldRequests();
