// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary home and XDG folders for the test process, so no developer's settings are touched.
#include "support/TestEnvironment.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <stdexcept>
#include <sys/resource.h>

namespace testing_support {

namespace {

// Empty until UseTemporaryHome has made the folder, so a NewFolder called before that would work
// relative to the current directory.
std::string home;

void RemoveHome()
{
    // An exception leaving an exit handler would end the process through std::terminate, so a
    // failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

} // namespace

void UseTemporaryHome()
{
    // mkdtemp writes the real name over the six X in place, hence the writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "horavox-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary home");
    home = pattern;
    for (const char* sub : {"config", "data", "runtime"})
        std::filesystem::create_directories(home + "/" + sub);
    // An XDG runtime folder must be closed to others, and create_directories leaves its mode to
    // the umask.
    std::filesystem::permissions(
        home + "/runtime", std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
    std::atexit(RemoveHome);
}

const std::string& TemporaryHome()
{
    return home;
}

std::string NewFolder(const std::string& name)
{
    const std::filesystem::path path = std::filesystem::path(home) / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string() + "/";
}

void WithFileSizeLimit(std::uint64_t bytes, const std::function<void()>& run)
{
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft limit alone, so that an unprivileged process may raise it again. With
    // SIGXFSZ ignored, a write past it fails with EFBIG.
    rlimit small = old;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    run();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
}

} // namespace testing_support
