#include "app/Shutdown.h"

#include "app/Newclock.h"
#include "platform/Services.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
}

// The end of the session quits the application, which then closes the main
// window with nobody there to answer a dialog; a quit from the clock itself
// comes after its close, so nothing is left to report there.
class QuitReportsOnStandardError : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            platform::services().errors = &platform::StandardErrorBox();
        return false;
    }
};

} // namespace

void CloseOnShutdown(TMain& main)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("horavox: no shutdown signals");
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &main);
    QObject::connect(notifier, &QSocketNotifier::activated, &main, [&main] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        main.CloseQuietly();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(signal, &action, nullptr);

    // A logout saves but closes nothing, as it may still be cancelled; the
    // session's real end quits the application, which closes the window the
    // normal way. Autostart, not a restored session, starts the clock again.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &main, [&main](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
        main.CommitDataQuietly();
    });
    qApp->installEventFilter(new QuitReportsOnStandardError(&main));
}
