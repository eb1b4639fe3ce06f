// SPDX-License-Identifier: GPL-3.0-or-later
// winExec: starts a program detached; one started minimised has its windows minimised as they appear.
#include "platform/launch/ProcessLauncher.h"

#include "platform/launch/Processes.h"
#include "platform/launch/ShellWords.h"

#include <csignal>

namespace platform {

// Starts a command line as a detached process and, for a minimised start, polls the desktop to
// push down the windows that process opens. winExec queues a watch and starts the timer; check
// goes through the watches on each tick and stops the timer once none is left.
ProcessLauncher::ProcessLauncher(Desktop& desktop)
    : desktop_(desktop)
{
    // Often enough that a new window is seldom seen before it goes down.
    timer_.setInterval(40);
    QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
}

std::uint32_t ProcessLauncher::winExec(std::string_view commandLine, int showCommand)
{
    const std::optional<std::vector<std::string>> words = SplitCommandLine(commandLine);
    if (!words)
        return UnbalancedQuote;
    // Read before the start, since the new program's window may become the active one.
    const WindowId active = showCommand == SW_SHOWMINNOACTIVE ? desktop_.activeWindow() : 0;
    const std::uint32_t process = StartDetached(*words);
    // Results up to 31 are error codes, with no process to watch.
    if (process > 31 && showCommand == SW_SHOWMINNOACTIVE && desktop_.available()) {
        watches_.push_back({process, active, std::chrono::steady_clock::now() + WatchTime, {}});
        timer_.start();
    }
    return process;
}

void ProcessLauncher::check()
{
    const auto now = std::chrono::steady_clock::now();
    for (Watch& watch : watches_) {
        bool minimisedOne = false;
        for (const WindowId window : desktop_.windowsOf(watch.process)) {
            // insert reports true only the first time a window is seen, so one the user restores
            // later stays up.
            if (watch.minimised.insert(window).second) {
                desktop_.minimise(window);
                minimisedOne = true;
            }
        }
        // 0 means there is no earlier window to bring back.
        if (minimisedOne && watch.keepActive != 0)
            desktop_.raise(watch.keepActive);
    }
    std::erase_if(watches_, [now](const Watch& watch) { return now >= watch.until || !ProcessRuns(watch.process); });
    if (watches_.empty())
        timer_.stop();
}

std::unique_ptr<Launcher> CreateProcessLauncher(Desktop& desktop)
{
    return std::make_unique<ProcessLauncher>(desktop);
}

} // namespace platform
