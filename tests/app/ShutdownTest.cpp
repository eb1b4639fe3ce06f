// SPDX-License-Identifier: GPL-3.0-or-later
// A shutdown signal while a modal window is open ends every window and the
// program the normal way, with the files written.
#include "app/ui/Shutdown.h"
#include "alarms/AlarmRecord.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "app/ui/Newclock.h"
#include "clock/Settings.h"
#include "platform/Files.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The application's error box, modal as in the program.
class BoxErrors : public platform::ErrorBox {
public:
    // The box runs its own nested message loop and returns only when it is closed, so whoever
    // reports an error stays blocked here. That makes an error box one more modal window for the
    // signal to end.
    void show(const std::string& message) override
    {
        QMessageBox::critical(nullptr, "Horavox", QString::fromStdString(message));
    }
};

// A QMessageBox is a QDialog too, so plain dialogs and message boxes both count. Closed but
// undeleted dialogs stay in the top-level list, hence the visibility check.
bool AnyDialogVisible()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(window) && window->isVisible())
            return true;
    }
    return false;
}

// The two parts are joined with no separator added, so one of them has to carry it.
std::string IniPath()
{
    return platform::WindowsDirectory() + SettingsFileName;
}

class ShutdownSignal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A function's static is initialised once per process, so the handlers are installed by
        // the first test and not again by later ones. The comma expression only gives the call a
        // value to store.
        static const bool watching = (WatchShutdownSignals(), true);
        (void)watching;
        testing_support::ResetProcessState();
        // remove_all, since a test here puts a directory at this path.
        fs::remove_all(IniPath());
        // The width 321 is a marker looked for after the close. The text has no "Show Hints="
        // line, so finding one later proves that the program wrote the file itself.
        platform::WriteFileAtomically(IniPath(), "[Voice]\nPlay Voice=False\n[Position]\nWidth=321\n");
        program = testing_support::NewFolder("shutdown-program");
        platform::SetProgramFileFolder(program);
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
        // The service keeps a plain pointer to a member of the fixture, so it is good only while
        // this test runs.
        platform::services().errors = &box;
        // A swallowed signal fails here rather than at ctest's time-out.
        ::alarm(30);
    }
    // Without cancelling the alarm, its SIGALRM would end the process during some later test.
    void TearDown() override
    {
        ::alarm(0);
        fs::remove_all(IniPath());
    }

    // Runs open (which blocks in a modal window) inside the message loop,
    // sends SIGTERM once it is open and gives the milliseconds from the
    // signal to the end of the loop, or -1 when the loop did not end.
    qint64 signalWhile(const std::function<void()>& open)
    {
        QElapsedTimer sinceSignal;
        // Queued rather than called, so that the modal window opens inside exec below. Its nested
        // loop then delivers the two timers that follow.
        QTimer::singleShot(0, open);
        QTimer::singleShot(300, [&] {
            EXPECT_TRUE(AnyDialogVisible()) << "no modal window was open";
            sinceSignal.start();
            std::raise(SIGTERM);
        });
        bool hung = false;
        // A local timer and not a static single shot: it dies on return, so it cannot fire in a
        // later case and write to a hung that is gone.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            hung = true;
            // The modal loops are nested inside exec, which cannot return before they have ended.
            LeaveModalWindows();
            QCoreApplication::quit();
        });
        // Counted from here, not from the signal, so a hang shows about 4.7 s after it. Four hung
        // cases in one test take about 20 s, still under the 30 s alarm.
        watchdog.start(5000);
        QApplication::exec();
        return hung ? -1 : sinceSignal.elapsed();
    }

    // The caller owns the window, which has to stay alive until the message loop has ended.
    std::unique_ptr<TMain> started()
    {
        auto main = std::make_unique<TMain>();
        CloseOnShutdown(*main);
        main->show();
        main->FormActivate();
        return main;
    }

    testing_support::FakeServices fakes;
    BoxErrors box;
    std::string program;
};

} // namespace

TEST_F(ShutdownSignal, EndsEveryKindOfModalWindowAndWritesTheFiles)
{
    struct Case {
        const char* name;
        std::function<void(TMain&)> open;
    };
    const Case cases[] = {
        {"dialog", [](TMain& main) { QDialog(&main).exec(); }},
        {"message box", [](TMain&) { QMessageBox::information(nullptr, "Horavox", "Stand-in"); }},
        {"message box over a dialog",
            [](TMain& main) {
                QDialog dialog(&main);
                // Queued with the dialog as context, so it runs once dialog.exec() has started its
                // loop. The signal then finds two modal loops, one inside the other, and both have
                // to end.
                QTimer::singleShot(0, &dialog, [&dialog] { QMessageBox::question(&dialog, "Horavox", "Sure?"); });
                dialog.exec();
            }},
        {"About", [](TMain& main) { main.SpeedButton5Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, so each case has to restore the state and the files
        // for itself.
        testing_support::ResetProcessState();
        // The alarm file saved by the case before also holds "stored" and would satisfy the check
        // below.
        fs::remove(program + AlarmFileName);
        platform::WriteFileAtomically(IniPath(), "[Voice]\nPlay Voice=False\n[Position]\nWidth=321\n");
        const auto main = started();
        // Set after the window is made, with no alarm file on disk, so the text can reach the file
        // only through a save made later.
        Alarms.AlarmTable[1].Kind = KindDaily;
        Alarms.AlarmTable[1].AlarmText = "stored";

        const qint64 took = signalWhile([&] { c.open(*main); });
        // Checked apart from the upper limit, because the -1 of a hung loop would pass as less
        // than 2000.
        EXPECT_GE(took, 0) << "the signal was swallowed";
        EXPECT_LT(took, 2000);
        EXPECT_FALSE(AnyDialogVisible());
        EXPECT_FALSE(main->isVisible());
        // The whole table of 50 records is written, though only one entry was filled in.
        EXPECT_EQ(fs::file_size(AlarmFilePath()), 50u * AlarmRecordSize);
        EXPECT_NE(platform::ReadWholeFile(AlarmFilePath()).find("stored"), std::string::npos);
        EXPECT_NE(platform::ReadWholeFile(IniPath()).find("Width=321\n"), std::string::npos);
        EXPECT_NE(platform::ReadWholeFile(IniPath()).find("Show Hints="), std::string::npos) << "not saved";
    }
}

TEST_F(ShutdownSignal, EndsTheCloseTimeErrorBoxAndStillWritesTheAlarms)
{
    const auto main = started();
    Alarms.AlarmTable[1].Kind = KindDaily;
    // The settings cannot be written back: the close shows its error box.
    fs::remove(IniPath());
    // A directory in the file's place makes the write fail. The close then blocks in the error
    // box, and the signal arrives while a close is already under way.
    fs::create_directory(IniPath());
    testing::internal::CaptureStderr();
    const qint64 took = signalWhile([&] { main->SpeedButton7Click(); });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_GE(took, 0) << "the signal was swallowed";
    EXPECT_LT(took, 2000);
    EXPECT_FALSE(AnyDialogVisible());
    // The failed settings must not keep the alarms from being written.
    EXPECT_EQ(fs::file_size(AlarmFilePath()), 50u * AlarmRecordSize);
    // The first and the last match are the same place, so the message appears at most once; with
    // no match both are npos, which passes as well.
    EXPECT_EQ(said.find("Settings not saved"), said.rfind("Settings not saved")) << said;
    fs::remove(IniPath());
}

TEST_F(ShutdownSignal, ASignalDuringTheStartUpErrorBoxClosesOnceTheLoopRuns)
{
    // An alarm file that cannot be read shows its box while the window is made.
    fs::create_directory(program + AlarmFileName);
    QElapsedTimer sinceSignal;
    // Started before the window is made, since the constructor blocks in the error box. The box's
    // own loop delivers this timer, with exec not yet running.
    QTimer::singleShot(300, [&] {
        EXPECT_TRUE(AnyDialogVisible());
        sinceSignal.start();
        std::raise(SIGTERM);
    });
    std::unique_ptr<TMain> main = std::make_unique<TMain>();
    // The signal has already come by now, so the request has to be kept until this connection
    // exists and the loop runs.
    CloseOnShutdown(*main);
    main->show();
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::quit(); });
    watchdog.start(5000);
    QApplication::exec();
    // The timer is valid only if the lambda ran, that is, if a nested loop ran during construction
    // or exec lasted long enough. The elapsed time means something only then.
    EXPECT_TRUE(sinceSignal.isValid());
    // A window closed by the watchdog instead would come in well above this limit.
    EXPECT_LT(sinceSignal.elapsed(), 2000);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(fs::is_directory(program + AlarmFileName)) << "the unread file is kept";
}
