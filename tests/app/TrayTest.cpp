// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon: its menu's commands, its tooltip, the close that hides there.
#include "app/ui/Tray.h"
#include "alarms/AlarmState.h"
#include "app/StandInNotifications.h"
#include "app/ui/Newclock.h"
#include "clock/ClockState.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "timers/ui/Timedown.h"
#include "timers/ui/Timeup.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs a real main window against faked services and a fixed clock, and drives it through its tray
// menu, its key and its close. Each test calls start with the settings text it needs, then reaches
// menu entries by caption through command. Modal windows block the command that opens them, so
// dialogOf closes them from a timer, while Open counts windows that stay open beside the clock.
// TearDown destroys the main window before sweeping up whatever top-level windows are left.
class Tray : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        std::remove((platform::WindowsDirectory() + SettingsFileName).c_str());
        platform::SetProgramFileFolder(testing_support::NewFolder("tray"));
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
    }
    void TearDown() override
    {
        main.reset();
        // Menus are top-level widgets too, owned by their windows.
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A widget with a parent is deleted by that parent, so only the parentless ones are
            // taken.
            if (!window->parent())
                windows.emplace_back(window);
        }
        // Deleting one window may take another on the list with it. Its QPointer is then null, and
        // deleting null does nothing.
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
        std::remove((platform::WindowsDirectory() + SettingsFileName).c_str());
    }

    // The settings have to be on disk before the window is made. The new window is built before
    // the assignment frees an old one, so a test that starts twice resets main in between.
    TMain& start(const std::string& ini = "")
    {
        platform::WriteFileAtomically(platform::WindowsDirectory() + SettingsFileName, ini);
        main = std::make_unique<TMain>();
        main->show();
        main->FormActivate();
        return *main;
    }
    // The caption has to match in full, with the & that marks its key. A miss is recorded as a
    // failure and the first entry returned, so that the reference stays valid and the test goes
    // on.
    QAction& command(const char* caption)
    {
        for (QAction* action : main->tray().menu().actions()) {
            if (action->text() == caption)
                return *action;
        }
        ADD_FAILURE() << caption;
        return *main->tray().menu().actions().first();
    }
    // Counts visible top-level windows of the class, subclasses included; each match adds 1.
    template <class Window>
    static int Open()
    {
        int found = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            found += qobject_cast<Window*>(window) != nullptr && window->isVisible();
        return found;
    }
    // The class of the modal dialog a command opens, which is then closed.
    std::string dialogOf(QAction& action)
    {
        std::string opened;
        // Queued before the trigger, which does not return while the dialog is open. The lambda
        // runs inside the dialog's own loop.
        QTimer::singleShot(0, [&] {
            // On a time-out the name stays empty, so the caller's comparison fails.
            if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }))
                return;
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                // The name is copied before the reject, after which the dialog may be gone. The
                // reject ends the modal loop and lets trigger return.
                opened = dialog->metaObject()->className();
                qobject_cast<QDialog*>(dialog)->reject();
            }
        });
        action.trigger();
        return opened;
    }

    testing_support::FakeServices fakes;
    std::unique_ptr<TMain> main;
};

TEST_F(Tray, OffByDefaultAndShownWhenTheSettingSaysSo)
{
    start();
    EXPECT_FALSE(Clock.Settings.TrayIcon);
    EXPECT_FALSE(main->tray().icon().isVisible());
    EXPECT_FALSE(main->tray().HidesOnClose());
    // The first window goes before the process state is reset, so it never runs on cleared state
    // and does not overlap the second one.
    main.reset();
    testing_support::ResetProcessState();
    start("[Options]\nTray Icon=True\n");
    EXPECT_TRUE(main->tray().icon().isVisible());
    EXPECT_EQ(main->tray().icon().contextMenu(), &main->tray().menu());
}

TEST_F(Tray, ItsMenuHoldsTheMainWindowsCommands)
{
    start("[Options]\nTray Icon=True\n");
    QStringList captions;
    for (const QAction* action : main->tray().menu().actions())
        captions << action->text();
    // The comparison covers the order and the & keys as well as the words.
    EXPECT_EQ(captions,
        (QStringList {
            "&Preferences", "&Alarms", "Count &up", "Count &Down", "Speak the &time", "&Show/Hide", "E&xit"}));

    EXPECT_EQ(dialogOf(command("&Preferences")), "TOption");
    EXPECT_EQ(dialogOf(command("&Alarms")), "TAlarmSet");
    // The count windows are not modal, so trigger returns with them open and they can be counted
    // directly.
    command("Count &up").trigger();
    EXPECT_EQ(Open<TTimerUp>(), 1);
    command("Count &Down").trigger();
    EXPECT_EQ(Open<TTimerDown>(), 1);

    const std::size_t before = fakes.sound.requests.size();
    command("Speak the &time").trigger();
    EXPECT_GT(fakes.sound.requests.size(), before) << "the time is spoken";
    EXPECT_EQ(command("Speak the &time").shortcut(), QKeySequence(SpeakTimeKey));

    // One entry does both: the first trigger hides the window, the second brings it back.
    command("&Show/Hide").trigger();
    EXPECT_FALSE(main->isVisible());
    command("&Show/Hide").trigger();
    EXPECT_TRUE(main->isVisible());
    command("E&xit").trigger();
    EXPECT_EQ(fakes.sound.beeps, 1) << "Exit closes the clock the normal way";
    EXPECT_TRUE(platform::FileExists(platform::WindowsDirectory() + SettingsFileName));
}

TEST_F(Tray, TheMainWindowsKeySpeaksTheTimeAsTheTrayDoes)
{
    start();
    const std::size_t before = fakes.sound.requests.size();
    // The key goes to the main window while the tray icon is off by default, so speaking must not
    // depend on the icon.
    QTest::keyClick(main.get(), SpeakTimeKey.key(), SpeakTimeKey.keyboardModifiers());
    EXPECT_GT(fakes.sound.requests.size(), before);
}

TEST_F(Tray, TheTooltipIsTheTimeAndTheNextAlarm)
{
    start("[Options]\nTray Icon=True\n");
    // The tick is called by hand, so the tooltip is refreshed at the faked time without waiting
    // for a real timer.
    main->Timer1Timer();
    EXPECT_EQ(main->tray().icon().toolTip().toStdString(), "Horavox 10:30 AM\nNo alarm set");
    TAlarmRecord& alarm = Alarms.AlarmTable[1];
    alarm.Kind = KindDaily;
    alarm.Active = true;
    alarm.STime = platform::EncodeTime(11, 0, 0, 0);
    alarm.CTime = platform::EncodeTime(17, 0, 0, 0);
    alarm.AlarmText = "Tea";
    // A moment is a date plus a fraction of a day, so the sum is 11:00 on 15 November, which the
    // tooltip shows as 11/15/95 11:00 AM.
    alarm.NextAt = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(11, 0, 0, 0);
    // From 10:30:20 this gives 10:31:20, so the tooltip's minute has to change too.
    fakes.clock.advanceSeconds(60);
    main->Timer1Timer();
    EXPECT_EQ(main->tray().icon().toolTip().toStdString(), "Horavox 10:31 AM\nNext alarm: 11/15/95 11:00 AM Tea");
}

TEST_F(Tray, TurnedOffWhileHiddenTheWindowComesBack)
{
    start("[Options]\nTray Icon=True\n");
    main->tray().HideMain();
    EXPECT_FALSE(main->isVisible());
    Clock.Settings.TrayIcon = false;
    // With the icon gone, a window left hidden could no longer be brought back from the tray, so
    // Apply has to show it.
    main->tray().Apply();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->tray().icon().isVisible());
}

TEST_F(Tray, HidingSaysSoOnceOnTheNotificationList)
{
    // On the bus before the window exists, so that the first notice finds a service to take it.
    StandInNotifications service;
    // The notice is expected even with Notifications set to False.
    start("[Options]\nTray Icon=True\nNotifications=False\n");
    main->tray().HideMain();
    // The call comes over the bus, so the loop has to run until it arrives. An ASSERT, because the
    // next line reads the first entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.posted.empty(); }, 5000));
    EXPECT_EQ(service.posted[0].summary, "Horavox is still running");
    main->ShowClock();
    main->tray().HideMain();
    // A second notice would need time to arrive as well; checking at once would miss it.
    QTest::qWait(200);
    EXPECT_EQ(service.posted.size(), 1u) << "once";
    EXPECT_FALSE(main->isVisible());
}

TEST_F(Tray, WithoutATrayOnTheDesktopTheCloseButtonStillCloses)
{
    start("[Options]\nTray Icon=True\n");
    // With a tray present the close button may hide the window instead, so this case holds only on
    // a desktop without one.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "this desktop has a tray";
    // As the window manager's close button: a close the window system sends.
    main->windowHandle()->close();
    EXPECT_EQ(fakes.sound.beeps, 1) << "closed the normal way";
}

} // namespace
