// SPDX-License-Identifier: GPL-3.0-or-later
// Processes started without a shell, run and waited for, and what a running process is.
#include "platform/launch/Processes.h"

#include "platform/Translate.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// What the two forked processes tell the caller through the report pipe.
enum Report : std::int32_t { Started = 1, ExecFailed = 2, ForkFailed = 3 };

// Reduces errno to the few codes that StartErrorText puts into words. They lie below 32, where
// winExec expects errors and not process numbers.
std::uint32_t ErrorCode(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return 2;
    case EACCES:
    case EPERM: return 5;
    case ENOMEM:
    case EAGAIN: return 8;
    default: return 11;
    }
}

// The pointers lead into words, which must stay alive and unchanged while the array is in use. The
// null at the end is how exec finds the last argument.
std::vector<char*> Argv(const std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    return argv;
}

void Tell(int fd, Report kind, std::int32_t value)
{
    const std::int32_t message[2] = {kind, value};
    // Eight bytes are written whole into a pipe.
    [[maybe_unused]] const ssize_t ignored = ::write(fd, message, sizeof message);
}

// Signals as a new program expects them: nothing blocked, the defaults.
void PlainSignals()
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // An exec resets caught signals by itself but leaves ignored ones ignored, so these two are
    // reset by hand.
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGCHLD, SIG_DFL);
}

// Gives an empty string when the path cannot be resolved, for instance because it does not exist.
std::string Canonical(const fs::path& path)
{
    std::error_code error;
    const fs::path canonical = fs::canonical(path, error);
    return error ? std::string() : canonical.string();
}

std::vector<std::string> CommandLineOf(std::uint32_t process)
{
    std::ifstream in("/proc/" + std::to_string(process) + "/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> words;
    // Each argument ends in a zero byte: "sh", 0, "-e", 0 gives two words. An unreadable file
    // gives none, and an empty argument stays as an empty word.
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find('\0', start);
        words.push_back(all.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return words;
}

} // namespace

// Returns the process number, or an ErrorCode value when nothing was started. PATH is not
// searched: a name without a slash means a file in the working directory.
std::uint32_t StartDetached(const std::vector<std::string>& words)
{
    if (words.empty() || words[0].empty())
        return 2;
    // Everything the forked processes use is made before the fork: after it
    // only async-signal-safe calls are allowed.
    const std::string path = words[0].find('/') == std::string::npos ? "./" + words[0] : words[0];
    const std::vector<char*> argv = Argv(words);
    const long openMax = ::sysconf(_SC_OPEN_MAX);
    const int lastFd = openMax > 0 ? static_cast<int>(openMax) : 1024;
    int report[2];
    // Close-on-exec is what reports success: a successful exec closes the program's end of the
    // pipe without a word.
    if (::pipe2(report, O_CLOEXEC) != 0)
        return 8;
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return 8;
    }
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        // The middle process leads the new session and the program does not, so the program cannot
        // pick up a controlling terminal by opening one.
        const pid_t program = ::fork();
        if (program == 0) {
            PlainSignals();
            const int null = ::open("/dev/null", O_RDONLY);
            // If standard input was closed, open returns 0 itself; the file is then in place and
            // must not be closed.
            if (null >= 0 && null != STDIN_FILENO) {
                ::dup2(null, STDIN_FILENO);
                ::close(null);
            }
            // Nothing of ours beyond the standard three goes to the program;
            // kernels before 5.11 know no CLOSE_RANGE_CLOEXEC.
            if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
                for (int fd = 3; fd < lastFd; ++fd) {
                    // The report pipe has to survive until the exec, or a failure could not be
                    // told.
                    if (fd != report[1])
                        ::close(fd);
                }
            }
            ::execve(path.c_str(), argv.data(), environ);
            // Reached only when execve failed, since a successful one does not return.
            Tell(report[1], ExecFailed, errno);
            ::_exit(127);
        }
        if (program < 0)
            Tell(report[1], ForkFailed, errno);
        else
            Tell(report[1], Started, program);
        // The program is left to init, which reaps it.
        ::_exit(0);
    }
    ::close(report[1]);
    // The middle process exits right after its fork, so this wait is short and leaves no zombie. A
    // signal may interrupt it, hence the loop.
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) { }
    std::uint32_t started = 0;
    std::uint32_t failure = 0;
    std::int32_t message[2];
    // Until the program has started (the pipe closes at exec) or failed.
    for (;;) {
        const ssize_t got = ::read(report[0], message, sizeof message);
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 bytes means that both writers have closed their ends.
        if (got != static_cast<ssize_t>(sizeof message))
            break;
        if (message[0] == Started)
            started = static_cast<std::uint32_t>(message[1]);
        else
            failure = ErrorCode(message[1]);
    }
    // Two messages can arrive in either order, so a failure outweighs a start: Started with 4711
    // and ExecFailed with ENOENT give 2. With no message at all the result is 8.
    const std::uint32_t result = failure != 0 ? failure : started != 0 ? started : 8;
    ::close(report[0]);
    return result;
}

std::string StartErrorText(std::uint32_t code)
{
    switch (code) {
    case 2: return Tr("Processes", "file not found");
    case 5: return Tr("Processes", "access denied");
    case 8: return Tr("Processes", "out of memory");
    case UnbalancedQuote: return Tr("Processes", "unbalanced quote");
    default: return Tr("Processes", "not a program");
    }
}

std::string FindInPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    // The <= lets an empty last entry count. In "/bin:" the second round starts at 5, the length,
    // finds an empty folder and searches the working directory.
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        struct stat info { };
        // Directories can carry the execute permission too, so a regular file is asked for.
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// True means that the program was started and has ended, whatever its exit status. Unlike
// StartDetached, this searches PATH for a bare name.
bool RunAndWait(const std::vector<std::string>& words)
{
    if (words.empty())
        return false;
    const std::vector<char*> argv = Argv(words);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Acts in the child only; the caller's files stay open.
    posix_spawn_file_actions_addclosefrom_np(&files, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Signals as PlainSignals leaves them.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without these flags the mask and the default set given above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        return false;
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) { }
    return true;
}

namespace {

// The fields of /proc/PID/stat after the command name (which may hold blanks
// and parentheses), from field 3, the state, on; empty when it cannot be read.
std::string StatAfterName(std::uint32_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t close = line.rfind(')');
    return close == std::string::npos ? std::string() : line.substr(close + 1);
}

// A process that has ended but is not yet reaped (a zombie, or one being
// reaped) runs no longer.
bool Ended(std::string_view state)
{
    return state == "Z" || state == "X";
}

} // namespace

bool ProcessRuns(std::uint32_t process)
{
    if (process == 0 || process > static_cast<std::uint32_t>(std::numeric_limits<pid_t>::max()))
        return false;
    std::istringstream fields(StatAfterName(process));
    std::string state;
    if (fields >> state)
        return !Ended(state);
    // No /proc to read (or another user's, hidden): the kernel still knows.
    return ::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM;
}

std::optional<double> ProcessStartTime(std::uint32_t process)
{
    if (process == 0)
        return std::nullopt;
    std::istringstream fields(StatAfterName(process));
    std::string field;
    // The start is field 22, in clock ticks after the boot.
    if (!(fields >> field) || Ended(field))
        return std::nullopt;
    for (int i = 4; i <= 22 && fields >> field; ++i) { }
    std::ifstream system("/proc/stat");
    std::string key;
    double boot = -1;
    while (system >> key) {
        if (key == "btime") {
            system >> boot;
            break;
        }
    }
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (!fields || boot < 0 || ticks <= 0 || field.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return boot + std::stod(field) / static_cast<double>(ticks);
}

bool ProcessRunsFile(std::uint32_t process, const std::string& file)
{
    const std::string wanted = Canonical(file);
    if (!ProcessRuns(process) || wanted.empty())
        return false;
    const fs::path proc = "/proc/" + std::to_string(process);
    if (Canonical(proc / "exe") == wanted)
        return true;
    // A script: interpreter [one argument] script ...
    const std::vector<std::string> words = CommandLineOf(process);
    std::error_code error;
    const fs::path folder = fs::read_symlink(proc / "cwd", error);
    for (std::size_t i = 1; i < words.size() && i <= 2 && !error; ++i) {
        const fs::path named = words[i];
        if (Canonical(named.is_absolute() ? named : folder / named) == wanted)
            return true;
    }
    return false;
}

namespace {

// Does nothing on purpose: as the signal is caught, the write fails with EPIPE instead of ending
// the program.
void OnBrokenPipe(int)
{
}

} // namespace

void IgnoreBrokenPipes()
{
    // Caught rather than ignored: an ignored signal stays ignored across an
    // exec, a caught one is back at its default there. (A D-Bus connection
    // may still set it to ignored later.)
    struct sigaction action { };
    action.sa_handler = OnBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGPIPE, &action, nullptr) != 0)
        std::perror("horavox: broken pipes are not ignored");
}

// Returns only when there are no arguments or the exec failed. The executable comes from
// /proc/self/exe, so the first argument is just the name the new run sees.
void ExecuteAgain(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return;
    const std::vector<char*> argv = Argv(arguments);
    // An exec discards whatever the stdio buffers still hold.
    std::fflush(nullptr);
    PlainSignals();
    // Libraries open files without close-on-exec (a sound device's pipe, say):
    // each start again would carry one more of them.
    std::error_code error;
    // The files are marked and not closed, so they remain usable if the exec fails.
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
            const int fd = std::atoi(entry.path().filename().c_str());
            if (fd > 2)
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    ::execv("/proc/self/exe", argv.data());
    std::perror("horavox: cannot start again");
}

} // namespace platform
