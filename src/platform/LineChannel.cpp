// SPDX-License-Identifier: GPL-3.0-or-later
// A Unix socket answering one line per connection, for this user's callers only.
#include "platform/LineChannel.h"

#include "platform/Dispatch.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// Longer than any request; a caller sending more is not one of ours.
constexpr std::size_t LongestLine = 256;
constexpr int CallerSeconds = 2;
// Callers served at once; the rest wait in the socket's backlog.
constexpr std::size_t MostCallers = 16;
// How long accepting rests when the descriptor table is full.
constexpr int FullTableRestMs = 250;

// False when path does not fit a socket address.
bool AddressOf(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero, so a length equal to the array is already too
    // long.
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Compares the user the kernel recorded for the other end with the effective user of this process.
// If the lookup fails, the answer is no.
bool FromThisUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

} // namespace

// One open connection: the bytes received so far, the watch on its descriptor and the timer that
// ends it.
struct LineServer::Caller {
    std::string line;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer deadline;
};

LineServer::LineServer(std::string path, Answer answer)
    : path_(std::move(path))
    , answer_(std::move(answer))
{
    sockaddr_un address;
    if (!AddressOf(path_, address)) {
        problem_ = path_ + ": too long for a socket";
        return;
    }
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening_ < 0) {
        problem_ = std::strerror(errno);
        return;
    }
    ::unlink(path_.c_str());
    // bind() fails on a path that exists, hence the removal just before. The mode is set before
    // listen(), because no one can connect until then.
    if (::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(path_.c_str(), 0600) != 0 || ::listen(listening_, 8) != 0) {
        problem_ = path_ + ": " + std::strerror(errno);
        ::close(listening_);
        // Tells the destructor that there is no socket to close and no file to remove.
        listening_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { RunHandler([this] { accept(); }); });
}

LineServer::~LineServer()
{
    // Each notifier goes before its descriptor is closed, so none is left watching a number the
    // system may hand out again.
    for (auto& [fd, caller] : callers_) {
        caller->notifier.reset();
        ::close(fd);
    }
    if (listening_ < 0)
        return;
    notifier_.reset();
    ::close(listening_);
    ::unlink(path_.c_str());
}

void LineServer::accept()
{
    retired_.clear();
    notifier_->setEnabled(true);
    while (callers_.size() < MostCallers) {
        const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
            // The caller stays pending, so the socket stays readable: without
            // a rest this would spin.
            notifier_->setEnabled(false);
            QTimer::singleShot(FullTableRestMs, notifier_.get(), [this] { notifier_->setEnabled(true); });
            return;
        }
        if (fd < 0)
            return;
        if (!FromThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto caller = std::make_unique<Caller>();
        caller->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(caller->notifier.get(), &QSocketNotifier::activated, [this, fd] { read(fd); });
        caller->deadline.setSingleShot(true);
        QObject::connect(&caller->deadline, &QTimer::timeout, [this, fd] { hangUp(fd); });
        caller->deadline.start(CallerSeconds * 1000);
        callers_[fd] = std::move(caller);
    }
    // Taken up again when one of them is done.
    notifier_->setEnabled(false);
}

void LineServer::read(int fd)
{
    // The entry exists whenever this runs, since hangUp() disables the notifier and erases the
    // entry together. The reference must not be used after hangUp().
    Caller& caller = *callers_.at(fd);
    char buffer[LongestLine];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    // Zero means the other end closed before it finished a line.
    if (got <= 0) {
        hangUp(fd);
        return;
    }
    caller.line.append(buffer, static_cast<std::size_t>(got));
    const auto end = caller.line.find('\n');
    if (end == std::string::npos) {
        // A line may arrive in pieces, so lack of a newline is no error until 256 bytes have
        // gathered.
        if (caller.line.size() >= LongestLine)
            hangUp(fd);
        return;
    }
    std::string answer;
    // Anything after the first newline is ignored, as the connection ends with this answer.
    RunHandler([&] { answer = answer_(caller.line.substr(0, end)) + '\n'; });
    // A short line into an empty socket: it fits, or the caller has gone.
    ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    hangUp(fd);
}

void LineServer::hangUp(int fd)
{
    const auto found = callers_.find(fd);
    if (found == callers_.end())
        return;
    // Called from the caller's own notifier or timer: those go at the next
    // call, not under their own signal.
    found->second->notifier->setEnabled(false);
    found->second->deadline.stop();
    retired_.push_back(std::move(found->second));
    callers_.erase(found);
    ::close(fd);
    if (!notifier_->isEnabled() && callers_.size() < MostCallers)
        QTimer::singleShot(0, notifier_.get(), [this] { RunHandler([this] { accept(); }); });
}

std::optional<std::string> AskLineServer(
    const std::string& path, const std::string& line, std::chrono::milliseconds timeout)
{
    sockaddr_un address;
    if (!AddressOf(path, address))
        return std::nullopt;
    // Non-blocking: a full backlog (the server stopped or hung) must not
    // hold the caller beyond its deadline.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + timeout;
    // Milliseconds left to wait, at least 0.
    const auto left = [until] {
        const auto rest
            = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<std::int64_t>(rest.count(), 0));
    };
    // Waits for events on the socket until the deadline: false when it passed.
    const auto await = [fd, &left](short events) {
        for (;;) {
            pollfd wait {fd, events, 0};
            const int ready = ::poll(&wait, 1, left());
            if (ready < 0 && errno == EINTR)
                continue;
            return ready > 0;
        }
    };
    int connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // A Unix socket with a full backlog says so at once: try again shortly.
    while (connected != 0 && errno == EAGAIN && left() > 0) {
        ::poll(nullptr, 0, std::min(left(), 20));
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    if (connected != 0 && errno == EINPROGRESS) {
        int error = 0;
        socklen_t size = sizeof error;
        connected = await(POLLOUT) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? 0 : -1;
        if (connected != 0 && error == 0)
            errno = EAGAIN;
    }
    if (connected != 0) {
        const bool listening = errno == EAGAIN;
        ::close(fd);
        // Still full at the deadline: a clock is there but does not answer.
        if (listening)
            return std::string();
        return std::nullopt;
    }
    const std::string sent = line + '\n';
    std::string answer;
    if (::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(sent.size())) {
        char buffer[LongestLine];
        while (answer.find('\n') == std::string::npos && await(POLLIN)) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (got <= 0)
                break;
            answer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    const auto end = answer.find('\n');
    return end == std::string::npos ? std::string() : answer.substr(0, end);
}

} // namespace platform
