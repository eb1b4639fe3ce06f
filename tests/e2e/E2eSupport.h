#pragma once

// What the end-to-end tests share: running commands, reading files, waiting,
// and starting the real program with an environment of its own.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace e2e {

using namespace std::chrono_literals;

// The command's standard output without its trailing newlines and blanks.
std::string Shell(const std::string& command);
std::string ReadFile(const std::filesystem::path& path);
std::vector<std::string> Lines(const std::string& text);

template <class Predicate>
bool WaitFor(Predicate done, std::chrono::milliseconds limit = 10s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return done();
}

// Starts program with this process's environment, in which every NAME=VALUE
// of extra replaces the variable of that name; its process id, or 0.
pid_t Spawn(const std::string& program, const std::vector<std::string>& extra);

// The exit code (128 + signal for a killed process), or -1 when it did not end
// within limit; pid becomes 0 once it has ended.
int WaitExit(pid_t& pid, std::chrono::milliseconds limit = 15s);

// The visible top-level window of the process titled exactly title, or "".
std::string WindowOf(pid_t pid, const std::string& title, std::chrono::milliseconds limit = 10s);

constexpr const char* FakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

// A copy of the program (HORAVOX_BINARY) in a program folder of its own under
// the temporary home, its sound appended to sound.raw there through an ALSA
// file device. What it started and still runs is killed with it.
class Program {
public:
    explicit Program(const std::string& name);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Starts the copy with extra NAME=VALUE entries replacing those of the
    // environment; pid() stays the first start's. This start's process id.
    pid_t start(std::vector<std::string> extra = {});
    pid_t& pid() { return pid_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::uintmax_t soundBytes() const;
    // The first start's window titled exactly title, once it shows.
    std::string window(const std::string& title = "Horavox") const { return WindowOf(pid_, title); }
    int waitExit(std::chrono::milliseconds limit = 15s) { return WaitExit(pid_, limit); }

private:
    std::filesystem::path folder_;
    pid_t pid_ = 0;
};

} // namespace e2e
