// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the clock at every login: the XDG autostart entry, written and removed.
#include "options/Autostart.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>

namespace {

// A string value of a desktop entry: only \ needs escaping in a path that fits.
std::string StringValue(const std::string& program)
{
    std::string value;
    for (const char c : program)
        value += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return value;
}

std::string Quoted(const std::string& program)
{
    // Exec quoting as freedesktop.org desktop entries want it: the whole path in
    // double quotes with ", `, $ and \ escaped, then \ escaped once more as in
    // every string value.
    std::string quoted = "\"";
    for (const char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return StringValue(quoted + '"');
}

// A desktop entry value is one line of UTF-8 text. A % would be written %%,
// which GLib's launchers do not take back when they look for the program, so
// GNOME would drop the entry.
bool FitsAnEntry(const std::string& program)
{
    for (const unsigned char c : program) {
        if (c < 0x20 || c == 0x7f || c == '%')
            return false;
    }
    return !program.empty() && QString::fromStdString(program).toStdString() == program;
}

} // namespace

std::string AutostartPath()
{
    return platform::WindowsDirectory() + "autostart/org.horavox.Horavox.desktop";
}

std::optional<std::string> AutostartEntry(const std::string& program)
{
    if (!FitsAnEntry(program))
        return std::nullopt;
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Horavox\n"
           "Comment=Starts the talking clock at login, so its alarms fire\n"
           "Exec="
        + Quoted(program)
        + "\n"
          // A removed program is not started at every login.
          "TryExec="
        + StringValue(program)
        + "\n"
          "Icon=org.horavox.Horavox\n"
          "Terminal=false\n";
}

bool AutostartOn()
{
    std::error_code error;
    return std::filesystem::is_regular_file(AutostartPath(), error);
}

std::optional<std::string> SetAutostart(bool on)
{
    const std::string path = AutostartPath();
    if (!on) {
        std::error_code error;
        std::filesystem::remove(path, error);
        // A file where the folder belongs holds no entry either.
        if (error && error != std::errc::not_a_directory)
            return QCoreApplication::translate("ProgramArguments", "cannot remove %1: %2")
                .arg(QString::fromStdString(path), QString::fromStdString(error.message()))
                .toStdString();
        return std::nullopt;
    }
    const std::string program = platform::ProgramFilePath();
    const std::optional<std::string> entry = AutostartEntry(program);
    if (!entry)
        return QCoreApplication::translate("ProgramArguments", "cannot name this program in an autostart entry: \"%1\"")
            .arg(QString::fromStdString(program))
            .toStdString();
    try {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        platform::WriteFileAtomically(path, *entry);
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::nullopt;
}
