#include "clock/SingleInstance.h"

#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Services.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::vector<std::string> InstanceLockPaths()
{
    std::vector<std::string> paths;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/')
        paths.push_back(std::string(runtime) + "/horavox.lock");
    paths.push_back(platform::WindowsDirectory() + "horavox.lock");
    return paths;
}

namespace {

int lockFile = -1;

} // namespace

bool CheckSingleInstance(const char*, const char* title)
{
    // The kernel drops the lock with the process, so a crashed run leaves
    // nothing stale; close-on-exec keeps started programs from inheriting it.
    // A runtime folder that is missing, or a folder in the lock's place, sends
    // us on to the next place; non-blocking, so a FIFO there cannot hang us.
    bool otherRuns = false;
    std::string reasons;
    for (const std::string& path : InstanceLockPaths()) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lockFile = fd; // held until the process ends or gives it up
            return true;
        }
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (fd >= 0 && error == EWOULDBLOCK) {
            otherRuns = true;
            break;
        }
        reasons += (reasons.empty() ? "" : ", ") + path + ": " + std::strerror(error);
    }
    if (!otherRuns) {
        platform::ReportError(
            "Horavox is not started: no lock file against a second clock can be had (" + reasons + ").");
        return false;
    }

    platform::Services& s = platform::services();
    s.sound->messageBeep();
    if (const platform::WindowId window = s.desktop->findTopLevel(title)) {
        if (s.desktop->isMinimised(window))
            s.desktop->restore(window);
        else
            s.desktop->raise(window);
    }
    return false;
}

void ReleaseSingleInstance()
{
    if (lockFile >= 0)
        ::close(lockFile);
    lockFile = -1;
}
