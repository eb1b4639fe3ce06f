#include "clock/SingleInstance.h"

#include "platform/Files.h"
#include "platform/Services.h"

#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::string InstanceLockPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime && *runtime == '/' ? std::string(runtime) + "/" : platform::WindowsDirectory();
    return folder + "horavox.lock";
}

namespace {

int lockFile = -1;

} // namespace

bool CheckSingleInstance(const char*, const char* title)
{
    // The kernel drops the lock with the process, so a crashed run leaves
    // nothing stale; close-on-exec keeps started programs from inheriting it.
    const std::string path = InstanceLockPath();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::cerr << "horavox: cannot open " << path << "; not checking for a running clock\n";
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFile = fd; // held until the process ends or gives it up
        return true;
    }
    ::close(fd);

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
