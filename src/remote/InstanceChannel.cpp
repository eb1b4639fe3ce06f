// SPDX-License-Identifier: GPL-3.0-or-later
// The socket beside the single-instance lock: the bus's requests for callers without a session bus.
#include "remote/InstanceChannel.h"

#include "clock/SingleInstance.h"
#include "platform/Errors.h"
#include "platform/LineChannel.h"
#include "platform/Translate.h"

#include <chrono>
#include <memory>
#include <string>

namespace {

// Null until a socket has opened without a problem. Its handler holds a reference to the
// ClockControl, so that object must live until the server is gone.
std::unique_ptr<platform::LineServer> server;

// Both ends share these two: the handler writes them and AskClockOnChannel matches them, so they
// change together. The blank ending Refused parts it from the reason, which is cut out by that
// length.
constexpr std::string_view Done = "ok";
constexpr std::string_view Refused = "error ";

} // namespace

bool StartInstanceChannel(ClockControl& control)
{
    const std::string path = HeldChannelPath();
    if (path.empty())
        return false;
    auto listening = std::make_unique<platform::LineServer>(path, [&control](const std::string& line) {
        const auto request = RequestOfLine(line);
        if (!request)
            return std::string(Refused) + "not a request: " + line;
        if (const auto refusal = PerformRequest(*request, control))
            return std::string(Refused) + *refusal;
        return std::string(Done);
    });
    // A listener that failed is dropped on return and never reaches server.
    if (!listening->problem().empty()) {
        platform::Warn(platform::Tr("InstanceChannel", "requests without a session bus cannot reach this clock: %1")
                           .arg(listening->problem())
                           .str());
        return false;
    }
    server = std::move(listening);
    return true;
}

void StopInstanceChannel()
{
    // Harmless when no channel was started, as resetting a null pointer does nothing.
    server.reset();
}

std::optional<int> AskClockOnChannel(const ClockRequest& request, std::string& err)
{
    using namespace std::chrono_literals;
    for (const std::string& path : InstanceChannelPaths()) {
        const auto answer = platform::AskLineServer(path, RequestLine(request), 10s);
        // No answer on this path moves on to the next. The first path that answers settles the
        // exit code; nullopt is left for when none does.
        if (!answer)
            continue;
        if (*answer == Done)
            return 0;
        if (answer->starts_with(Refused))
            // A refusal the clock knows a translation of (TooManyTimers) is shown in it.
            err += "horavox: " + platform::Tr("ClockRequest", answer->substr(Refused.size()).c_str()).str() + '\n';
        else
            err += "horavox: " + platform::Tr("InstanceChannel", "the running clock did not answer").str() + '\n';
        return 1;
    }
    return std::nullopt;
}
