#include "app/ProgramArguments.h"

#include "Version.h"
#include "platform/Files.h"

#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int UsageError = 2;

constexpr const char* Usage = "Usage: horavox [options]\n"
                              "A talking clock with alarms and timers.\n"
                              "\n"
                              "Options:\n"
                              "  -h, --help          Show this help and exit.\n"
                              "  -v, --version       Show the version and exit.\n"
                              "  --autostart=on|off  Start the clock at every login, or no longer, and exit.\n";

std::string Quoted(const std::string& program)
{
    // Exec quoting as freedesktop.org desktop entries want it: the whole path in
    // double quotes with ", `, $ and \ escaped, then \ escaped once more as in
    // every string value.
    std::string quoted = "\"";
    for (const char c : program) {
        if (c == '"' || c == '`' || c == '$')
            quoted += std::string("\\\\") + c;
        else if (c == '\\')
            quoted += "\\\\\\\\";
        else
            quoted += c;
    }
    return quoted + '"';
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

int SetAutostart(bool on, std::ostream& err)
{
    const std::string path = AutostartPath();
    if (!on) {
        std::error_code error;
        std::filesystem::remove(path, error);
        // A file where the folder belongs holds no entry either.
        if (error && error != std::errc::not_a_directory) {
            err << "horavox: cannot remove " << path << ": " << error.message() << '\n';
            return 1;
        }
        return 0;
    }
    const std::string program = platform::ProgramFilePath();
    const std::optional<std::string> entry = AutostartEntry(program);
    if (!entry) {
        err << "horavox: cannot name this program in an autostart entry: \"" << program << "\"\n";
        return 1;
    }
    try {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        platform::WriteFileAtomically(path, *entry);
    } catch (const std::exception& error) {
        err << "horavox: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

bool platformChosen = false;

void ChoosePlatform(const char* name)
{
    setenv("QT_QPA_PLATFORM", name, 1);
    platformChosen = true;
}

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

bool HasWaylandPlugin()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland-*.so"}, QDir::Files).isEmpty();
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
          "Icon=org.horavox.Horavox\n"
          "Terminal=false\n";
}

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList {"h", "help"});
    const QCommandLineOption version(QStringList {"v", "version"});
    const QCommandLineOption autostart("autostart", QString(), "on|off");
    parser.addOptions({help, version, autostart});

    QStringList words;
    for (const std::string& argument : arguments)
        words << QString::fromLocal8Bit(argument);
    if (words.isEmpty())
        words << "horavox";
    const auto refuse = [&](const QString& why) {
        err << "horavox: " << why.toStdString() << '\n' << Usage;
        return UsageError;
    };

    if (!parser.parse(words))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    if (parser.isSet(help)) {
        out << Usage;
        return 0;
    }
    if (parser.isSet(version)) {
        out << "Horavox " HORAVOX_VERSION "\n";
        return 0;
    }
    if (parser.isSet(autostart)) {
        const QString value = parser.value(autostart);
        if (value != "on" && value != "off")
            return refuse("--autostart takes on or off, not '" + value + "'.");
        return SetAutostart(value == "on", err);
    }
    return std::nullopt;
}

std::optional<int> ChooseWindowSystem(std::ostream& err)
{
    if (IsSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (x11 && wayland) {
        ChoosePlatform("xcb");
        err << "horavox: running through XWayland; the title-bar display cannot write the titles of "
               "native Wayland windows\n";
    } else if (wayland) {
        if (!HasWaylandPlugin()) {
            err << "horavox: no X display, and Qt's Wayland support is not installed (package qt6-wayland)\n";
            return 1;
        }
        ChoosePlatform("wayland");
    } else if (!x11) {
        err << "horavox: no display: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
        return 1;
    }
    return std::nullopt;
}

void ForgetWindowSystemChoice()
{
    if (platformChosen)
        unsetenv("QT_QPA_PLATFORM");
    platformChosen = false;
}
