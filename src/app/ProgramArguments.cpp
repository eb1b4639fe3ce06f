// SPDX-License-Identifier: GPL-3.0-or-later
// The command line before any window: --help, --version, --autostart and the requests to a running clock.
#include "app/ProgramArguments.h"

#include "Version.h"
#include "options/Autostart.h"
#include "timers/CountDown.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Settles the command line and the window system before a QApplication exists. AnswerCommandLine
// returns an exit code when the process is to end there; an empty result means go on, with request
// filled in if one was given. ChooseWindowSystem then writes its choice into the environment,
// where Qt reads it as the QApplication is built, and ForgetWindowSystemChoice takes it out again
// afterwards. Two flags carry what was set from one to the other, so the calls must keep that
// order.
constexpr int UsageError = 2;

// The macro only marks the text for translators; UsageText looks it up under the same context. The
// options are listed by hand, so a change to the parser's options needs one here too.
constexpr const char* Usage = QT_TRANSLATE_NOOP("ProgramArguments",
    "Usage: horavox [options]\n"
    "A talking clock with alarms and timers.\n"
    "\n"
    "Options:\n"
    "  -h, --help          Show this help and exit.\n"
    "  -v, --version       Show the version and exit.\n"
    "  --autostart=on|off  Start the clock at every login, or no longer, and exit.\n"
    "\n"
    "Requests to the running clock (one at a time; the clock starts for them\n"
    "when none runs):\n"
    "  --say=time|date|next    Speak the time, the date, or the next alarm and the\n"
    "                          running timers; with no clock running, speak and exit.\n"
    "  --count-down=DURATION   Open a count-down set to DURATION and start it:\n"
    "                          seconds (90), units (5m, 1h30m) or h:mm:ss (0:10:00).\n"
    "  --count-up[=RATE]       Open a count-up and start it, billing RATE an hour\n"
    "                          when given.\n"
    "  --show                  Bring up the clock.\n"
    "  --alarms                Open the alarm editor.\n"
    "  --options               Open the options.\n"
    "  --quit                  Close the running clock.\n");

// A translated message as its line on standard error.
std::string Said(const char* source)
{
    // The lookup finds a translation only if the caller marked its literal with QT_TRANSLATE_NOOP
    // under this same context.
    return "horavox: " + QCoreApplication::translate("ProgramArguments", source).toStdString() + '\n';
}

std::string UsageText()
{
    return QCoreApplication::translate("ProgramArguments", Usage).toStdString();
}

// True only while the variable's value comes from this code, so a value the user gave is never
// unset.
bool platformChosen = false;
bool sharedImagesDeclined = false;

void ChoosePlatform(const char* name)
{
    // Overwrites, because IsSet lets a variable that exists but is empty through to here.
    setenv("QT_QPA_PLATFORM", name, 1);
    platformChosen = true;
}

bool IsSet(const char* name)
{
    // An empty value counts as unset: DISPLAY="" means no X display.
    const char* value = std::getenv(name);
    return value && *value;
}

bool HasWaylandPlugin()
{
    // Goes by the plugin's file name alone; nothing is loaded, so a match does not prove that the
    // plugin works.
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland-*.so"}, QDir::Files).isEmpty();
}

} // namespace

std::optional<int> AnswerCommandLine(
    const std::vector<std::string>& arguments, std::string& out, std::string& err, std::optional<ClockRequest>& request)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList {"h", "help"});
    const QCommandLineOption version(QStringList {"v", "version"});
    const QCommandLineOption autostart("autostart", QString(), "on|off");
    parser.addOptions({help, version, autostart});
    QStringList requestOptions;
    for (const RequestName& name : RequestNames) {
        // An empty value name makes the option a plain switch; any other makes its value
        // compulsory.
        parser.addOption(QCommandLineOption(name.option, QString(), name.valueName ? name.valueName : ""));
        requestOptions << name.option;
    }

    QStringList words;
    // Without the rewrite a bare --count-up would swallow the next word as its rate. As it is,
    // "--count-up 5" becomes a rate of 0 and a stray "5", which is refused below; a rate needs the
    // equals sign.
    for (const std::string& argument : arguments) {
        // The rate is optional, which the parser does not know of.
        words << (argument == "--count-up" ? QString("--count-up=0") : QString::fromLocal8Bit(argument));
    }
    // The parser skips the first word as the program's name, so the list must hold at least one.
    if (words.isEmpty())
        words << "horavox";
    const auto refuse = [&](const QString& why) {
        err += "horavox: " + why.toStdString() + '\n' + UsageText();
        return UsageError;
    };

    // parse() only reports, where process() would print and exit by itself.
    if (!parser.parse(words))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QCoreApplication::translate("ProgramArguments", "Unexpected argument '%1'.")
                          .arg(parser.positionalArguments().first()));
    // Errors come before help, and help before the rest: "--help extra" is refused with 2, while
    // "--help --version" prints the help and returns 0.
    if (parser.isSet(help)) {
        out += UsageText();
        return 0;
    }
    if (parser.isSet(version)) {
        out += "Horavox " HORAVOX_VERSION "\n";
        return 0;
    }
    if (parser.isSet(autostart)) {
        const QString value = parser.value(autostart);
        if (value != "on" && value != "off")
            return refuse(
                QCoreApplication::translate("ProgramArguments", "--autostart takes on or off, not '%1'.").arg(value));
        // A result here is the reason for failure. It gives 1, without the usage text, as the
        // arguments themselves were right.
        if (const auto problem = SetAutostart(value == "on")) {
            err += "horavox: " + *problem + '\n';
            return 1;
        }
        return 0;
    }

    using Kind = ClockRequest::Kind;
    // A repeated option is listed each time it occurs, so "--show --show" counts as two requests
    // and is refused.
    const QStringList given = parser.optionNames();
    const auto requests
        = std::count_if(given.begin(), given.end(), [&](const QString& name) { return requestOptions.contains(name); });
    if (requests > 1)
        return refuse(QCoreApplication::translate("ProgramArguments", "One request at a time."));
    const auto asked = std::find_if(std::begin(RequestNames), std::end(RequestNames),
        [&](const RequestName& name) { return parser.isSet(name.option); });
    if (asked == std::end(RequestNames))
        return std::nullopt;
    const QString value = parser.value(asked->option);
    switch (asked->kind) {
    case Kind::Say: {
        const std::optional<SayWhat> what = ParseSayWhat(value.toStdString());
        if (!what)
            return refuse(QCoreApplication::translate("ProgramArguments", "--say takes time, date or next, not '%1'.")
                              .arg(value));
        request = ClockRequest {Kind::Say, *what};
        break;
    }
    case Kind::CountDown: {
        const std::optional<std::int64_t> seconds = ParseCountDown(value.toStdString());
        if (!seconds)
            return refuse(QCoreApplication::translate(
                "ProgramArguments", "--count-down takes 1 second to 99:59:59 as 90, 5m, 1h30m or 0:10:00, not '%1'.")
                              .arg(value));
        // SayWhat::Time only fills the place before seconds in the positional initialiser.
        request = ClockRequest {Kind::CountDown, SayWhat::Time, *seconds};
        break;
    }
    case Kind::CountUp: {
        bool number = false;
        // The C locale keeps the decimal point in "12.50" whatever the user's language. A failed
        // conversion yields 0, itself a valid rate, so the flag must be checked.
        const double rate = QLocale::c().toDouble(value, &number);
        // Set before the check because RequestRefusal takes a whole request. After a refusal it
        // still holds the bad rate, so callers must look at the exit code first.
        request = ClockRequest {Kind::CountUp, SayWhat::Time, 0, rate};
        if (!number || RequestRefusal(*request))
            return refuse(QCoreApplication::translate(
                "ProgramArguments", "--count-up takes an hourly rate from 0 to 999999999.99, not '%1'.")
                              .arg(value));
        break;
    }
    default: request = ClockRequest {asked->kind};
    }
    return std::nullopt;
}

std::optional<int> ChooseWindowSystem(bool titleBarOn, std::string& err)
{
    // With shared-memory images Qt waits for the X server before every
    // repaint: a round trip that wakes three threads each second a timer
    // window ticks. The clock's repaints are small; they go over the
    // connection instead, with nothing to wait for.
    if (!IsSet("QT_XCB_NO_MITSHM")) {
        setenv("QT_XCB_NO_MITSHM", "1", 1);
        sharedImagesDeclined = true;
    }
    // The user's platform is taken without looking for a display, so one that needs none can still
    // start.
    if (IsSet("QT_QPA_PLATFORM"))
        return std::nullopt;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    // The title bar reaches no native Wayland window anyway: without it the
    // clock is a native Wayland client.
    if (x11 && wayland && !titleBarOn && HasWaylandPlugin()) {
        ChoosePlatform("wayland");
    } else if (x11 && wayland) {
        ChoosePlatform("xcb");
        // A note rather than a failure: the start goes on, so text in err does not imply an exit
        // code.
        err += Said(QT_TRANSLATE_NOOP("ProgramArguments",
            "running through XWayland; the title-bar display cannot write the titles of native Wayland windows"));
    } else if (wayland) {
        if (!HasWaylandPlugin()) {
            err += Said(QT_TRANSLATE_NOOP(
                "ProgramArguments", "no X display, and Qt's Wayland support is not installed (package qt6-wayland)"));
            return 1;
        }
        ChoosePlatform("wayland");
    } else if (!x11) {
        err += Said(QT_TRANSLATE_NOOP("ProgramArguments", "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"));
        return 1;
    }
    // With DISPLAY alone no platform is forced, and Qt picks its own default.
    return std::nullopt;
}

void ForgetWindowSystemChoice()
{
    if (platformChosen)
        unsetenv("QT_QPA_PLATFORM");
    // Cleared so that a second call cannot remove a value set since.
    platformChosen = false;
    if (sharedImagesDeclined)
        unsetenv("QT_XCB_NO_MITSHM");
    sharedImagesDeclined = false;
}
