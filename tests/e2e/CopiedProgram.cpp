/*
 * Runs a private copy of the program under its own ALSA configuration, so that a test can measure
 * the sound played as the growth of a file.
 */
#include "CopiedProgram.h"

#include "support/Processes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <signal.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

CopiedProgram::CopiedProgram(const std::string& name)
    : folder_(testing_support::NewFolder(name))
{
    fs::copy_file(HORAVOX_BINARY, folder_ / "horavox");
    // Output is appended, so later starts of this copy add to the same sound.raw.
    std::ofstream(folder_ / "asound.conf")
        << "pcm.null { type null }\n"
           "pcm.!default { type file slave.pcm \"null\" file \"|cat >> "
        << (folder_ / "sound.raw").string() << "\" format raw }\n";
}

CopiedProgram::~CopiedProgram()
{
    // With pid 0, kill would signal the test's own process group.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

pid_t CopiedProgram::start(const std::vector<std::string>& options, const std::string& output)
{
    // Set at each start, as another copy's start leaves its own path in this process's
    // environment.
    setenv("ALSA_CONFIG_PATH", (folder_ / "asound.conf").c_str(), 1);
    std::vector<std::string> argv{(folder_ / "horavox").string()};
    argv.insert(argv.end(), options.begin(), options.end());
    const pid_t pid = testing_support::Spawn(argv, output);
    EXPECT_NE(pid, 0);
    // The destructor kills only the first process; callers must wait for later ones by the
    // returned pid.
    if (pid_ <= 0)
        pid_ = pid;
    return pid;
}

int CopiedProgram::waitExit()
{
    return testing_support::WaitExit(pid_);
}

std::uintmax_t CopiedProgram::soundBytes() const
{
    std::error_code error;
    const auto size = fs::file_size(folder_ / "sound.raw", error);
    // A missing file counts as no sound yet.
    return error ? 0 : size;
}
