// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of starting programs: error codes, no shell, detached, and whether a process runs a program.
#include "platform/launch/Processes.h"
#include "platform/launch/ProcessLauncher.h"
#include "platform/launch/ShellWords.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "support/TestTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using platform::StartDetached;

using testing_support::ReadFile;
using testing_support::WaitFor;

// Field n (from 1) of /proc/PID/stat.
long StatField(std::uint32_t process, int n)
{
    std::string stat = ReadFile("/proc/" + std::to_string(process) + "/stat");
    // The command name may itself hold blanks and brackets, so the last closing bracket is the one
    // to look for. From "12 (a b) S 1 12" this leaves "S 1 12", which starts with field 3, the
    // state.
    stat = stat.substr(stat.rfind(')') + 2); // after the command name, from field 3
    std::istringstream fields(stat);
    std::string field;
    // With n = 4 the loop reads twice and ends on the parent's number. Field 3 is a letter, which
    // stol cannot convert, so n has to be at least 4.
    for (int i = 3; i <= n; ++i)
        fields >> field;
    return std::stol(field);
}

// Gives each test a folder named after it for its scripts and their output, and keeps the numbers
// of the processes begun through start(), so that TearDown can end them even when an assertion
// stopped the test early.
class Processes : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = testing_support::NewFolder(std::string("launch-") + test->name());
    }
    void TearDown() override
    {
        // The whole process group, so no sleep of a script holds ctest's output open.
        for (const std::uint32_t process : started) {
            // A process that has already gone has no group left to read.
            if (!fs::exists("/proc/" + std::to_string(process) + "/stat"))
                continue;
            // Field 5 is the process group.
            const long group = StatField(process, 5);
            // A negative number makes kill signal a whole group. Group 1 would turn into -1, which
            // means every process we may signal, and our own group would take the test down with
            // it.
            if (group > 1 && group != ::getpgrp())
                ::kill(static_cast<pid_t>(-group), SIGKILL);
        }
    }

    std::string script(const std::string& name, const std::string& body, fs::perms perms = fs::perms::owner_all)
    {
        const std::string path = folder + name;
        // The stream is a temporary, closed at the end of this statement. Linux refuses to run a
        // file that is still open for writing.
        std::ofstream(path) << body;
        fs::permissions(path, perms);
        return path;
    }
    std::uint32_t start(const std::vector<std::string>& words)
    {
        const std::uint32_t result = StartDetached(words);
        if (result > 31)
            started.push_back(result);
        return result;
    }

    std::string folder;
    std::vector<std::uint32_t> started;
};

TEST_F(Processes, FailuresGiveTheirCodes)
{
    // Can be read and written but not executed, which gives code 5.
    const std::string unreadable = script("no-run", "#!/bin/sh\n", fs::perms::owner_read | fs::perms::owner_write);
    // The mode allows a start, but the contents are no program, which gives code 11. The literal
    // is split because E is a hex digit and would be read as part of \x7f; the length is 1 + 3 + 2
    // + 4 = 10 bytes.
    const std::string garbage = script("garbage",
        std::string("\x7f"
                    "ELF\x01\x02junk",
            10));
    struct Case {
        std::vector<std::string> words;
        std::uint32_t code;
    };
    for (const Case& c : {Case {{folder + "missing"}, 2}, Case {{folder + "missing/deeper"}, 2}, Case {{}, 2},
             Case {{unreadable}, 5}, Case {{folder}, 5}, Case {{garbage}, 11},
             // A bare name is not searched for in PATH.
             Case {{"sh", "-c", "true"}, 2}}) {
        EXPECT_EQ(start(c.words), c.code) << (c.words.empty() ? "(nothing)" : c.words[0]);
    }
    EXPECT_EQ(platform::StartErrorText(2), "file not found");
    EXPECT_EQ(platform::StartErrorText(5), "access denied");
    EXPECT_EQ(platform::StartErrorText(11), "not a program");

    // A command line that is no list of words names no file at all.
    testing_support::FakeDesktop desktop;
    // The program named in these lines is a plain one, so it is the quoting that fails the start.
    platform::ProcessLauncher launcher(desktop);
    for (const char* line : {"/bin/true 'unfinished", "/bin/true \"unfinished", "/bin/true trailing\\"})
        EXPECT_EQ(platform::StartErrorText(launcher.winExec(line, platform::SW_SHOWNORMAL)), "unbalanced quote")
            << line;
}

TEST_F(Processes, AScriptGetsItsWordsAsWrittenWithoutAShell)
{
    const std::string out = folder + "out";
    // The script writes to a .part file and renames it at the end, so once the file waited for
    // exists it is complete.
    const std::string run = script("run.sh",
        "#!/bin/sh\n{ echo $#; for a in \"$@\"; do echo \"[$a]\"; done; } > " + out + ".part\nmv " + out + ".part "
            + out + "\n");
    // The quoted pieces 'it', \' and 's' join into one word. With "two words", "a b" and the three
    // words a shell would have expanded, the script counts 6 arguments.
    const auto words = platform::SplitCommandLine(run + " \"two words\" 'it'\\''s' a\\ b $HOME * `id`");
    ASSERT_TRUE(words);
    EXPECT_GT(start(*words), 31u);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(out); }, 5s));
    EXPECT_EQ(ReadFile(out), "6\n[two words]\n[it's]\n[a b]\n[$HOME]\n[*]\n[`id`]\n");
}

TEST_F(Processes, StartsDetachedInItsOwnSessionWithNoInputAndNoFileOfOurs)
{
    // A file of ours that would survive an exec.
    const int ours = ::open("/dev/null", O_RDONLY);
    // The check below looks at descriptors above 2, so this one has to be among them.
    ASSERT_GT(ours, 2);
    // With exec the sleep takes over the script's process and keeps its number, so the wait below
    // also shows that the script has finished starting.
    const std::string run = script("wait.sh", "#!/bin/sh\nexec sleep 5\n");
    const std::uint32_t process = start({run});
    ::close(ours);
    ASSERT_TRUE(WaitFor([&] { return platform::ProcessRunsFile(process, "/bin/sleep"); }, 5s))
        << "the script did not go on to sleep";
    ASSERT_GT(process, 31u);
    // sleep opens its locale files for a moment as it starts: a file above 2
    // that stays open is one it was given.
    const auto filesAbove2 = [&] {
        std::string files;
        // A descriptor can close between the listing and this read. With an error code the read
        // then gives an empty path instead of throwing.
        std::error_code gone;
        for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(process) + "/fd"))
            if (std::stoi(fd.path().filename().string()) > 2)
                files += fs::read_symlink(fd.path(), gone).string() + " ";
        return files;
    };
    EXPECT_TRUE(WaitFor([&] { return filesAbove2().empty(); }, 2s)) << filesAbove2();
    // Field 4 is the parent, field 6 the session.
    EXPECT_NE(StatField(process, 4), ::getpid()) << "the parent";
    EXPECT_NE(StatField(process, 6), ::getsid(0)) << "the session";
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(process) + "/fd/0"), "/dev/null");
    // The process in between is gone and reaped: nothing is left to wait for.
    errno = 0;
    // A result of 0 would mean a child still running, and a positive one a child that had ended
    // without being reaped. ECHILD means there is no child at all.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(Processes, AProgramOutlivesTheProcessThatStartedIt)
{
    const std::string out = folder + "late";
    const std::string run
        = script("late.sh", "#!/bin/sh\nsleep 0.5\necho alive > " + out + ".part\nmv " + out + ".part " + out + "\n");
    // The child calls StartDetached itself, so the program's number stays in the child and
    // TearDown does not know it. The script ends on its own after half a second.
    const pid_t starter = ::fork();
    ASSERT_GE(starter, 0);
    // Leaves with _exit, so that the copy of the test process runs no exit handlers and none of
    // the remaining tests.
    if (starter == 0)
        ::_exit(StartDetached({run}) > 31 ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(starter, &status, 0), starter);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The script sleeps first, so the file can only come from a program that went on after its
    // starter had been waited for.
    EXPECT_FALSE(fs::exists(out)) << "written before its starter ended";
    ASSERT_TRUE(WaitFor([&] { return fs::exists(out); }, 5s));
    EXPECT_EQ(ReadFile(out), "alive\n");
}

TEST_F(Processes, WhetherAProcessStillRunsAProgram)
{
    const std::uint32_t sleeper = start({"/bin/sleep", "5"});
    ASSERT_GT(sleeper, 31u);
    // The new image's arguments show a moment after the start returns.
    ASSERT_TRUE(WaitFor([&] { return platform::ProcessRunsFile(sleeper, "/bin/sleep"); }, 5s));
    // /bin/sleep may be reached through a link, so its resolved path has to match as well.
    EXPECT_TRUE(platform::ProcessRunsFile(sleeper, fs::canonical("/bin/sleep")));
    EXPECT_FALSE(platform::ProcessRunsFile(sleeper, "/bin/cat"));
    EXPECT_FALSE(platform::ProcessRunsFile(sleeper, folder + "missing"));

    const std::string run = script("wait.sh", "#!/bin/sh\nsleep 5\n");
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    // A bare name is taken from the current folder. The process then has just "wait.sh" to show
    // for itself, and the test is back in its old folder when it asks about the full path.
    const std::uint32_t scripted = start({"wait.sh"});
    fs::current_path(before);
    ASSERT_GT(scripted, 31u);
    EXPECT_TRUE(WaitFor([&] { return platform::ProcessRunsFile(scripted, run); }, 5s))
        << "a script run by its interpreter";
    // This script runs sleep without exec, so sleep is a child and the process itself stays the
    // interpreter.
    EXPECT_FALSE(platform::ProcessRunsFile(scripted, "/bin/sleep"));

    ::kill(static_cast<pid_t>(sleeper), SIGKILL);
    EXPECT_TRUE(WaitFor([&] { return !platform::ProcessRunsFile(sleeper, "/bin/sleep"); }, 5s))
        << "a process that has ended runs nothing";
}

TEST_F(Processes, RunAndWaitWaits)
{
    const std::string out = folder + "done";
    // The script prints its argument and then its own open descriptors. It sleeps before it
    // writes, and the test reads the file without waiting for it, so the text is there only if
    // RunAndWait waited.
    const std::string run = script("slow.sh", "#!/bin/sh\nsleep 0.3\n{ echo \"$1\"; ls /proc/$$/fd; } > " + out + "\n");
    const int ours = ::open("/dev/null", O_RDONLY);
    ASSERT_GT(ours, 2);
    EXPECT_TRUE(platform::RunAndWait({run, "one word"}));
    ::close(ours);
    const std::string text = ReadFile(out);
    EXPECT_TRUE(text.starts_with("one word\n0\n1\n")) << text;
    // The line breaks on both sides keep a descriptor such as 3 from being found inside 13.
    EXPECT_EQ(text.find("\n" + std::to_string(ours) + "\n"), std::string::npos) << "a file of ours: " << text;
    EXPECT_FALSE(platform::RunAndWait({folder + "missing"}));
    EXPECT_EQ(platform::FindInPath("sh").empty(), false);
    EXPECT_EQ(platform::FindInPath("no-such-program-here"), "");
}

TEST_F(Processes, ABrokenPipeFailsTheWriteAndAStartedProgramStillGetsTheSignal)
{
    // In a child of its own, so this test process keeps its signals.
    const std::string out = folder + "child";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::IgnoreBrokenPipes();
        int ends[2];
        if (::pipe(ends) != 0)
            ::_exit(2);
        ::close(ends[0]);
        // The read end is closed, so the write raises SIGPIPE, which at its default would end the
        // child here. Ignored, it leaves the write to fail with EPIPE. Exit status 3 reports
        // anything else, and 2 a pipe that could not be made.
        const bool failed = ::write(ends[1], "x", 1) < 0 && errno == EPIPE;
        // A shell keeps a signal ignored at its start; at the default, it ends.
        [[maybe_unused]] const int shell = std::system(("sh -c 'kill -PIPE $$; echo survived' > " + out).c_str());
        ::_exit(failed ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // The redirection creates the file in either case. It stays empty when the signal ends the
    // inner shell before its echo.
    EXPECT_EQ(ReadFile(out), "") << "the program started did not get the default";
}

TEST_F(Processes, AProcessStartsWhenItWasStarted)
{
    const auto now
        = [] { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); };
    const double before = now();
    const std::uint32_t sleeper = start({"/bin/sleep", "5"});
    const double after = now();
    ASSERT_GT(sleeper, 31u);
    // Hides the fixture's list of the same name for the rest of this test; start() has already
    // recorded the sleeper there.
    const std::optional<double> started = platform::ProcessStartTime(sleeper);
    ASSERT_TRUE(started);
    // The boot time the start is counted from is given in whole seconds.
    EXPECT_GE(*started, before - 1.5);
    EXPECT_LE(*started, after + 0.5);
    EXPECT_LT(*platform::ProcessStartTime(static_cast<std::uint32_t>(::getpid())), before);
    ::kill(static_cast<pid_t>(sleeper), SIGKILL);
    EXPECT_TRUE(WaitFor([&] { return !platform::ProcessStartTime(sleeper); }, 5s)) << "a process that has gone";
}

TEST_F(Processes, AProcessThatEndedButIsNotReapedHasGone)
{
    // Forked directly, because a detached program is not a child of this process and could not be
    // kept as a zombie here.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    const std::string stat = "/proc/" + std::to_string(child) + "/stat";
    // Not reaped: it stays in the table as a zombie.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(stat).find(") Z ") != std::string::npos; }, 5s));
    EXPECT_FALSE(platform::ProcessStartTime(static_cast<std::uint32_t>(child)));
    EXPECT_FALSE(platform::ProcessRuns(static_cast<std::uint32_t>(child)));
    EXPECT_TRUE(platform::ProcessRuns(static_cast<std::uint32_t>(::getpid())));
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(platform::ProcessRuns(static_cast<std::uint32_t>(child))) << "reaped";
    EXPECT_FALSE(platform::ProcessRuns(0));
}

} // namespace
