#include "app/ProgramArguments.h"

#include "alarms/ConsoleProgram.h"
#include "app/ui/HelpTopics.h"
#include "app/ui/Newclock.h"
#include "app/ui/Shutdown.h"
#include "clock/SingleInstance.h"
#include "info/ui/Splash.h"
#include "platform/Dispatch.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/SleepWatch.h"
#include "platform/forms/Accessibility.h"
#include "platform/help/HelpBrowser.h"
#include "platform/launch/ProcessLauncher.h"
#include "platform/launch/Processes.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/speech/ScreenReaderService.h"
#include "platform/x11/X11Desktop.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <qguiapplication_platform.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

// The application's error box.
class MessageBoxErrors : public platform::ErrorBox {
public:
    void show(const std::string& message) override
    {
        QMessageBox::critical(QApplication::activeWindow(), "Horavox", QString::fromStdString(message));
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (const auto answered = AnswerCommandLine({argv, argv + argc}, std::cout, std::cerr))
        return *answered;
    if (const auto failed = ChooseWindowSystem(std::cerr))
        return *failed;
    // A diagnostic line into a pipe whose reader has gone must not end the clock unsaved.
    platform::IgnoreBrokenPipes();

    // Kept before Qt takes its own options out, for a start again.
    const std::vector<std::string> arguments(argv, argv + argc);
    QApplication app(argc, argv);
    platform::InstallAccessibleInterfaces();
    ForgetWindowSystemChoice();
    QApplication::setApplicationName("horavox");
    // Docks and window managers match the windows to the menu entry.
    QGuiApplication::setDesktopFileName("org.horavox.Horavox");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(":/pictures/horavox.png"));
    platform::UseSystemDateSeparator();
    WatchShutdownSignals();

    auto sound = platform::CreateSoundPlayer();
    // The title bar works on Qt's own X connection when Qt has one.
    const auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    auto desktop = platform::CreateX11Desktop(x11 ? x11->connection() : nullptr);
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

    if (!CheckSingleInstance(nullptr, "Horavox"))
        return 0;

    auto* splash = new TSplashform;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    platform::InstallHelpKey(app);
    TMain main;
    CloseOnShutdown(main);
    // Back from a suspend: the missed alarms ring now, not at the next tick.
    const platform::SleepWatch wakeUps(
        [&main] { QTimer::singleShot(0, &main, [&main] { platform::RunHandler([&main] { main.Timer1Timer(); }); }); });
    main.show();
    const int result = QApplication::exec();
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
