// SPDX-License-Identifier: GPL-3.0-or-later
// Files written atomically, appended durably and read with a limit; the settings and program folders.
#include "platform/Files.h"

#include "platform/Errors.h"
#include "platform/Translate.h"
#include "platform/launch/Processes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString ToQ(const std::string& s)
{
    return QString::fromStdString(s);
}

// A slash is added where one is lacking, so "/a" and "/a/" both give "/a/" and callers can append
// a file name directly.
std::string WithSeparator(QString path)
{
    if (!path.endsWith('/'))
        path += '/';
    return path.toStdString();
}

// A variable that is unset, empty or relative counts as not set: XDG_CONFIG_HOME=conf still yields
// the home folder plus "/.config". Only an absolute value is taken, so the result does not depend
// on the current directory.
QString EnvFolder(const char* name, const char* fallbackUnderHome)
{
    const char* value = std::getenv(name);
    if (value && *value == '/')
        return QString::fromLocal8Bit(value);
    return QString::fromStdString(HomeFolder()) + '/' + fallbackUnderHome;
}

// mkpath makes missing parents as well, and a folder that is already there is no error, so this
// may run on each lookup.
std::string MadeFolder(const QString& path)
{
    QDir().mkpath(path);
    return WithSeparator(path);
}

std::string SystemError(int error)
{
    return std::strerror(error);
}

// Closes on every way out.
class Descriptor {
public:
    // Takes ownership of fd: the caller must not close it.
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Two owners would close the same number twice, and by the second time it could belong to
    // another open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // The result of close(2), which can report a late write error.
    int release()
    {
        const int result = ::close(fd_);
        // Forgotten even when close fails: Linux has freed the number by then, and a second close
        // from the destructor could hit a descriptor opened since.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// write may take less than it is given: with 10 bytes to go and 4 taken, the loop comes round for
// the other 6. On false, errno holds the reason, which callers put in their message.
bool WriteAll(int fd, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so without this the message would carry a
            // leftover reason.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A link is followed, so the file it names is replaced, not the link.
std::string ResolvedTarget(const std::string& path)
{
    // Both the writer and RemoveStaleTemporaries go through here, so they agree on the folder:
    // temporaries lie beside the file a link leads to, not beside the link. If resolving fails,
    // the path is used as given.
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const auto target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target.string();
}

} // namespace

namespace {

// -1 while none is held. ReserveDescriptor fills it and ReserveLent::lend empties it, with no
// lock, so both belong on one thread.
int reserve = -1;

// The reserve given up for one write and taken again after it.
class ReserveLent {
public:
    ReserveLent() = default;
    ReserveLent(const ReserveLent&) = delete;
    ReserveLent& operator=(const ReserveLent&) = delete;
    ~ReserveLent()
    {
        // Taken back only if this object gave it up, on normal return and on an exception alike.
        if (lent_)
            ReserveDescriptor();
    }
    // False when there is none to give.
    bool lend()
    {
        // A second call within one write also ends here, because the first left -1 behind.
        if (reserve < 0)
            return false;
        ::close(reserve);
        reserve = -1;
        lent_ = true;
        return true;
    }

private:
    bool lent_ = false;
};

} // namespace

// Does nothing while a reserve is held. If the open fails, the value stays -1 and a later call
// tries again. O_CLOEXEC keeps child programs from inheriting it.
void ReserveDescriptor()
{
    if (reserve < 0)
        reserve = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void WriteFileAtomically(const std::string& path, std::string_view contents)
{
    const std::string target = ResolvedTarget(path);
    std::string temporary;
    int fd = -1;
    // Declared before the Descriptor below, so it is destroyed after it: the file's slot in the
    // table is free again when the reserve is reopened.
    ReserveLent lent;
    // Only a name that is already taken (EEXIST) leads to another attempt; any other error ends
    // the loop with errno intact for the message.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        // For "a.ini" and process 4711 this gives "a.ini.tmp4711-0", then "-1" and so on.
        // RemoveStaleTemporaries parses this form, so change both together. The name stays in the
        // target's folder because rename cannot cross file systems.
        temporary = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        // The mode of a new file follows the umask, as for any file the user creates.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // EMFILE is this process's table being full, ENFILE the system's. Closing the reserve
        // frees one slot, and the same name is tried again at once.
        if (fd < 0 && (errno == EMFILE || errno == ENFILE) && lent.lend())
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw EInOutError(Tr("Files", "Cannot create file %1: %2").arg(path).arg(SystemError(errno)));
    Descriptor file(fd);
    struct stat old { };
    // With no old file the first half is true and the umask's mode stays. Otherwise the old
    // permission bits are copied, so a 0600 file stays 0600, and this happens before any contents
    // go in. A failed fchmod counts as a failed write.
    bool ok = (::stat(target.c_str(), &old) != 0 || ::fchmod(file.get(), old.st_mode & 07777) == 0);
    // The order matters: the data must be on disk and the close must have succeeded before the
    // rename, or a crash could leave the final name on an incomplete file. The first failure skips
    // the rest, so errno is still its own.
    ok = ok && WriteAll(file.get(), contents) && ::fsync(file.get()) == 0 && file.release() == 0;
    if (!ok) {
        // Saved first, since unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        throw EInOutError(Tr("Files", "Cannot write file %1: %2").arg(path).arg(SystemError(error)));
    }
    // Written whole but not put in the file's place (a folder is there, say).
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw EInOutError(Tr("Files", "Cannot create file %1: %2").arg(path).arg(SystemError(error)));
    }
}

void RemoveStaleTemporaries(const std::string& path)
{
    const std::filesystem::path target = ResolvedTarget(path);
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code error;
    // A bare file name has no parent path, and an empty path cannot be listed, so "." stands in.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // If the folder cannot be opened, the iterator equals the end and the loop body does not run.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        // PID-N, digits only.
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        // Fewer than ten digits means at most 999999999, so stoul cannot throw and the cast to 32
        // bits loses nothing.
        const auto digits = [](std::string_view text) {
            return !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string_view::npos;
        };
        // "4711-0" passes; "4711", "4711-" and "4711-0-1" do not, so a user's file that merely
        // begins like a temporary is kept.
        if (dash == std::string::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
            continue;
        const auto process = static_cast<std::uint32_t>(std::stoul(rest.substr(0, dash)));
        // A file bearing this process's own number counts as left by an earlier process with the
        // same number. Called during a write, this would therefore delete the temporary in use.
        const bool gone = process == static_cast<std::uint32_t>(::getpid()) || !ProcessRuns(process);
        std::error_code ignored;
        if (gone && process > 0)
            std::filesystem::remove(entry.path(), ignored);
    }
}

void AppendFileDurably(const std::string& path, std::string_view lines, std::string_view header)
{
    // Non-blocking, so a FIFO in the file's place cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        throw EInOutError(Tr("Files", "Cannot create file %1: %2").arg(path).arg(SystemError(errno)));
    Descriptor file(fd);
    // The size taken here decides about the header and the missing line ending, and is the length
    // a failed write is cut back to.
    struct stat info { };
    if (::fstat(file.get(), &info) != 0)
        throw EInOutError(Tr("Files", "Cannot write file %1: %2").arg(path).arg(SystemError(errno)));
    if (!S_ISREG(info.st_mode))
        throw EInOutError(Tr("Files", "Cannot write file %1: it is not a regular file").arg(path));
    std::string text;
    if (info.st_size == 0) {
        text = header;
    } else {
        // Preset to a line ending, so a failed pread adds nothing.
        char last = '\n';
        // With "a\nb" in the file and lines "c\n", the text becomes "\nc\n" and the file
        // "a\nb\nc\n". Reading this byte is why the file is opened for reading too.
        if (::pread(file.get(), &last, 1, info.st_size - 1) == 1 && last != '\n')
            text = lines.ends_with("\r\n") ? "\r\n" : "\n";
    }
    // Header or line ending and the new lines form one text, so a failure takes them back
    // together.
    text += lines;
    if (!WriteAll(file.get(), text) || ::fsync(file.get()) != 0) {
        const int error = errno;
        // Half a line would join the next one: back to the old end.
        if (::ftruncate(file.get(), info.st_size) == 0)
            ::fsync(file.get());
        throw EInOutError(Tr("Files", "Cannot write file %1: %2").arg(path).arg(SystemError(error)));
    }
    if (file.release() != 0)
        throw EInOutError(Tr("Files", "Cannot write file %1: %2").arg(path).arg(SystemError(errno)));
    // A new file is only there for good once its folder says so.
    if (info.st_size == 0) {
        // Failures from here on are not reported, since the lines themselves are already written
        // and flushed.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
}

std::string ReadFileStart(const std::string& path, std::size_t limit, bool* missing)
{
    if (missing)
        *missing = false;
    // Non-blocking, so a FIFO in the file's place cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only ENOENT counts as missing; a file that exists but may not be opened throws, so
        // callers do not mistake it for an empty one.
        if (errno == ENOENT) {
            if (missing)
                *missing = true;
            return {};
        }
        throw EInOutError(Tr("Files", "Cannot open file %1: %2").arg(path).arg(SystemError(errno)));
    }
    Descriptor file(fd);
    struct stat info { };
    if (::fstat(file.get(), &info) != 0)
        throw EInOutError(Tr("Files", "Cannot read file %1: %2").arg(path).arg(SystemError(errno)));
    if (S_ISDIR(info.st_mode))
        throw EInOutError(Tr("Files", "Cannot read file %1: it is a folder").arg(path));
    if (!S_ISREG(info.st_mode))
        throw EInOutError(Tr("Files", "Cannot read file %1: it is not a regular file").arg(path));
    std::string bytes;
    std::size_t want = limit;
    // The size is only a first guess for the buffer. The sign is tested before the cast, which
    // would turn a negative size into a huge one.
    if (info.st_size >= 0 && static_cast<std::uintmax_t>(info.st_size) < want)
        want = static_cast<std::size_t>(info.st_size);
    bytes.resize(want);
    std::size_t got = 0;
    // A file that grows while it is read gets no further than the limit.
    while (got < limit) {
        // The buffer must have room, because a read of zero bytes would look like the end of the
        // file. For a 10-byte file and a limit of 100 it grows to 100, the next read returns 0,
        // and the result is cut back to 10. Files that report size 0 yet have contents, as under
        // /proc, are read this way too.
        if (got == bytes.size())
            bytes.resize(std::min(limit, bytes.size() + 4096));
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EInOutError(Tr("Files", "Cannot read file %1: %2").arg(path).arg(SystemError(errno)));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::string ReadWholeFile(const std::string& path, bool* missing)
{
    // One byte more than allowed tells a file of exactly 16777216 bytes, which is accepted, from a
    // larger one, without reading the rest.
    std::string bytes = ReadFileStart(path, MaxWholeFile + 1, missing);
    if (bytes.size() > MaxWholeFile)
        throw EInOutError(Tr("Files", "Cannot read file %1: it is larger than %2 MB")
                              .arg(path)
                              .arg(static_cast<long long>(MaxWholeFile / (1024 * 1024))));
    return bytes;
}

std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    // getpwuid_r wants a buffer of the size the system suggests.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it has no suggestion; 16384 bytes are used then.
    std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
    passwd entry {};
    passwd* found = nullptr;
    // A return of 0 with found still null means the user has no entry. pw_dir points into buffer,
    // so it is copied into the returned string before buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && *found->pw_dir)
        return found->pw_dir;
    return QDir::homePath().toStdString();
}

std::optional<double> FileWriteTime(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    // 1000 s and 500000000 ns give 1000.5.
    return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) / 1e9;
}

bool FileExists(const std::string& path)
{
    return QFileInfo(ToQ(path)).isFile();
}

// "a\r\nb" gives "a" and "b" with the ending "\r\n"; "a\n" gives one line and "\n" one empty line.
std::vector<std::string> SplitLines(std::string_view text, std::string* ending)
{
    if (ending)
        *ending = "\n";
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            // lines is still empty only while the first line is handled, so later lines do not
            // change the ending.
            if (ending && lines.empty())
                *ending = "\r\n";
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::string WindowsDirectory()
{
    return MadeFolder(EnvFolder("XDG_CONFIG_HOME", ".config"));
}

namespace {
// Empty means no override, so setting an empty folder restores the normal choice.
std::string programFolderOverride;
}

void SetProgramFileFolder(const std::string& folder)
{
    programFolderOverride = folder;
}

bool OwnFolderHoldsFiles(const std::string& folder)
{
    // folder is empty when ProgramFilePath could not tell the program's path.
    if (folder.empty() || ::access(folder.c_str(), W_OK) != 0)
        return false;
    const std::filesystem::path own(folder);
    std::error_code error;
    // With the error overload, a folder that cannot be examined counts as unmarked instead of
    // throwing.
    return std::filesystem::is_regular_file(own / "CMakeCache.txt", error)
        || std::filesystem::exists(own / PortableMarkName, error);
}

std::string ProgramFilePath()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string {} : exe.string();
}

std::string ProgramFileFolder()
{
    // The override wins over the program's own folder, and that over the data folder. Only the
    // data folder is created here.
    if (!programFolderOverride.empty())
        return WithSeparator(ToQ(programFolderOverride));
    const std::string own = std::filesystem::path(ProgramFilePath()).parent_path().string();
    if (OwnFolderHoldsFiles(own))
        return WithSeparator(ToQ(own));
    return MadeFolder(EnvFolder("XDG_DATA_HOME", ".local/share") + "/horavox");
}

std::string ProfilePath(const std::string& fileName)
{
    // "clock.ini" lands in the settings folder, which is created on the way; "./clock.ini"
    // contains a slash and stays relative to the current directory.
    if (fileName.find('/') != std::string::npos)
        return fileName;
    return WindowsDirectory() + fileName;
}

} // namespace platform
