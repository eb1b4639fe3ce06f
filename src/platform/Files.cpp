#include "platform/Files.h"

#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace platform {

namespace {

QString ToQ(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string WithSeparator(QString path)
{
    if (!path.endsWith('/'))
        path += '/';
    return path.toStdString();
}

QString EnvFolder(const char* name, const char* fallbackUnderHome)
{
    const char* value = std::getenv(name);
    if (value && *value == '/')
        return QString::fromLocal8Bit(value);
    return QDir::homePath() + '/' + fallbackUnderHome;
}

std::string MadeFolder(const QString& path)
{
    QDir().mkpath(path);
    return WithSeparator(path);
}

} // namespace

void WriteFileAtomically(const std::string& path, std::string_view contents)
{
    QSaveFile file(ToQ(path));
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError("Cannot create file " + path + ": " + file.errorString().toStdString());
    const auto size = static_cast<qint64>(contents.size());
    // Flush first: commit() drops a failure of the final flush (a full disk)
    // and would rename the cut-off temporary file over the old one.
    if (file.write(contents.data(), size) != size || !file.flush() || !file.commit())
        throw EInOutError("Cannot write file " + path + ": " + file.errorString().toStdString());
}

std::string ReadWholeFile(const std::string& path, bool* missing)
{
    QFile file(ToQ(path));
    if (missing)
        *missing = !file.exists();
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError("Cannot open file " + path + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError("Cannot read file " + path + ": " + file.errorString().toStdString());
    return bytes.toStdString();
}

bool FileExists(const std::string& path)
{
    return QFileInfo(ToQ(path)).isFile();
}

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
std::string programFolderOverride;
}

void SetProgramFileFolder(const std::string& folder)
{
    programFolderOverride = folder;
}

bool OwnFolderHoldsFiles(const std::string& folder)
{
    for (const std::string_view system : {"/usr", "/opt"}) {
        if (folder.starts_with(system) && (folder.size() == system.size() || folder[system.size()] == '/'))
            return false;
    }
    return !folder.empty() && ::access(folder.c_str(), W_OK) == 0;
}

std::string ProgramFilePath()
{
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : exe.string();
}

std::string ProgramFileFolder()
{
    if (!programFolderOverride.empty())
        return WithSeparator(ToQ(programFolderOverride));
    const std::string own = std::filesystem::path(ProgramFilePath()).parent_path().string();
    if (OwnFolderHoldsFiles(own))
        return WithSeparator(ToQ(own));
    return MadeFolder(EnvFolder("XDG_DATA_HOME", ".local/share") + "/horavox");
}

std::string ProfilePath(const std::string& fileName)
{
    if (fileName.find('/') != std::string::npos)
        return fileName;
    return WindowsDirectory() + fileName;
}

} // namespace platform
