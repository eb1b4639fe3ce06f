// SPDX-License-Identifier: GPL-3.0-or-later
// winExec: starts a program detached; one started minimised has its windows minimised as they appear.
#pragma once

#include "platform/Services.h"

#include <QTimer>

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace platform {

// winExec over StartDetached. A program started minimised is watched for 30 s:
// each of its windows is minimised as it appears and the window that was
// active when it started is made active again. Needs a Qt event loop for that.
class ProcessLauncher : public Launcher {
public:
    explicit ProcessLauncher(Desktop& desktop);
    std::uint32_t winExec(std::string_view commandLine, int showCommand) override;

    static constexpr std::chrono::seconds WatchTime {30};

private:
    struct Watch {
        std::uint32_t process;
        WindowId keepActive;
        std::chrono::steady_clock::time_point until;
        std::set<WindowId> minimised;
    };
    void check();

    Desktop& desktop_;
    QTimer timer_;
    std::vector<Watch> watches_;
};

std::unique_ptr<Launcher> CreateProcessLauncher(Desktop& desktop);

} // namespace platform
