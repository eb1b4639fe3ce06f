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

} // namespace e2e
