// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' desktop notifications against a stand-in notification service.
#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "alarms/ui/Mymsgbox.h"
#include "app/StandInNotifications.h"
#include "clock/ClockState.h"
#include "platform/Dispatch.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/SpeedButton.h"
#include "platform/notify/DesktopNotice.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "timers/ui/Timedown.h"
#include "timers/ui/Timeup.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Lets the bus deliver until done holds.
template <class Predicate>
bool Delivered(Predicate done)
{
    // Runs the event loop while polling and returns as soon as the predicate holds, or false after
    // five seconds. It can only confirm that something happens, so the tests that expect nothing
    // to happen wait a fixed time with qWait and then look.
    return QTest::qWaitFor(done, 5000);
}

class Notifications : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first so that it cannot undo the settings and alarm windows put in place
        // below it.
        testing_support::ResetProcessState();
        Clock.Settings.Notifications = true;
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
        InstallAlarmWindowsFor(main);
    }
    void TearDown() override
    {
        // Menus are top-level widgets too, owned by their windows.
        std::vector<QPointer<QWidget>> windows;
        // The main window is skipped because it is a member of the fixture and must not be deleted
        // here. Windows with a parent are left to that parent.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &main && !window->parent())
                windows.emplace_back(window);
        }
        // Deleting one window may take another in the list with it. The QPointer is then null, and
        // deleting null does nothing.
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
    }

    // The window of a message alarm, once its notice is up.
    QPointer<TMsgAlrm> fire(const std::string& text)
    {
        // Waiting for growth past the earlier count, not for a first notice, lets a test fire
        // several alarms in a row. The result is a QPointer so that the caller can see when the
        // window is destroyed.
        const std::size_t before = service->posted.size();
        OpenMessageWindow("NONE", text);
        EXPECT_TRUE(Delivered([&] { return service->posted.size() > before; }));
        return MsgAlrm;
    }
    template <class Window>
    static bool Gone(const QPointer<Window>& window)
    {
        return Delivered([&] {
            // Processing events does not by itself deliver deferred deletions, so they are sent
            // explicitly on each poll. Without this a window closed through deleteLater might
            // never be seen to go.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.isNull();
        });
    }

    testing_support::FakeServices fakes;
    QWidget main;
    // Held as an optional so that a test can remove the service altogether or start another with
    // different capabilities.
    std::optional<StandInNotifications> service {std::in_place};
};

TEST_F(Notifications, AMessageAlarmPostsOneCriticalNoticeWithOKAndSnooze)
{
    const QPointer<TMsgAlrm> window = fire("Call Anna at ten");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible()) << "the window is there as before";
    ASSERT_EQ(service->posted.size(), 1u);
    const auto& notice = service->posted[0];
    EXPECT_EQ(notice.summary, "Alarm");
    EXPECT_EQ(notice.body, "Call Anna at ten");
    // The list is flat, alternating the key that comes back in an answer with the label the user
    // sees.
    EXPECT_EQ(notice.actions, (QStringList {"ok", "OK", "snooze", "Snooze"}));
    EXPECT_EQ(notice.appName, "Horavox");
    EXPECT_EQ(notice.icon, "org.horavox.Horavox");
    // Urgency 2 is the critical level in the desktop notification protocol.
    EXPECT_EQ(notice.hints.value("urgency").toInt(), 2);
    EXPECT_EQ(notice.hints.value("category").toString(), "x-horavox.alarm");
    EXPECT_EQ(notice.hints.value("desktop-entry").toString(), "org.horavox.Horavox");
    EXPECT_TRUE(notice.hints.value("suppress-sound").toBool()) << "the clock plays its own sound";
    EXPECT_EQ(notice.expires, 0) << "it stays until answered";
    // Leaves time for a duplicate notice to arrive before the count is checked again.
    QTest::qWait(100);
    EXPECT_EQ(service->posted.size(), 1u);
}

TEST_F(Notifications, SnoozeThereSnoozesAndOKThereClosesTheWindowWithItsBeep)
{
    Clock.Settings.SnoozeMinutes = 5;
    QPointer<TMsgAlrm> window = fire("Tea");
    service->answer(service->posted.back().id, "snooze");
    EXPECT_TRUE(Gone(window));
    ASSERT_EQ(Alarms.SnoozedMessages.size(), 1u);
    EXPECT_EQ(Alarms.SnoozedMessages[0].text, "Tea");

    window = fire("Coffee");
    // Counted after the alarm has come up, so that any beep made by its opening is not taken for
    // the one from OK.
    const int beeps = fakes.sound.beeps;
    service->answer(service->posted.back().id, "ok");
    EXPECT_TRUE(Gone(window));
    EXPECT_EQ(Alarms.SnoozedMessages.size(), 1u) << "OK snoozes nothing";
    EXPECT_EQ(fakes.sound.beeps, beeps + 1) << "OK beeps as the button does";
}

TEST_F(Notifications, ClosingTheWindowWithdrawsItsNoticeOnly)
{
    const QPointer<TMsgAlrm> first = fire("First");
    const QPointer<TMsgAlrm> second = fire("Second");
    ASSERT_EQ(service->posted.size(), 2u);
    first->OKBtn->click();
    ASSERT_TRUE(Delivered([&] { return !service->closed.empty(); }));
    EXPECT_EQ(service->closed, (std::vector<uint> {service->posted[0].id}));
    EXPECT_TRUE(second && second->isVisible());

    // An answer to a notice already withdrawn does nothing.
    service->answer(service->posted[0].id, "ok");
    // Adding 100 gives an id that this test never saw posted, so the answer matches no notice.
    service->answer(service->posted[1].id + 100, "ok");
    QTest::qWait(100);
    EXPECT_TRUE(second && second->isVisible());
}

TEST_F(Notifications, OnlyTheServiceItselfIsHeard)
{
    const QPointer<TMsgAlrm> window = fire("Tea");
    // Another program on the bus sends the same signal.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other");
    // The id and the key are both valid here. Only the sending connection differs, so the window
    // can stay open only if the sender is checked.
    StandInNotifications::emitSignal(other, "ActionInvoked", {service->posted[0].id, QString("ok")});
    QTest::qWait(200);
    QDBusConnection::disconnectFromBus("other");
    EXPECT_TRUE(window && window->isVisible());
}

TEST_F(Notifications, TheMissedAlarmsListOffersShow)
{
    const std::size_t before = service->posted.size();
    Alarms.InstalledAlarmWindows->ShowMissedAlarms("Missed alarms\nTea at 9:00 AM");
    ASSERT_TRUE(Delivered([&] { return service->posted.size() > before; }));
    const QPointer<TMsgAlrm> window = MsgAlrm;
    EXPECT_EQ(service->posted[0].summary, "Missed alarms");
    EXPECT_EQ(service->posted[0].actions, (QStringList {"show", "Show"}));
    EXPECT_NE(service->posted[0].hints.value("urgency").toInt(), 2);
    // Minimized first, so that Show has a window to bring back.
    window->showMinimized();
    // The list did not offer this key. It is sent before the valid one, and the bus keeps the
    // order of one sender's signals, so once Show has taken effect the snooze has been dealt with
    // too.
    service->answer(service->posted[0].id, "snooze");
    service->answer(service->posted[0].id, "show", "token-1");
    // Either way of bringing the window forward is accepted, restoring or raising.
    ASSERT_TRUE(Delivered([&] { return !fakes.desktop.restored.empty() || !fakes.desktop.raised.empty(); }));
    EXPECT_TRUE(window && window->isVisible()) << "Show shows it and does not close it";
    EXPECT_TRUE(Alarms.SnoozedMessages.empty()) << "the list has no Snooze";
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), "token-1") << "the token for Qt's Wayland activation";
    // The environment belongs to the whole process, so the token would otherwise remain for later
    // tests.
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

TEST_F(Notifications, TheBodyIsEscapedWhereTheServiceReadsMarkup)
{
    // The same text is sent to both services. The plain one must receive it unchanged, while the
    // one announcing body-markup must receive the angle brackets and the ampersand as entities.
    for (const auto& [capabilities, body] : {std::pair {QStringList {"body"}, QString("<b>Tea</b> & cake")},
             std::pair {QStringList {"body", "body-markup"}, QString("&lt;b&gt;Tea&lt;/b&gt; &amp; cake")}}) {
        service.reset();
        // The new service starts with no posted notices, so one notice at index 0 is expected in
        // both rounds.
        service.emplace(capabilities);
        fire("<b>Tea</b> & cake");
        ASSERT_EQ(service->posted.size(), 1u);
        EXPECT_EQ(service->posted[0].body, body) << capabilities.join(",").toStdString();
    }
}

TEST_F(Notifications, TurnedOffNothingIsPosted)
{
    Clock.Settings.Notifications = false;
    OpenMessageWindow("NONE", "Tea");
    QTest::qWait(200);
    EXPECT_TRUE(MsgAlrm && MsgAlrm->isVisible());
    EXPECT_TRUE(service->posted.empty());
}

TEST_F(Notifications, WithoutAServiceTheWindowsComeAsBeforeAndItIsSaidOnce)
{
    service.reset();
    testing::internal::CaptureStderr();
    for (const char* text : {"Tea", "Coffee", "Cake"}) {
        OpenMessageWindow("NONE", text);
        EXPECT_TRUE(MsgAlrm && MsgAlrm->isVisible());
    }
    // The capture stays open for a while after the last window, so that a late message, or a
    // repeated one, is still counted.
    QTest::qWait(300);
    const std::string said = testing::internal::GetCapturedStderr();
    // Counts every line on standard error, so an unrelated message printed meanwhile would fail
    // this too.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no desktop notifications"), std::string::npos) << said;
}

TEST_F(Notifications, AFinishedCountDownPostsCloseWhichClosesIt)
{
    QPointer<TTimerDown> window = new TTimerDown;
    window->show();
    window->StartCounting(90);
    // One second past the 90 that were set, so the next tick finds the time used up. The body
    // below shows the 90 seconds as 00:01:30.
    fakes.clock.advanceSeconds(91);
    // The tick is called by hand, since moving the fake clock takes no real time.
    platform::RunHandler([&] { window->Timer1Timer(); });
    ASSERT_TRUE(Delivered([&] { return !service->posted.empty(); }));
    EXPECT_EQ(service->posted[0].summary, "Count down finished");
    EXPECT_EQ(service->posted[0].body, "The count-down of 00:01:30 has run out.");
    EXPECT_EQ(service->posted[0].actions, (QStringList {"close", "Close"}));
    platform::RunHandler([&] { window->Timer1Timer(); });
    QTest::qWait(100);
    EXPECT_EQ(service->posted.size(), 1u) << "one notice, not one a tick";
    service->answer(service->posted[0].id, "close");
    EXPECT_TRUE(Gone(window));
}

TEST_F(Notifications, ACountUpThatCannotBeLoggedSaysSoThere)
{
    // The folder named missing is not created here, so the log file cannot be created in it.
    Clock.ProgramFolder = testing_support::NewFolder("notice-count-up") + "missing/";
    const QPointer<TTimerUp> window = new TTimerUp;
    window->show();
    // The click starts the count. The five seconds added next are what the notice reports as
    // 00:00:05.
    QTest::mouseClick(window->findChild<platform::SpeedButton*>("RunPauseBtn"), Qt::LeftButton);
    fakes.clock.advanceSeconds(5);
    TTimerUp::FinishAllAtClockClose();
    ASSERT_TRUE(Delivered([&] { return !service->posted.empty(); }));
    EXPECT_EQ(service->posted[0].summary, "Count-up not logged");
    EXPECT_TRUE(service->posted[0].body.startsWith("Count-up not logged: Cannot create file"))
        << service->posted[0].body.toStdString();
    EXPECT_TRUE(service->posted[0].body.contains("It counted 00:00:05")) << service->posted[0].body.toStdString();
    EXPECT_TRUE(Gone(window));
    QTest::qWait(100);
    // A message alarm's notice is withdrawn with its window, but this one must outlive it, as the
    // window is gone before the user may have read why nothing was logged.
    EXPECT_TRUE(service->closed.empty()) << "it stays after the window";
}

} // namespace
