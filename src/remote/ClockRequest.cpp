#include "remote/ClockRequest.h"

#include "platform/Dispatch.h"
#include "timers/CountDown.h"
#include "voice/Ask.h"

#include <QTimer>

#include <cmath>

std::optional<std::string> RequestRefusal(const ClockRequest& request)
{
    switch (request.kind) {
    case ClockRequest::Kind::CountDown:
        if (request.seconds <= 0 || request.seconds > LongestCountDown)
            return "a count-down takes 1 second to 99:59:59, not " + std::to_string(request.seconds) + " seconds";
        break;
    case ClockRequest::Kind::CountUp:
        if (!std::isfinite(request.rate) || request.rate < 0 || request.rate >= 1e9)
            return "an hourly rate is a number from 0 to 999999999.99";
        break;
    default: break;
    }
    return std::nullopt;
}

void PerformRequest(const ClockRequest& request, ClockControl& control)
{
    using Kind = ClockRequest::Kind;
    if (request.kind == Kind::Say) {
        SayNow(request.what);
        return;
    }
    QTimer::singleShot(0, [request, &control] {
        platform::RunHandler([&] {
            switch (request.kind) {
            case Kind::Say: break;
            case Kind::CountDown: control.OpenCountDown(request.seconds); break;
            case Kind::CountUp: control.OpenCountUp(request.rate); break;
            case Kind::Show: control.ShowClock(); break;
            case Kind::ShowAlarms: control.ShowAlarms(); break;
            case Kind::ShowOptions: control.ShowOptions(); break;
            case Kind::Quit: control.CloseClock(); break;
            }
        });
    });
}
