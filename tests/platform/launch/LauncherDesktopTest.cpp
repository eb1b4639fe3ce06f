// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher and the X11 desktop together, on a real X server with a window
// manager (scripts/with-x11), with real X clients.
#include "platform/launch/ProcessLauncher.h"
#include "platform/launch/Processes.h"
#include "platform/x11/X11Desktop.h"
#include "support/Reset.h"

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

using platform::WindowId;

// Starts real xmessage programs through the launcher and asks the desktop what became of their
// windows. SetUp first starts a keeper window and makes it the active one, so that a test can tell
// whether a later start took the focus. A test then starts a program with a show mode, waits for
// its windows and checks their state. Process numbers go into started, which TearDown kills, as a
// detached program would otherwise stay on the display after its test.
class LauncherDesktop : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        ASSERT_TRUE(desktop.available()) << "needs an X display (scripts/with-x11)";
        const std::uint32_t keeperProcess = platform::StartDetached({"/usr/bin/xmessage", "-name", "keeper", "keeper"});
        ASSERT_GT(keeperProcess, 31u);
        started.push_back(keeperProcess);
        const std::vector<WindowId> windows = waitForWindows(keeperProcess);
        ASSERT_EQ(windows.size(), 1u);
        keeper = windows.front();
        // Asked of the window manager until it has done it: a busy one can
        // miss a request sent while it maps the window.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                desktop.raise(keeper);
                return QTest::qWaitFor([&] { return desktop.activeWindow() == keeper; }, 500);
            },
            10000));
    }
    void TearDown() override
    {
        for (const std::uint32_t process : started)
            ::kill(static_cast<pid_t>(process), SIGKILL);
    }

    std::uint32_t start(const char* commandLine, int show)
    {
        const std::uint32_t process = launcher.winExec(commandLine, show);
        // A result up to 31 is an error code, not a process, and must not reach the kill in
        // TearDown.
        if (process > 31)
            started.push_back(process);
        return process;
    }
    // Gives an empty list after 20 seconds without a window, so callers check the list before they
    // use front().
    std::vector<WindowId> waitForWindows(std::uint32_t process)
    {
        std::vector<WindowId> windows;
        [[maybe_unused]] const bool appeared
            = QTest::qWaitFor([&] { return !(windows = desktop.windowsOf(process)).empty(); }, 20000);
        return windows;
    }

    // Declared before the launcher, which is built from it.
    platform::X11Desktop desktop;
    platform::ProcessLauncher launcher {desktop};
    WindowId keeper = 0;
    std::vector<std::uint32_t> started;
};

TEST_F(LauncherDesktop, AMinimisedStartLeavesTheActiveWindowActive)
{
    const std::uint32_t process
        = start("/usr/bin/xmessage -name minimised 'started minimised'", platform::SW_SHOWMINNOACTIVE);
    ASSERT_GT(process, 31u);
    const std::vector<WindowId> windows = waitForWindows(process);
    ASSERT_FALSE(windows.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.isMinimised(windows.front()); }, 3000));
    // Looks again after half a second, to catch a window that is restored or takes the focus late.
    QTest::qWait(500);
    EXPECT_TRUE(desktop.isMinimised(windows.front()));
    EXPECT_EQ(desktop.activeWindow(), keeper);
}

TEST_F(LauncherDesktop, ANormalStartIsShownAndItsWindowsClose)
{
    const std::uint32_t process = start("/usr/bin/xmessage -name normal 'started normally'", platform::SW_SHOWNORMAL);
    ASSERT_GT(process, 31u);
    const std::vector<WindowId> windows = waitForWindows(process);
    ASSERT_EQ(windows.size(), 1u);
    QTest::qWait(300);
    EXPECT_FALSE(desktop.isMinimised(windows.front()));
    // The caption comes from the -name argument, not from the message shown.
    EXPECT_EQ(desktop.caption(windows.front()), "normal");
    EXPECT_TRUE(desktop.processRuns(process, "/usr/bin/xmessage"));
    EXPECT_FALSE(desktop.processRuns(process, "/usr/bin/xterm"));

    desktop.closeWindowsOf(process);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.processRuns(process, "/usr/bin/xmessage"); }, 5000))
        << "the program ended after its window was asked to close";
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.windowsOf(process).empty(); }, 3000));
}

} // namespace
