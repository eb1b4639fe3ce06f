// SPDX-License-Identifier: GPL-3.0-or-later
// One clock at a time: the lock file, the channel beside it, and bringing the running clock up.
#include "clock/SingleInstance.h"

#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/Translate.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int lockFile = -1;
std::string heldChannel;

std::vector<std::string> InstancePaths(const char* name)
{
    std::vector<std::string> paths;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        paths.push_back(std::string(runtime) + '/' + name);
    paths.push_back(platform::WindowsDirectory() + name);
    return paths;
}

} // namespace

std::vector<std::string> InstanceLockPaths()
{
    return InstancePaths("horavox.lock");
}

std::vector<std::string> InstanceChannelPaths()
{
    return InstancePaths("horavox.socket");
}

std::string HeldChannelPath()
{
    return heldChannel;
}

bool CheckSingleInstance(const char*, const char* title, Refusal* refusal)
{
    const auto refuse = [refusal](Refusal why) {
        if (refusal)
            *refusal = why;
        return false;
    };
    // The kernel drops the lock with the process, so a crashed run leaves
    // nothing stale; close-on-exec keeps started programs from inheriting it.
    // A runtime folder that is missing, or a folder in the lock's place, sends
    // us on to the next place; non-blocking, so a FIFO there cannot hang us.
    // A link in its place is not followed: it could make us create or lock
    // any file of the user, and going on to the next place would let a
    // second clock run beside the first.
    bool otherRuns = false;
    std::string reasons;
    const std::vector<std::string> paths = InstanceLockPaths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string& path = paths[i];
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lockFile = fd; // held until the process ends or gives it up
            heldChannel = InstanceChannelPaths()[i];
            return true;
        }
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (fd < 0 && error == ELOOP) {
            platform::ReportError(platform::Tr("SingleInstance",
                "Horavox is not started: %1 is a symbolic link, not the clock's lock file. Remove it if you did not "
                "make it.")
                                      .arg(path));
            return refuse(Refusal::NoLock);
        }
        if (fd >= 0 && error == EWOULDBLOCK) {
            otherRuns = true;
            break;
        }
        reasons += (reasons.empty() ? "" : ", ") + path + ": " + std::strerror(error);
    }
    if (!otherRuns) {
        platform::ReportError(platform::Tr(
            "SingleInstance", "Horavox is not started: no lock file against a second clock can be had (%1).")
                                  .arg(reasons));
        return refuse(Refusal::NoLock);
    }

    platform::Services& s = platform::services();
    s.sound->messageBeep();
    const platform::WindowId window = s.desktop->findTopLevel(title);
    if (window == 0)
        return refuse(Refusal::ClockNotFound);
    if (s.desktop->isMinimised(window))
        s.desktop->restore(window);
    else
        s.desktop->raise(window);
    return refuse(Refusal::ClockBroughtUp);
}

void ReleaseSingleInstance()
{
    if (lockFile >= 0)
        ::close(lockFile);
    lockFile = -1;
    heldChannel.clear();
}
