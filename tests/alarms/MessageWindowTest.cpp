// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the message alarm's window: its layout, its sound every minute, OK, Snooze, console alarms.
#include "alarms/AlarmRecord.h"
#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/Snooze.h"
#include "alarms/SpokenMessage.h"
#include "alarms/ui/Mymsgbox.h"
#include "clock/ClockState.h"
#include "platform/Format.h"
#include "platform/forms/BitBtn.h"
#include "support/Accessible.h"
#include "support/Fakes.h"
#include "support/Reset.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::SND_ASYNC;
using platform::SND_NOSTOP;

// Drives the message window by the scans' own route: fireMessages fills the alarm table, sets the
// fake clock and runs ScanAlarms, which opens the windows. The tests then press buttons or call
// Timer1Timer by hand, so two minutes of ticking take no real time, and read the outcome from the
// sounds, beeps and spoken texts the fakes recorded. MsgAlrm follows the window opened last and
// turns null when that window is destroyed. The windows have no parent to delete them, so TearDown
// does it.
class MessageWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        // Ties the alarm windows to main, the window that a console alarm closes and that
        // announces a snooze.
        InstallAlarmWindowsFor(main);
    }
    void TearDown() override
    {
        // topLevelWidgets returns a list of its own, so deleting windows inside the loop does not
        // disturb it. The cast skips main, which is a member and must not be deleted here.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<TMsgAlrm*>(window))
                delete window;
        }
    }

    // Fires n message alarms in one minute through the scans.
    void fireMessages(const std::vector<std::pair<const char*, const char*>>& alarms)
    {
        const platform::TDateTime minute = platform::EncodeDate(1995, 11, 15) + platform::EncodeTime(9, 0, 0, 0);
        // The clock stands 5 ms past 9:00, as a real tick lands a little late, while the scan
        // below is given the exact minute.
        fakes.clock.moment = minute + platform::EncodeTime(0, 0, 0, 5);
        int slot = 1;
        for (const auto& [text, wav] : alarms) {
            // Slots count from 1. A second call overwrites from slot 1 again, and a shorter list
            // leaves the later slots of a longer one as they were.
            TAlarmRecord& r = Alarms.AlarmTable[slot++];
            r.Kind = KindDaily;
            r.Active = true;
            r.STime = platform::EncodeTime(9, 0, 0, 0);
            r.CTime = platform::EncodeTime(17, 0, 0, 0);
            r.AlarmText = text;
            r.AlarmWav = wav;
            // Equal to the scanned minute, which makes the alarm due. It is set on each call, so a
            // test can fire the same alarm again for the same minute.
            r.NextAt = minute;
        }
        ScanAlarms(minute);
    }

    // Members are destroyed in reverse order, so main goes while the fake services still exist.
    testing_support::FakeServices fakes;
    QWidget main;
};

TEST_F(MessageWindow, LayoutAsStored)
{
    fireMessages({{"Call Anna at ten", "NONE"}});
    ASSERT_TRUE(MsgAlrm);
    TMsgAlrm& box = *MsgAlrm;
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.windowTitle(), "Message Alarm!");
    EXPECT_EQ(box.property("helpContext").toInt(), 246) << "F1 opens the help on message windows";
    EXPECT_EQ(box.size(), QSize(330, 109));
    // Equal minimum and maximum sizes mean the user cannot resize the window, so the fixed
    // positions below hold.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    const Qt::WindowFlags flags = box.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.parentWidget(), nullptr) << "an owner would hide it with the main window";
    // Centred before its frame was known.
    const QPoint off = box.frameGeometry().center() - box.screen()->availableGeometry().center();
    // The length adds both offsets: 3 across and 5 down passes, 4 and 5 does not.
    EXPECT_LE(off.manhattanLength(), 8);

    EXPECT_EQ(box.Memo1->geometry(), QRect(8, 6, 316, 73));
    EXPECT_TRUE(box.Memo1->isReadOnly());
    // The text takes no keyboard focus, which leaves the keys to the buttons.
    EXPECT_EQ(box.Memo1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(box.Memo1->toPlainText(), "Call Anna at ten");
    EXPECT_EQ(box.Memo1->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(box.Memo1->accessibleName(), "Call Anna at ten");
    // A screen reader reads an alert's description as it shows.
    EXPECT_EQ(testing_support::AccessibleRole(box), QAccessible::AlertMessage);
    EXPECT_EQ(testing_support::AccessibleText(box, QAccessible::Description), "Call Anna at ten");
    EXPECT_EQ(box.OKBtn->geometry(), QRect(92, 81, 69, 27));
    EXPECT_EQ(box.OKBtn->accessibleName(), "OK");
    EXPECT_FALSE(box.OKBtn->icon().isNull());
    EXPECT_TRUE(box.OKBtn->isDefault());
    // The two buttons are centred as a pair: OK ends at 92 + 69 = 161, Snooze starts 8 further on
    // at 169 and ends at 238, which leaves 92 of the 330 on the right as on the left.
    EXPECT_EQ(box.SnoozeBtn->geometry(), QRect(169, 81, 69, 27));
    EXPECT_EQ(box.SnoozeBtn->accessibleName(), "Snooze");
    EXPECT_FALSE(box.SnoozeBtn->isDefault());
    // With autoDefault off, moving the focus to Snooze does not make it the default button in
    // place of OK.
    EXPECT_FALSE(box.SnoozeBtn->autoDefault());
    // Two hidden labels carry the window's data. isVisibleTo asks about the label's own state, so
    // the answer does not depend on the window being on screen.
    EXPECT_FALSE(box.AlarmWav->isVisibleTo(&box));
    EXPECT_FALSE(box.AlarmTime->isVisibleTo(&box));
    EXPECT_EQ(box.AlarmWav->text(), "NONE");
    EXPECT_EQ(box.AlarmTime->text(), "AlarmTime");
    EXPECT_TRUE(box.Timer1.isActive());
    EXPECT_EQ(box.Timer1.interval(), 1000);
}

TEST_F(MessageWindow, AMessageInAnyScriptIsShownAndNamedWhole)
{
    // Cyrillic, Japanese and a character beyond the 16-bit range, which QString holds as two
    // units; a cut or a wrong decoding would change the text.
    for (const char* text :
        {"\u0411\u0443\u0434\u0438\u043b\u044c\u043d\u0438\u043a", "\u76ee\u899a\u307e\u3057", "Tea \U0001F375"}) {
        // Through the file's bytes, as a message read at start-up.
        TAlarmRecord stored;
        stored.AlarmText = text;
        const std::string read = DecodeAlarmRecord(EncodeAlarmRecord(stored)).AlarmText;
        // The pointer from c_str is good only while read lives, which covers this call.
        fireMessages({{read.c_str(), "NONE"}});
        ASSERT_TRUE(MsgAlrm);
        EXPECT_EQ(MsgAlrm->Memo1->toPlainText().toStdString(), text);
        EXPECT_EQ(testing_support::AccessibleText(*MsgAlrm, QAccessible::Description).toStdString(), text);
        // Deleting the window nulls MsgAlrm, so the check in the next round cannot pass on the old
        // window.
        delete MsgAlrm;
    }
}

TEST_F(MessageWindow, SoundOnTheFirstFiveTicksOfEveryMinute)
{
    fireMessages({{"Tea", "/sounds/kettle.wav"}});
    ASSERT_TRUE(MsgAlrm);
    std::vector<int> soundedTicks;
    // One call stands for one second. 125 ticks cover two full minutes and the first five ticks of
    // a third: 1 to 5, then 61 to 65, then 121 to 125.
    for (int tick = 1; tick <= 125; ++tick) {
        const std::size_t before = fakes.sound.requests.size();
        MsgAlrm->Timer1Timer();
        // A request added during the call marks this tick as one that sounded.
        if (fakes.sound.requests.size() > before)
            soundedTicks.push_back(tick);
    }
    EXPECT_EQ(soundedTicks, (std::vector<int> {1, 2, 3, 4, 5, 61, 62, 63, 64, 65, 121, 122, 123, 124, 125}));
    for (const auto& request : fakes.sound.requests) {
        EXPECT_EQ(request.name, "/sounds/kettle.wav");
        // The alarm's own sound fades in; the desktop's alarm sound, tested further down, is asked
        // for without that flag.
        EXPECT_EQ(request.flags, SND_ASYNC | SND_NOSTOP | platform::SND_ALARM | platform::SND_FADEIN);
    }
}

TEST_F(MessageWindow, NoneIsSilent)
{
    fireMessages({{"Quiet", "NONE"}});
    // 70 ticks run past 61 to 65, so a sound at the start of the second minute would show up too.
    for (int tick = 0; tick < 70; ++tick)
        MsgAlrm->Timer1Timer();
    EXPECT_TRUE(fakes.sound.requests.empty());
}

// Speak Messages: the ticks at which the words were asked for and the
// desktop's alarm sound played, over two minutes of the window.
TEST_F(MessageWindow, SpokenMessagesEachMinuteAfterTheSoundElseTheDesktopsAlarmSound)
{
    struct Case {
        const char* what;
        bool speak;
        const char* wav;
        bool voice; // else each utterance is answered "could not be said"
        bool busy;
        std::vector<int> saidAt;
        std::vector<int> fallbackAt;
        std::size_t ownSounds;
    };
    // The tick numbers repeat after 60. An own sound takes ticks 1 to 5, so the words wait for 6
    // and 66, and two minutes make 2 × 5 = 10 own sounds. A player that stays busy delays the
    // words to 11 and 71, where they are said over it. The desktop's sound stands in only when the
    // voice fails and the alarm has no sound of its own.
    const Case cases[] = {
        {"said at once", true, "NONE", true, false, {1, 61}, {}, 0},
        {"off: silent", false, "NONE", true, false, {}, {}, 0},
        {"no voice: the desktop's sound", true, "NONE", false, false, {1, 61}, {1, 61}, 0},
        {"after the sound's five ticks", true, "/sounds/kettle.wav", true, false, {6, 66}, {}, 10},
        {"no voice, own sound: nothing more", true, "/sounds/kettle.wav", false, false, {6, 66}, {}, 10},
        {"over a player that stays busy", true, "NONE", true, true, {11, 71}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock.Settings.SpeakMessages = c.speak;
        // The fakes live for the whole test, so what the previous case recorded must go before
        // this one is counted.
        fakes.screenReader.said.clear();
        fakes.sound.requests.clear();
        fakes.sound.busyAnswer = c.busy;
        fireMessages({{"Call Anna", c.wav}});
        ASSERT_TRUE(MsgAlrm);
        std::vector<int> saidAt, fallbackAt;
        std::size_t ownSounds = 0;
        for (int tick = 1; tick <= 120; ++tick) {
            // Both counts are taken before the tick, so anything beyond them was caused by it.
            const std::size_t said = fakes.screenReader.said.size();
            const std::size_t played = fakes.sound.requests.size();
            MsgAlrm->Timer1Timer();
            if (fakes.screenReader.said.size() > said) {
                saidAt.push_back(tick);
                EXPECT_EQ(fakes.screenReader.said.back().text, "Alarm. Call Anna");
                // The answer is given here, before the sounds are counted, so a fallback sound
                // played in reply is booked to the same tick as the words.
                fakes.screenReader.said.back().done(c.voice);
            }
            for (std::size_t i = played; i < fakes.sound.requests.size(); ++i) {
                const auto& request = fakes.sound.requests[i];
                if (request.name == DesktopAlarmSound) {
                    fallbackAt.push_back(tick);
                    EXPECT_EQ(request.flags, SND_ASYNC | SND_NOSTOP | platform::SND_ALARM);
                } else {
                    ++ownSounds;
                }
            }
        }
        EXPECT_EQ(saidAt, c.saidAt);
        EXPECT_EQ(fallbackAt, c.fallbackAt);
        EXPECT_EQ(ownSounds, c.ownSounds);
        delete MsgAlrm;
    }
}

TEST_F(MessageWindow, EachAlarmItsOwnWindowAndOkClosesOnlyItsOwn)
{
    fireMessages({{"First", "NONE"}, {"Second", "NONE"}});
    QList<TMsgAlrm*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<TMsgAlrm*>(window); box && box->isVisible())
            open.push_back(box);
    }
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(MsgAlrm->Memo1->toPlainText(), "Second");
    // Qt promises no order for its top-level windows, so the two are told apart by their text.
    // QPointer turns null when its window is destroyed, which the checks below use.
    QPointer<TMsgAlrm> first = open[0]->Memo1->toPlainText() == "First" ? open[0] : open[1];
    QPointer<TMsgAlrm> second = open[0] == first ? open[1] : open[0];

    QTest::mouseClick(first->OKBtn, Qt::LeftButton);
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // A closed window is deleted by a posted event, which is sent here by hand; the wait
            // tries again for up to a second.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return first.isNull();
        },
        1000))
        << "a closed message window is released";
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());

    // The system menu's close releases it too, without a beep.
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    // MsgAlrm pointed to the second window, so it is null only now.
    EXPECT_TRUE(MsgAlrm.isNull());
    EXPECT_EQ(fakes.sound.beeps, 1);
}

TEST_F(MessageWindow, WindowsOfOneMinuteAreStackedSoEachCanBeSeen)
{
    fireMessages({{"First", "NONE"}, {"Second", "NONE"}, {"Third", "NONE"}});
    // Keyed by the message, since the order in which Qt lists the windows is not fixed.
    std::map<QString, QPoint> places;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<TMsgAlrm*>(window); box && box->isVisible())
            places[box->Memo1->toPlainText()] = box->pos();
    }
    ASSERT_EQ(places.size(), 3u);
    // Each window sits 28 right and 28 down from the one before, so the third is 56 from the first
    // both ways.
    EXPECT_EQ(places["Second"] - places["First"], QPoint(28, 28));
    EXPECT_EQ(places["Third"] - places["Second"], QPoint(28, 28));
}

TEST_F(MessageWindow, AConsoleAlarmClosesTheMainWindowAfterTheScans)
{
    // Shown first, or the last check would hold without anything having been closed.
    main.show();
    fireMessages({{"DOS /bin/true", "NONE"}, {"After it", "NONE"}});
    EXPECT_TRUE(main.isVisible()) << "closed inside the scan";
    ASSERT_TRUE(MsgAlrm) << "a later alarm of the minute still acts";
    // The wait runs the event loop, where the close takes place once the scan has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isVisible(); }, 1000));
}

// Released once closed, whatever closed it.
bool Released(QPointer<TMsgAlrm>& box)
{
    // Polls for up to a second and reports whether the window was destroyed, not just hidden.
    return QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return box.isNull();
        },
        1000);
}

std::vector<TMsgAlrm*> OpenWindows()
{
    std::vector<TMsgAlrm*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Counts only visible windows, so one that is closed but not yet deleted is left out.
        if (auto* box = qobject_cast<TMsgAlrm*>(window); box && box->isVisible())
            open.push_back(box);
    }
    return open;
}

TEST_F(MessageWindow, EscapeAnswersAsOk)
{
    fireMessages({{"Call Anna", "NONE"}});
    QPointer<TMsgAlrm> box = MsgAlrm.data();
    box->activateWindow();
    // The key goes to the OK button and has to end as a click on OK would: one beep, and nothing
    // put aside for later.
    QTest::keyClick(box->OKBtn, Qt::Key_Escape);
    EXPECT_TRUE(Released(box));
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_TRUE(Alarms.SnoozedMessages.empty());
}

// Snooze closes the window; the message comes back the snooze minutes later to
// the millisecond, as a new window that sounds again, and the alarm's record
// is the same throughout.
TEST_F(MessageWindow, SnoozeShowsTheSameMessageAgainAfterTheSnoozeMinutes)
{
    Clock.Settings.SnoozeMinutes = 7;
    fireMessages({{"Tea", "/sounds/kettle.wav"}});
    // Copied after the firing, so the comparison at the end covers only what the snooze does.
    const TAlarmRecord fired = Alarms.AlarmTable[1];
    QPointer<TMsgAlrm> first = MsgAlrm.data();
    first->Timer1Timer();
    ASSERT_EQ(fakes.sound.requests.size(), 1u);
    const platform::TDateTime snoozed = fakes.clock.moment;

    QTest::mouseClick(first->SnoozeBtn, Qt::LeftButton);
    EXPECT_TRUE(Released(first));
    EXPECT_EQ(fakes.sound.beeps, 0) << "only OK beeps";
    EXPECT_TRUE(OpenWindows().empty());

    // Moments count in days: 7 × 60 = 420 seconds of 86400. Snoozed at 9:00:00.005, the message is
    // due at 9:07:00.005, and a millisecond earlier nothing may show.
    const platform::TDateTime later = snoozed + 7 * 60 / 86400.0;
    ShowDueSnoozes(later - 0.001 / 86400.0);
    EXPECT_TRUE(OpenWindows().empty()) << "back too soon";
    ShowDueSnoozes(later);
    const std::vector<TMsgAlrm*> open = OpenWindows();
    ASSERT_EQ(open.size(), 1u);
    TMsgAlrm& again = *open[0];
    EXPECT_EQ(again.Memo1->toPlainText(), "Tea");
    EXPECT_EQ(again.AlarmWav->text(), "/sounds/kettle.wav");
    EXPECT_EQ(again.AlarmTime->text(), "AlarmTime") << "a new firing, from the start of its minute";
    again.Timer1Timer();
    ASSERT_EQ(fakes.sound.requests.size(), 2u);
    EXPECT_EQ(fakes.sound.requests[1].name, "/sounds/kettle.wav");
    EXPECT_TRUE(Alarms.SnoozedMessages.empty());
    // A whole day later there is still one window, as the snooze was used up when it was shown.
    ShowDueSnoozes(later + 1);
    EXPECT_EQ(OpenWindows().size(), 1u) << "shown once";
    // Compares the stored bytes, so a change in any field that is saved would be noticed.
    EXPECT_EQ(EncodeAlarmRecord(Alarms.AlarmTable[1]), EncodeAlarmRecord(fired)) << "the record changed";
}

// Said from the clock's window, which stays as the message window goes, in
// the user's time format.
TEST_F(MessageWindow, ASnoozeSaysWhenTheMessageComesBack)
{
    struct Case {
        platform::TimeFormatChoice format;
        int minutes;
        // Counted from the firing at 9:00, so 60 minutes give 10:00 and have to carry into the
        // hour.
        const char* said;
    } const cases[] = {
        {platform::TimeFormatChoice::TwelveHour, 5, "Snoozed until 9:05 AM"},
        {platform::TimeFormatChoice::TwentyFourHour, 25, "Snoozed until 09:25"},
        {platform::TimeFormatChoice::TwelveHour, 60, "Snoozed until 10:00 AM"},
    };
    main.show();
    for (const Case& c : cases) {
        platform::UseFormats(platform::LocaleFormats {}, c.format);
        Clock.Settings.SnoozeMinutes = static_cast<std::int16_t>(c.minutes);
        fireMessages({{"Call Anna", "NONE"}});
        ASSERT_TRUE(MsgAlrm);
        QTest::mouseClick(MsgAlrm->SnoozeBtn, Qt::LeftButton);
        EXPECT_EQ(testing_support::Announced(main), c.said);
    }
    // The formats are shared by the whole process and would otherwise reach the tests that follow.
    platform::UseFormats(platform::LocaleFormats {}, platform::TimeFormatChoice::System);
}

TEST_F(MessageWindow, TheMissedAlarmsListCannotBeSnoozed)
{
    // The list of missed alarms uses the same window class, told apart by its title and the hidden
    // Snooze button.
    Alarms.InstalledAlarmWindows->ShowMissedAlarms("Tea at 9:00 AM");
    const std::vector<TMsgAlrm*> open = OpenWindows();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->windowTitle(), MissedAlarmsTitle);
    EXPECT_TRUE(open[0]->SnoozeBtn->isHidden());
    EXPECT_TRUE(open[0]->OKBtn->isVisible());
}

TEST_F(MessageWindow, ASnoozeOutsideItsRangeTakesTheNearerLimitAndAClockSetBackShowsItAtOnce)
{
    // Pairs of the setting and the minutes really waited: 0 is raised to 1, 61 is lowered to 60,
    // and 10 stands.
    for (const auto& [minutes, taken] : {std::pair {0, 1}, {61, 60}, {10, 10}}) {
        SCOPED_TRACE(minutes);
        Clock.Settings.SnoozeMinutes = static_cast<std::int16_t>(minutes);
        fireMessages({{"Tea", "NONE"}});
        QPointer<TMsgAlrm> box = MsgAlrm.data();
        QTest::mouseClick(box->SnoozeBtn, Qt::LeftButton);
        ASSERT_TRUE(Released(box));
        ASSERT_EQ(Alarms.SnoozedMessages.size(), 1u);
        // A difference in days times 1440 gives minutes; the small tolerance absorbs rounding in
        // the fractions.
        EXPECT_NEAR((Alarms.SnoozedMessages[0].due - fakes.clock.moment) * 1440, taken, 1e-6);
        // Set back by two hours: not two hours and more of waiting.
        ShowDueSnoozes(fakes.clock.moment - 2.0 / 24);
        EXPECT_EQ(OpenWindows().size(), 1u);
        for (TMsgAlrm* open : OpenWindows())
            delete open;
    }
}

// Only a message alarm as it rings is said: not the list of missed alarms,
// not a sound, command or program alarm.
TEST_F(MessageWindow, OnlyMessageAlarmsAreSpoken)
{
    Clock.Settings.SpeakMessages = true;
    Alarms.InstalledAlarmWindows->ShowMissedAlarms("Tea at 9:00 AM");
    fireMessages(
        {{HORAVOX_SOURCE_DIR "/resources/voice/CHIME.wav", "NONE"}, {"CMD PLAYVOICE", "NONE"}, {"Tea", "NONE"}});
    for (TMsgAlrm* open : OpenWindows()) {
        // Ten ticks pass the first one, where a message without a sound is said, and stay short of
        // the repeat at 61.
        for (int tick = 0; tick < 10; ++tick)
            open->Timer1Timer();
    }
    ASSERT_EQ(fakes.screenReader.said.size(), 1u);
    EXPECT_EQ(fakes.screenReader.said[0].text, "Alarm. Tea");
}

} // namespace
