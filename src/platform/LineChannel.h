// SPDX-License-Identifier: GPL-3.0-or-later
// A Unix socket answering one line per connection, for this user's callers only.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace platform {

// A Unix socket at path that answers one line per connection, from the event
// loop. Only a peer of this user is answered; anything else is hung up on, as
// is a line longer than a request can be or one that takes over two seconds to
// arrive. A file left at path by a run that ended without removing it is
// replaced, so only a caller that holds the single-instance lock may listen.
class LineServer {
public:
    using Answer = std::function<std::string(const std::string& line)>;

    LineServer(std::string path, Answer answer);
    ~LineServer();
    LineServer(const LineServer&) = delete;
    LineServer& operator=(const LineServer&) = delete;

    // Why there is no socket; empty when it listens.
    const std::string& problem() const { return problem_; }

private:
    struct Caller;

    void accept();
    void read(int fd);
    void hangUp(int fd);

    std::string path_;
    Answer answer_;
    std::string problem_;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<int, std::unique_ptr<Caller>> callers_;
    std::vector<std::unique_ptr<Caller>> retired_;
};

// Sends line to the server at path and returns its answer line. None when no
// server listens there. A server that does not answer within timeout, or
// hangs up, gives an empty answer.
std::optional<std::string> AskLineServer(
    const std::string& path, const std::string& line, std::chrono::milliseconds timeout);

} // namespace platform
