// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the program's own folder and of the temporaries a killed write leaves behind.
#include "platform/Files.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

class OwnFolder : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProcessState(); }
};

TEST_F(OwnFolder, HoldsFilesOnlyInABuildTreeOrAFolderMarkedPortable)
{
    namespace fs = std::filesystem;
    // A null file name leaves the new folder without a mark.
    const auto folderWith = [](const std::string& name, const char* file) {
        const std::string folder = testing_support::NewFolder(name);
        if (file)
            std::ofstream(fs::path(folder) / file) << "";
        return folder;
    };
    const std::string buildTree = folderWith("build", "CMakeCache.txt");
    const std::string portable = folderWith("portable", platform::PortableMarkName);
    // A prefix the user owns, as cmake --install --prefix ~/.local makes it.
    const std::string installed = folderWith("local-bin", nullptr);
    const std::string markedFolder = folderWith("cache-folder", nullptr);
    // A directory has the name of the mark here, so a check that the name merely exists would
    // wrongly accept the folder.
    fs::create_directory(fs::path(markedFolder) / "CMakeCache.txt");
    const struct {
        std::string folder;
        bool holds;
    } cases[] = {
        {buildTree, true},
        {portable, true},
        {installed, false},
        {markedFolder, false}, // a folder named like the cache is no build tree
        {buildTree + "bin", false}, // missing
        {"/usr/bin", false},
        {"/usr/local/bin", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::OwnFolderHoldsFiles(c.folder), c.holds) << c.folder;
    // Root may write whatever the permission bits say, so the check means nothing for that user.
    if (::geteuid() != 0) {
        fs::permissions(portable, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_FALSE(platform::OwnFolderHoldsFiles(portable)) << "a marked folder the user may not write to";
        // The write permission is given back so that the folder's contents can be removed later.
        fs::permissions(portable, fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(OwnFolder, StaleTemporariesOfAKilledWriteGoAtTheNextStart)
{
    namespace fs = std::filesystem;
    const std::string folder = testing_support::NewFolder("stale");
    // A process that has ended.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    // The child leaves by _exit, which runs no exit handlers and does not flush the output buffers
    // copied from the test process.
    if (ended == 0)
        ::_exit(0);
    // Reaping the child removes its process entry, so its number stands for a process that no
    // longer exists.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    // One that has ended but is not reaped yet (a zombie): gone as well.
    const pid_t zombie = ::fork();
    ASSERT_GE(zombie, 0);
    if (zombie == 0)
        ::_exit(0);
    const std::string zombieStat = "/proc/" + std::to_string(zombie) + "/stat";
    // The child may not have ended yet when fork returns. In /proc the state follows the closing
    // parenthesis of the program name, and Z marks a zombie. It is reaped only after the checks,
    // because a signal 0 probe would still find it and report it as existing.
    ASSERT_TRUE(testing_support::WaitFor(
        [&] { return testing_support::ReadFile(zombieStat).find(") Z ") != std::string::npos; }, 5s));
    const std::string gone = std::to_string(ended);
    // The parent of the test is a process sure to be running that is not the test itself.
    const std::string running = std::to_string(::getppid());
    // The test's own number is expected to go although the process is running: at a start, such a
    // file can only stem from an earlier process with the same number.
    const std::string mine = std::to_string(::getpid());
    // A temporary is the file's name, ".tmp", a process number, a dash and a counter. A name that
    // departs from this in any part stays, even with the number of an ended process: no counter, a
    // letter as counter, a dash too early, or another file's name.
    const struct {
        std::string name;
        bool stays;
    } cases[] = {
        {"Alarm.REc.tmp" + gone + "-0", false},
        {"Alarm.REc.tmp" + gone + "-17", false},
        {"Alarm.REc.tmp" + std::to_string(zombie) + "-0", false},
        {"Alarm.REc.tmp" + mine + "-1", false},
        {"Alarm.REc.tmp" + running + "-0", true}, // still being written
        {"Alarm.REc.tmp" + gone, true},
        {"Alarm.REc.tmp" + gone + "-x", true},
        {"Alarm.REc.tmp-" + gone + "-0", true},
        {"Alarm.REc.tmpold", true},
        {"Other.tmp" + gone + "-0", true},
        {"Alarm.REc", true},
    };
    // Every file is created first, so that an absent one later proves its removal.
    for (const auto& c : cases)
        platform::WriteFileAtomically(folder + c.name, "x");
    platform::RemoveStaleTemporaries(folder + "Alarm.REc");
    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(folder + c.name), c.stays) << c.name;
    ::waitpid(zombie, nullptr, 0);
}

} // namespace
