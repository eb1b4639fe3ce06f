// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of one clock at a time: the lock, a second start, a lock left by a crash, the fallback folder.
#include "clock/SingleInstance.h"
#include "platform/Files.h"
#include "support/Fakes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Each case gets a runtime folder of its own, so its lock is its own.
class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder's name, which keeps the cases apart.
        const std::string folder = testing_support::NewFolder(
            std::string("run-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The last argument overwrites a value already set. It has to be done before the lock
        // paths are asked for, since they follow this variable.
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }

    // Holds the lock as a running clock does.
    int holdLock() const
    {
        // flock belongs to the opening of the file and not to the process, so a second open in
        // this same process conflicts as another clock's would. The caller closes the descriptor,
        // which gives the lock up.
        const int fd = ::open(InstanceLockPaths().front().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        return fd;
    }

    testing_support::FakeServices fakes;
};

} // namespace

TEST_F(SingleInstance, TheFirstStartRunsAndHoldsTheLock)
{
    EXPECT_TRUE(CheckSingleInstance(nullptr, "Horavox"));
    EXPECT_EQ(fakes.sound.beeps, 0);
    // Opened without O_CREAT, so the first start must have made the file already.
    const int fd = ::open(InstanceLockPaths().front().c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "a later start sees the lock";
    ::close(fd);
}

TEST_F(SingleInstance, ASecondStartBeepsAndRestoresAMinimisedClock)
{
    // A decoy, added first: its title merely begins with the clock's, and it must be neither
    // restored nor raised.
    const platform::WindowId other = fakes.desktop.add("Horavox - 10:30 AM");
    const platform::WindowId clock = fakes.desktop.add("Horavox");
    fakes.desktop.windows[clock].minimised = true;
    const int fd = holdLock();
    EXPECT_FALSE(CheckSingleInstance(nullptr, "Horavox"));
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_EQ(fakes.desktop.restored, std::vector<platform::WindowId> {clock});
    EXPECT_TRUE(fakes.desktop.raised.empty());
    // With equal ids the check on the restored window could not tell the two apart.
    EXPECT_NE(other, clock);
    ::close(fd);
}

TEST_F(SingleInstance, ASecondStartRaisesTheClockOrEndsWhenThereIsNone)
{
    const int fd = holdLock();
    const platform::WindowId clock = fakes.desktop.add("Horavox");
    EXPECT_FALSE(CheckSingleInstance(nullptr, "Horavox"));
    // A window that is not minimised is raised instead of restored.
    EXPECT_EQ(fakes.desktop.raised, std::vector<platform::WindowId> {clock});

    // The lock is still held, so the start is refused although there is no window to show.
    fakes.desktop.windows.clear();
    EXPECT_FALSE(CheckSingleInstance(nullptr, "Horavox"));
    // One beep for each of the two refused starts.
    EXPECT_EQ(fakes.sound.beeps, 2);
    ::close(fd);
}

TEST_F(SingleInstance, ALockLeftByACrashedRunDoesNotCount)
{
    // The file of a run that ended without cleaning up, but no lock on it.
    ::close(::open(InstanceLockPaths().front().c_str(), O_RDWR | O_CREAT, 0600));
    // The kernel drops the lock with the last descriptor, so the file's presence alone means
    // nothing.
    EXPECT_TRUE(CheckSingleInstance(nullptr, "Horavox"));
}

TEST_F(SingleInstance, AnUnusableRuntimeFolderFallsBackToTheSettingsFolder)
{
    // This path is the same for every case and round, unlike the runtime folder, so it is cleared
    // before each round and at the end.
    const std::string fallback = platform::WindowsDirectory() + "horavox.lock";
    // Which of the two lock places are spoilt, and whether a start is still expected to run.
    struct Case {
        const char* name;
        bool runtimeMissing;
        bool runtimeLockIsFolder;
        bool fallbackIsFolder;
        bool runs;
    };
    const Case cases[] = {
        {"runtime folder missing", true, false, false, true},
        {"runtime lock is a folder", false, true, false, true},
        {"no lock anywhere", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string runtime = testing_support::NewFolder(std::string("xdg-") + c.name);
        // The folder's path ends in a separator, so adding gone names an entry in it that was
        // never made.
        setenv("XDG_RUNTIME_DIR", (runtime + (c.runtimeMissing ? "gone" : "")).c_str(), 1);
        if (c.runtimeLockIsFolder)
            std::filesystem::create_directory(runtime + "horavox.lock");
        // An earlier round's lock stays with the deleted file. The file made next under this name
        // is a new one, so the old lock does not block it.
        std::filesystem::remove_all(fallback);
        if (c.fallbackIsFolder)
            std::filesystem::create_directory(fallback);
        fakes.errors.messages.clear();
        fakes.sound.beeps = 0;

        EXPECT_EQ(CheckSingleInstance(nullptr, "Horavox"), c.runs);
        // The beep is for a clock already running; failing to get any lock is told by a message
        // instead.
        EXPECT_EQ(fakes.sound.beeps, 0);
        if (c.runs) {
            EXPECT_TRUE(fakes.errors.messages.empty());
            // The fallback is held: a second start there is turned away.
            const int fd = ::open(fallback.c_str(), O_RDWR | O_CLOEXEC);
            EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
            ::close(fd);
            // The start above still holds its lock, so this call meets it and is refused.
            EXPECT_FALSE(CheckSingleInstance(nullptr, "Horavox"));
            EXPECT_EQ(fakes.sound.beeps, 1);
        } else {
            ASSERT_EQ(fakes.errors.messages.size(), 1u);
            EXPECT_NE(fakes.errors.messages[0].find("not started"), std::string::npos);
            EXPECT_NE(fakes.errors.messages[0].find(fallback), std::string::npos);
        }
    }
    std::filesystem::remove_all(fallback);
}

TEST_F(SingleInstance, APlantedLinkIsNotFollowedAndTheClockDoesNotStart)
{
    // Nothing exists under this name, so an open with O_CREAT that followed the link would create
    // it, which the check below would notice.
    const std::string target = testing_support::NewFolder("elsewhere") + "victim";
    std::filesystem::create_symlink(target, InstanceLockPaths().front());
    EXPECT_FALSE(CheckSingleInstance(nullptr, "Horavox"));
    EXPECT_FALSE(std::filesystem::exists(target)) << "a file was made through the link";
    // A link is not handled like a missing folder or a folder in the lock's place: those fall
    // back, this ends the start.
    EXPECT_FALSE(std::filesystem::exists(platform::WindowsDirectory() + "horavox.lock")) << "started elsewhere";
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_NE(fakes.errors.messages[0].find(InstanceLockPaths().front() + " is a symbolic link"), std::string::npos)
        << fakes.errors.messages[0];
    EXPECT_EQ(fakes.sound.beeps, 0);
}

// The caller's exit code follows from why the start was turned away.
TEST_F(SingleInstance, TellsWhyAStartWasTurnedAway)
{
    const int fd = holdLock();
    // Before each call the variable holds a different value from the one expected, so every check
    // shows that the call has set it.
    Refusal refusal = Refusal::NoLock;
    const platform::WindowId clock = fakes.desktop.add("Horavox");
    EXPECT_FALSE(CheckSingleInstance(nullptr, "Horavox", &refusal));
    EXPECT_EQ(refusal, Refusal::ClockBroughtUp);
    // Only the window goes; the lock stays held, which is what separates ClockNotFound from
    // ClockBroughtUp.
    fakes.desktop.windows.erase(clock);
    EXPECT_FALSE(CheckSingleInstance(nullptr, "Horavox", &refusal));
    EXPECT_EQ(refusal, Refusal::ClockNotFound);
    ::close(fd);
    // Creating a link fails when the name is taken, so the lock file has to go first.
    std::filesystem::remove(InstanceLockPaths().front());
    std::filesystem::create_symlink(
        testing_support::NewFolder("elsewhere-too") + "victim", InstanceLockPaths().front());
    EXPECT_FALSE(CheckSingleInstance(nullptr, "Horavox", &refusal));
    EXPECT_EQ(refusal, Refusal::NoLock);
}
