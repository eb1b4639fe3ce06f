// SPDX-License-Identifier: GPL-3.0-or-later
// What many tests share: shell commands, files, CSV read by another reader, programs started and waited.
#pragma once

#include <sys/types.h>

class QDBusConnection;

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// Runs a shell command and gives its standard output without trailing blanks
// and newlines; standard error is dropped.
std::string Shell(const std::string& command);

std::string ReadFile(const std::filesystem::path& path);
std::vector<std::string> Lines(const std::string& text);

// The rows of a CSV file as Python's csv module reads them (RFC 4180, UTF-8):
// a reader that is not ours. Nothing when the file or the reader fails.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& path);

// Asks done() every 50 ms until it holds or the time is up; its last answer.
template <class Predicate>
bool WaitFor(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

// Starts a program with these arguments (argv[0] first) in this process's
// environment, in which each NAME=VALUE of environment replaces the variable
// of that name, its standard output and error into output when given; 0 when
// it could not be started.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& output = {},
    const std::vector<std::string>& environment = {});

// The exit code, 128 + the signal for a killed process, or -1 when it did not
// end in time; pid becomes 0 once it has ended.
int WaitExit(pid_t& pid, std::chrono::milliseconds limit = std::chrono::seconds(15));

// A D-Bus daemon of the test's own, on the session configuration (anyone may
// own a name), while it lives; no address when it could not start.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    const std::string& address() const { return address_; }

private:
    std::string address_;
    pid_t pid_ = 0;
};

// Sends logind's PrepareForSleep signal from that connection: sleeping true
// before a suspend, false at the wake-up.
void AnnounceSleep(const QDBusConnection& from, bool sleeping);

} // namespace testing_support
