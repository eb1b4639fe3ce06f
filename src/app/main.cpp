// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: answers the command line, asks a running clock, or installs the services and opens the clock.
#include "app/ProgramArguments.h"

#include "alarms/AlarmTable.h"
#include "alarms/ConsoleProgram.h"
#include "alarms/NextOccurrence.h"
#include "app/ui/HelpTopics.h"
#include "app/ui/Newclock.h"
#include "app/ui/Shutdown.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "clock/SingleInstance.h"
#include "core/Ask.h"
#include "info/ui/Splash.h"
#include "platform/ClockSetWatch.h"
#include "platform/Dispatch.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/SleepWatch.h"
#include "platform/Translate.h"
#include "platform/forms/Accessibility.h"
#include "platform/forms/CaretBlink.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PixmapCache.h"
#include "platform/help/HelpBrowser.h"
#include "platform/launch/ProcessLauncher.h"
#include "platform/launch/Processes.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/sound/StreamName.h"
#include "platform/speech/ScreenReaderService.h"
#include "platform/x11/GlobalKey.h"
#include "platform/x11/X11Desktop.h"
#include "remote/BusService.h"
#include "remote/InstanceChannel.h"
#include "voice/VoiceState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTimer>
#include <qguiapplication_platform.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

// The application's error box.
class MessageBoxErrors : public platform::ErrorBox {
public:
    void show(const std::string& message) override { platform::FaultBox(QString::fromStdString(message), "Horavox"); }
};

// Asks the running clock (under the QCoreApplication of the command line), by
// the session bus or else the single-instance channel; with none running, a Say is spoken here, without a
// window, and a Quit has nothing to do. The exit code, or none when the clock
// is to start and carry the request out itself.
std::optional<int> AskRunningClock(const ClockRequest& request)
{
    std::string err;
    std::optional<int> answered = AskClockOnBus(request, err);
    if (!answered)
        answered = AskClockOnChannel(request, err);
    std::fputs(err.c_str(), stderr);
    if (answered)
        return answered;
    if (request.kind == ClockRequest::Kind::Quit)
        return 0;
    if (request.kind != ClockRequest::Kind::Say)
        return std::nullopt;
    // The next alarm as the clock would see it once started.
    Clock.ProgramFolder = platform::ProgramFileFolder();
    LoadAlarms();
    RecomputeAllAlarms(false);
    const auto sound = platform::CreateSoundPlayer();
    platform::services().sound = sound.get();
    SayNow(request.what);
    // Returns once the phrase before it has been heard.
    platform::sndPlaySound(std::span<const std::uint8_t> {}, platform::SND_MEMORY | platform::SND_SYNC);
    platform::ResetServices();
    return 0;
}

// Why the key cannot be had, as the options dialog says it.
std::optional<std::string> GrabProblem(platform::GrabResult result, const std::string& portable)
{
    const std::string key = platform::KeyNameForPeople(portable);
    switch (result) {
    case platform::GrabResult::Grabbed: break;
    case platform::GrabResult::Taken:
        return platform::Tr(
            "GrabProblem", "The key %1 is held by another program, so it cannot speak the time. Choose another key.")
            .arg(key);
    case platform::GrabResult::Unknown:
        return platform::Tr("GrabProblem", "The key %1 is not on this keyboard.").arg(key);
    case platform::GrabResult::Unavailable:
        return platform::Tr("GrabProblem",
            "This desktop does not let programs take a key for themselves. Bind horavox --say=time to a key in the "
            "desktop's keyboard settings instead.");
    }
    return std::nullopt;
}

// The exit code of a start turned away. One that found another clock running
// ends with 0 once that clock is up, as the manual promises; one that brought
// nothing up, or had no lock, failed.
int SecondStartResult(Refusal refusal, const std::optional<ClockRequest>& request)
{
    if (refusal == Refusal::NoLock)
        return 1;
    // Neither the session bus nor the channel reached the running clock.
    if (request && request->kind != ClockRequest::Kind::Show) {
        platform::Warn(platform::Tr("main", "the running clock does not answer requests").str());
        return 1;
    }
    if (refusal == Refusal::ClockBroughtUp)
        return 0;
    // No window of it to be found (a native Wayland clock, its own title
    // showing the time): it is asked to show itself. A --show was asked already.
    if (!request) {
        std::string err;
        std::optional<int> answered = AskClockOnBus(ClockRequest {}, err);
        if (!answered)
            answered = AskClockOnChannel(ClockRequest {}, err);
        std::fputs(err.c_str(), stderr);
        if (answered)
            return *answered;
    }
    platform::Warn(platform::Tr("main",
        "another clock runs, but it could not be brought up: it answers no request and shows no window titled "
        "Horavox")
                       .str());
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    std::optional<ClockRequest> request;
    {
        // The command line is answered in the user's language, before the
        // window system is chosen: Qt's core alone, without Qt's own options.
        int coreArgc = 1;
        char* coreArgv[] = {argv[0], nullptr};
        const QCoreApplication core(coreArgc, coreArgv);
        const platform::Translations translations {QLocale()};
        std::string out;
        std::string err;
        const auto answered = AnswerCommandLine({argv, argv + argc}, out, err, request);
        std::fputs(out.c_str(), stdout);
        std::fputs(err.c_str(), stderr);
        if (answered)
            return *answered;
        // The volume control lists the voice, alarms and timers as the clock's.
        platform::NameSoundStreams("Horavox", "org.horavox.Horavox", "event");
        if (request) {
            if (const auto asked = AskRunningClock(*request))
                return *asked;
        }
        std::string choice;
        const TClockSettings stored = PeekSettings();
        const auto failed = ChooseWindowSystem(stored.TitleBarClock || stored.TitleBarRes, choice);
        std::fputs(choice.c_str(), stderr);
        if (failed)
            return *failed;
    }
    // A diagnostic line into a pipe whose reader has gone must not end the clock unsaved.
    platform::IgnoreBrokenPipes();

    // Kept before Qt takes its own options out, for a start again.
    const std::vector<std::string> arguments(argv, argv + argc);
    // The launcher's time of the user's click, which Qt takes out of the
    // environment: raising a window later asks with it.
    const char* startupId = std::getenv("DESKTOP_STARTUP_ID");
    const std::uint32_t startupTime = platform::StartupIdTime(startupId ? startupId : "");
    QApplication app(argc, argv);
    const platform::Translations translations {QLocale()};
    platform::InstallAccessibleInterfaces();
    ForgetWindowSystemChoice();
    QApplication::setApplicationName("horavox");
    // Docks and window managers match the windows to the menu entry.
    QGuiApplication::setDesktopFileName("org.horavox.Horavox");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(":/pictures/horavox.png"));
    const platform::CaretBlink caretBlink;
    platform::TurnOffPixmapCache();
    WatchShutdownSignals();

    auto sound = platform::CreateSoundPlayer();
    // The title bar works on Qt's own X connection when Qt has one.
    const auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    auto desktop = platform::CreateX11Desktop(x11 ? x11->connection() : nullptr, startupTime);
    auto help = platform::CreateHelpBrowser(HoravoxHelp());
    auto launcher = platform::CreateProcessLauncher(*desktop);
    const auto screenReader = platform::CreateScreenReader(platform::OrcaSettingsFile());
    MessageBoxErrors errors;
    platform::Services& services = platform::services();
    services.sound = sound.get();
    services.desktop = desktop.get();
    services.help = help.get();
    services.launcher = launcher.get();
    services.errors = &errors;
    services.screenReader = screenReader.get();

    Refusal refusal {};
    if (!CheckSingleInstance(nullptr, "Horavox", &refusal))
        return SecondStartResult(refusal, request);

    // Callers from outside cannot take the last descriptor the close needs.
    platform::ReserveDescriptor();

    auto* splash = new TSplashform;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The "Speak now" key, grabbed once the settings are read.
    SpeakPresses presses;
    platform::GlobalKey speakKey(
        x11 ? x11->connection() : nullptr, [&presses](std::uint32_t time) { SayNow(presses.press(time)); });
    Voice.GrabSpeakKey = [&speakKey](const std::string& key) { return GrabProblem(speakKey.grab(key), key); };

    platform::InstallHelpKey(app);
    TMain main;
    CloseOnShutdown(main);
    // Back from a suspend or with the clock set: the clock sleeps until its
    // next minute, so it ticks now; missed alarms ring now, not at that minute.
    const auto tickNow
        = [&main] { QTimer::singleShot(0, &main, [&main] { platform::RunHandler([&main] { main.Timer1Timer(); }); }); };
    const platform::SleepWatch wakeUps(tickNow);
    const platform::ClockSetWatch clockSets(tickNow);
    main.show();
    StartBusService(main);
    StartInstanceChannel(main);
    // Its values were checked with the command line: it is not refused.
    if (request)
        PerformRequest(*request, main);
    const int result = QApplication::exec();
    StopInstanceChannel();
    StopBusService();
    Voice.GrabSpeakKey = nullptr;
    platform::ResetServices();
    // Closed before a console program runs: a sound device's helper process
    // must not outlive the clock it played for.
    launcher.reset();
    help.reset();
    desktop.reset();
    sound.reset();
    RunConsoleProgramAndRestart(arguments);
    return result;
}
