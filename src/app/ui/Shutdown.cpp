// SPDX-License-Identifier: GPL-3.0-or-later
// Signals and the end of the session close the main window the normal way, ending any modal window first.
#include "app/ui/Shutdown.h"

#include "app/ui/Newclock.h"
#include "platform/Dispatch.h"
#include "platform/Services.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
// The window a signal closes; until it exists a signal is only remembered.
QPointer<TMain> mainWindow;
bool signalBeforeMain = false;

void OnSignal(int)
{
    // Only async-signal-safe work here, and errno as the interrupted code left
    // it; the event loop does the rest.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// Nobody is there to answer a box from now on.
void EndWithoutQuestions()
{
    platform::SetEnding(true);
    platform::services().errors = &platform::StandardErrorBox();
}

void CloseOnSignal()
{
    EndWithoutQuestions();
    LeaveModalWindows();
    if (mainWindow)
        mainWindow->CloseQuietly();
    else
        signalBeforeMain = true;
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
            EndWithoutQuestions();
        return false;
    }
};

} // namespace

void LeaveModalWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // done(), not reject(): a dialog's own reject may ask a question.
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
}

void WatchShutdownSignals()
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("horavox: no shutdown signals");
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) { }
        CloseOnSignal();
    });
    struct sigaction action { };
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        if (sigaction(signal, &action, nullptr) != 0)
            std::perror("horavox: a shutdown signal is not watched");
    }
}

void CloseOnShutdown(TMain& main)
{
    mainWindow = &main;
    // A signal that came while a start-up error box was open: close as soon
    // as the message loop runs.
    if (std::exchange(signalBeforeMain, false))
        QTimer::singleShot(0, &main, [] { CloseOnSignal(); });

    // A logout saves but closes nothing, as it may still be cancelled; the
    // session's real end quits the application, which closes the window the
    // normal way. Autostart, not a restored session, starts the clock again.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &main, [&main](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
        main.CommitDataQuietly();
    });
    qApp->installEventFilter(new QuitReportsOnStandardError(&main));
}
