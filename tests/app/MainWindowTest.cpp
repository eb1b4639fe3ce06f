// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the main window: the face's bevels and font, the speedbar, its ticks, Preferences, every close.
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/ui/Alarmst.h"
#include "app/ui/Newclock.h"
#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "options/ui/Options.h"
#include "platform/Files.h"
#include "platform/forms/BevelPanel.h"
#include "remote/ClockRequest.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "timers/ui/Timedown.h"
#include "timers/ui/Timeup.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using testing_support::FakeServices;

namespace {

// A clock that counts how often it is read.
class CountingClock : public testing_support::FakeClock {
public:
    // Counts and then answers with the fake's own moment, so set() and advanceSeconds() work as
    // before. The method is const, which is why the counter is mutable.
    platform::TDateTime now() const override
    {
        ++reads;
        return moment;
    }
    mutable int reads = 0;
};

class MainWindow : public ::testing::Test {
protected:
    // The fakes are members and so exist before this runs; the counting clock is put in place
    // afterwards, so that it is the one read. Removing the settings file makes a test start from
    // defaults unless it calls writeIni(), and the new program folder keeps one test's alarm and
    // timer files from the next.
    void SetUp() override
    {
        testing_support::ResetProcessState();
        std::remove((platform::WindowsDirectory() + SettingsFileName).c_str());
        platform::SetProgramFileFolder(testing_support::NewFolder("program"));
        platform::services().clock = &clock;
        // The moment many expectations are worked from: 10:30:20 in the morning, 40 seconds before
        // the next minute.
        clock.set(1995, 11, 15, 10, 30, 20);
    }
    void TearDown() override { std::remove((platform::WindowsDirectory() + SettingsFileName).c_str()); }

    // Call it before started(): the settings are read at the first activation, and a file written
    // after that is not seen by the window.
    void writeIni(const std::string& text)
    {
        platform::WriteFileAtomically(platform::WindowsDirectory() + SettingsFileName, text);
    }

    // A window as after start-up: created, activated once.
    std::unique_ptr<TMain> started()
    {
        auto main = std::make_unique<TMain>();
        main->show();
        // Called directly, so the first activation does not depend on the window system sending an
        // event.
        main->FormActivate();
        return main;
    }

    FakeServices fakes;
    CountingClock clock;
};

// Tests compare this count before and after a tick and do not expect a fixed number of requests
// for one announcement.
std::size_t SoundsPlayed(const FakeServices& fakes)
{
    return fakes.sound.requests.size();
}

} // namespace

// Setting 2 on a face 50 high must give 1 when truncated and 2 when rounded, so the scaled width
// lies from 1.5 up to just under 2, where the two ways differ. ApplyFaceSettings() truncates, as
// activation does.
TEST_F(MainWindow, BevelScalesByTruncatingOnActivationAndRoundingOnResize)
{
    writeIni("[Display]\nBevelWidth=2\n[Position]\nWidth=200\nHeight=78\n");
    const auto main = started();
    // The window's 78 less 28 for the speedbar. Another height would scale the bevel differently
    // and the widths below would not hold.
    ASSERT_EQ(main->face()->height(), 50);
    EXPECT_EQ(main->face()->bevelWidth(), 1);
    main->FormResize();
    EXPECT_EQ(main->face()->bevelWidth(), 2);
    main->ApplyFaceSettings();
    EXPECT_EQ(main->face()->bevelWidth(), 1);
}

// Checks the result of the fit from both sides: the font is a whole number of steps below the
// inner height, the text fits unless the least size was reached, and one step larger would not
// have fitted.
TEST_F(MainWindow, FittedFontIsTheInnerHeightLessAMultipleOfFiveAndFits)
{
    for (const auto& [width, height] : {std::pair {180, 100}, {600, 120}, {120, 400}, {40, 300}}) {
        writeIni("[Position]\nWidth=" + std::to_string(width) + "\nHeight=" + std::to_string(height) + "\n");
        // This flag belongs to the process, not to the window. Left set by the size before, it
        // would keep the next window from going through its first activation and reading its own
        // size.
        Clock.FirstActivationDone = false;
        const auto main = started();
        const platform::BevelPanel& face = *main->face();
        // The fit starts at the inner height and goes down by 5: an inner height of 62 allows 62,
        // 57, 52 and so on.
        EXPECT_EQ((Clock.FaceInnerHeight - face.fontHeight()) % 5, 0) << width << "x" << height;
        EXPECT_LE(face.fontHeight(), Clock.FaceInnerHeight);
        const int textWidth = MeasureTextWidth(*main, face.caption(), face.fontForHeight(face.fontHeight()));
        // Text that is still too wide is accepted only when a further step of 5 would go below
        // MinFaceFontHeight.
        EXPECT_TRUE(textWidth <= Clock.FaceInnerWidth || face.fontHeight() - 5 < MinFaceFontHeight)
            << width << "x" << height;
        // One more step up would not fit (unless the inner height is the start).
        if (face.fontHeight() < Clock.FaceInnerHeight) {
            // Catches a fit that stops too late: if 52 was chosen, the text at 57 must be too
            // wide.
            EXPECT_GT(MeasureTextWidth(*main, face.caption(), face.fontForHeight(face.fontHeight() + 5)),
                Clock.FaceInnerWidth);
        }
    }
}

// Borders this large leave a negative inner size, which no font can fit. The fit must then stop at
// its starting value instead of stepping down without end, on activation as well as on a resize
// and a click on the face.
TEST_F(MainWindow, HugeBevelsAndBordersStillEnd)
{
    writeIni("[Display]\nBevelWidth=30000\nBorderWidth=30000\nBevelInner=1\n");
    const auto main = started();
    EXPECT_LT(Clock.FaceInnerWidth, 0);
    EXPECT_LT(Clock.FaceInnerHeight, 0);
    EXPECT_EQ(main->face()->fontHeight(), Clock.FaceInnerHeight);
    main->FormResize();
    main->Panel2Click();
    EXPECT_LT(Clock.FaceInnerHeight, 0);
}

TEST_F(MainWindow, TwoClicksOnTheFaceGiveBackLayoutAndHint)
{
    const auto main = started();
    main->show();
    const QRect before = main->face()->geometry();
    EXPECT_EQ(main->face()->toolTip(), "Hide Speedbar");

    main->Panel2Click();
    EXPECT_FALSE(main->speedBar()->isVisible());
    EXPECT_EQ(main->face()->toolTip(), "Show Speedbar");
    // The hidden speedbar's 28 pixels go to the face.
    EXPECT_EQ(main->face()->height(), before.height() + 28);
    // The click changes the setting itself, not just the view, so the choice is there to be saved.
    EXPECT_FALSE(Clock.Settings.SpeedBar);

    main->Panel2Click();
    EXPECT_TRUE(main->speedBar()->isVisible());
    EXPECT_EQ(main->face()->toolTip(), "Hide Speedbar");
    EXPECT_EQ(main->face()->geometry(), before);
    EXPECT_TRUE(Clock.Settings.SpeedBar);
}

TEST_F(MainWindow, SpeedBarFalseInTheFileStartsHidden)
{
    writeIni("[Display]\nSpeedBar=False\n");
    const auto main = started();
    main->show();
    EXPECT_FALSE(main->speedBar()->isVisible());
    EXPECT_EQ(main->face()->toolTip(), "Show Speedbar");
    // With the bar hidden the face begins at the top of the window.
    EXPECT_EQ(main->face()->y(), 0);
}

TEST_F(MainWindow, MidnightAndNoonOnTheFace)
{
    const auto main = started();
    clock.set(1995, 11, 15, 0, 0, 5);
    main->Timer1Timer();
    EXPECT_EQ(main->face()->caption(), "12:00 AM");
    // Hour 0 counts as 12 on a twelve-hour clock, in the shared reading as well as on the face.
    EXPECT_EQ(Clock.ClockHour, 12);
    clock.set(1995, 11, 15, 11, 59, 59);
    // A tick in the last second before noon, so the next one has to turn AM into PM.
    main->Timer1Timer();
    clock.set(1995, 11, 15, 12, 0, 0);
    main->Timer1Timer();
    EXPECT_EQ(main->face()->caption(), "12:00 PM");
}

TEST_F(MainWindow, PerMinuteWorkRunsOncePerNewMinuteAndTheRecomputationOnce)
{
    writeIni("[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    const auto main = started();
    // Activation leaves the flag set, and the first tick does the recomputation and clears it.
    EXPECT_TRUE(Alarms.RecomputeAlarms);
    main->Timer1Timer();
    EXPECT_FALSE(Alarms.RecomputeAlarms);
    const std::size_t first = SoundsPlayed(fakes);
    EXPECT_GT(first, 0u) << "every minute speaks by default";

    // 10:30:30 is still the same minute, so nothing more may be spoken.
    clock.advanceSeconds(10);
    main->Timer1Timer();
    EXPECT_EQ(SoundsPlayed(fakes), first);

    // Now 10:31:00, a new minute.
    clock.advanceSeconds(30);
    main->Timer1Timer();
    EXPECT_GT(SoundsPlayed(fakes), first);
}

TEST_F(MainWindow, StartAtAQuarterWithFifteenMinutesSpeaksAtTheFirstTick)
{
    writeIni("[Voice]\nHowOften=15\n");
    // Half a minute into the quarter: the first tick counts the minute it falls in, even though
    // second 0 has passed.
    clock.set(1995, 11, 15, 10, 15, 30);
    const auto main = started();
    main->Timer1Timer();
    EXPECT_GT(SoundsPlayed(fakes), 0u);

    clock.set(1995, 11, 15, 10, 16, 0);
    // Emptied so that the count below is the next tick's alone; 10:16 is no multiple of 15.
    fakes.sound.requests.clear();
    main->Timer1Timer();
    EXPECT_EQ(SoundsPlayed(fakes), 0u);
}

TEST_F(MainWindow, SwitchingSecondsOffRefreshesAtTheNextTick)
{
    writeIni("[Options]\nShow Sec=True\n");
    const auto main = started();
    main->Timer1Timer();
    EXPECT_EQ(main->face()->caption(), "10:30:20 AM");
    clock.advanceSeconds(1);
    main->Timer1Timer();
    EXPECT_EQ(main->face()->caption(), "10:30:21 AM");

    // Set directly, without Preferences and the refresh that comes with them. The tick at 10:30:22
    // is in the same minute, so it has to notice the change itself, or the face would keep showing
    // 10:30:21 until 10:31.
    Clock.Settings.ShowSec = false;
    clock.advanceSeconds(1);
    main->Timer1Timer();
    EXPECT_EQ(main->face()->caption(), "10:30 AM");
}

// The face has the focus as the window opens; its name is the time as shown.
TEST_F(MainWindow, TheFocusedFaceIsNamedWithTheTimeAsShown)
{
    writeIni("[Options]\nShow Sec=True\n");
    const auto main = started();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    ASSERT_EQ(QApplication::focusWidget(), main->face());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(main->face());
    main->Timer1Timer();
    EXPECT_EQ(face->text(QAccessible::Name), "10:30:20 AM");
    // 45 seconds after 10:30:20 is 10:31:05, so both the minute and the seconds must reach the
    // name. The interface is fetched once and asked again, which shows that the name is not a copy
    // from the start.
    clock.advanceSeconds(45);
    main->Timer1Timer();
    EXPECT_EQ(face->text(QAccessible::Name), "10:31:05 AM");
    Clock.Settings.ShowSec = false;
    clock.advanceSeconds(1);
    main->Timer1Timer();
    EXPECT_EQ(face->text(QAccessible::Name), "10:31 AM");
    EXPECT_TRUE(face->state().focused);
    EXPECT_TRUE(face->state().focusable);
}

// A tick inside a minute that is already dealt with may do no more than read the time. Reading it
// once also means that all of the tick works with the same moment.
TEST_F(MainWindow, APlainSecondReadsTheClockOnceAndChangesNothing)
{
    writeIni("[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    const auto main = started();
    // Uses up the work of the first tick, so the one measured below has none left.
    main->Timer1Timer();
    // A marker: anything that wrote the face would replace it.
    main->face()->setCaption("untouched");
    const std::size_t sounds = SoundsPlayed(fakes);
    clock.advanceSeconds(1);
    clock.reads = 0;
    main->Timer1Timer();
    EXPECT_EQ(clock.reads, 1);
    EXPECT_EQ(main->face()->caption(), "untouched");
    EXPECT_EQ(SoundsPlayed(fakes), sounds);
}

TEST_F(MainWindow, TicksAreArmedForJustAfterTheNextSecond)
{
    const auto main = started();
    // 250 ms into the second leaves 750 ms, and the upper limit of 753 allows an aim 3 ms past the
    // second. The timer runs in real time while the clock stands still, so the lower limit gives
    // some room for the time the test itself takes.
    clock.set(1995, 11, 15, 10, 30, 20, 250);
    main->Timer1Timer();
    EXPECT_TRUE(main->tickTimer().isActive());
    // Single shot, because the delay is worked out afresh at a tick.
    EXPECT_TRUE(main->tickTimer().isSingleShot());
    EXPECT_GE(main->tickTimer().remainingTime(), 700);
    EXPECT_LE(main->tickTimer().remainingTime(), 753);
}

TEST_F(MainWindow, AQuietClockSleepsToTheMinuteAndTheSecondsWakeItAtTheNextSecond)
{
    // With no voice, no title bar text and no seconds on the face, nothing is due before the
    // minute turns. From 10:30:20.250 that is 39,750 ms, with the same 3 ms on top.
    writeIni("[Voice]\nPlay Voice=False\n[Options]\nTitle Bar Clock=False\nTitle Bar Res=False\n");
    const auto main = started();
    clock.set(1995, 11, 15, 10, 30, 20, 250);
    main->Timer1Timer();
    EXPECT_GE(main->tickTimer().remainingTime(), 39000);
    EXPECT_LE(main->tickTimer().remainingTime(), 39753);

    // Queued before the click, because SpeedButton1Click() runs the dialog's own event loop and
    // returns only when the dialog is closed. The answer has to come from inside that loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QCheckBox*>("ShowSec")->setChecked(true);
        dialog->findChild<QAbstractButton*>("OKBtn")->click();
    });
    main->SpeedButton1Click();
    ASSERT_TRUE(Clock.Settings.ShowSec);
    // The long wait armed earlier had some 39 seconds to go, so closing the dialog must arm the
    // timer again.
    EXPECT_LE(main->tickTimer().remainingTime(), 1003) << "not at the next second";
    clock.set(1995, 11, 15, 10, 30, 21, 3);
    main->Timer1Timer();
    EXPECT_EQ(main->face()->caption(), "10:30:21 AM");
    // At 3 ms past the second 997 ms remain, and 3 more make 1000.
    EXPECT_LE(main->tickTimer().remainingTime(), 1000);
}

TEST_F(MainWindow, CancellingPreferencesReappliesTheUnchangedSettings)
{
    const auto main = started();
    // Colour and caption are changed behind the settings' back. Seeing both put right after Cancel
    // shows that the settings were applied again.
    main->face()->setColor(Qt::red);
    main->face()->setCaption("stale");
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    main->SpeedButton1Click();
    EXPECT_EQ(main->face()->color(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(main->face()->caption(), "10:30 AM");
}

TEST_F(MainWindow, PreferencesOkWritesTheSettingsFileAtOnceAndCancelDoesNot)
{
    const auto main = started();
    const std::string ini = platform::WindowsDirectory() + SettingsFileName;
    // Cancel goes first, while no settings file exists yet; after OK the file would be there in
    // either case.
    for (const bool ok : {false, true}) {
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && ok)
                dialog->findChild<QAbstractButton*>("OKBtn")->click();
            else if (dialog)
                dialog->reject();
        });
        main->SpeedButton1Click();
        EXPECT_EQ(platform::FileExists(ini), ok) << (ok ? "OK" : "Cancel");
    }
    EXPECT_NE(platform::ReadWholeFile(ini).find("Show Sec="), std::string::npos);
}

TEST_F(MainWindow, HelpButtonOpensTheIndexAndTheTimersButtonThePopup)
{
    const auto main = started();
    main->SpeedButton6Click();
    // The fake help service records a request for the index as -1.
    EXPECT_EQ(fakes.help.requests, std::vector<int> {-1});
    const QList<QAction*> items = main->popupMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "Count up ");
    EXPECT_EQ(items[1]->text(), "Count Down");
    // These buttons are known by their pictures, so a missing icon or hint would leave a user with
    // nothing to tell them apart.
    for (const char* name :
        {"SpeedButton1", "SpeedButton2", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7"}) {
        const auto* button = main->findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    }
}

TEST_F(MainWindow, TheKeyboardReachesEverySpeedBarCommand)
{
    const auto main = started();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    std::vector<std::string> order;
    // Seven stops, the face and six buttons. The focus is noted before Tab is pressed, so after
    // the last press it must be back on the face.
    for (int i = 0; i < 7; ++i) {
        order.push_back(QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        QTest::keyClick(main.get(), Qt::Key_Tab);
    }
    // The face first, named with the time it shows.
    EXPECT_EQ(order,
        (std::vector<std::string> {
            "Panel2", "SpeedButton1", "SpeedButton2", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7"}));
    ASSERT_EQ(QApplication::focusWidget(), main->face()) << "round again";
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(main->face());
    ASSERT_NE(face, nullptr);
    // An empty caption would equal an empty name, so the time has to be there before the two are
    // compared.
    EXPECT_TRUE(main->face()->caption().contains(':')) << main->face()->caption().toStdString();
    EXPECT_EQ(face->text(QAccessible::Name), main->face()->caption());
    EXPECT_TRUE(face->state().focused);

    QMenu& menu = *main->contextMenu();
    std::vector<std::string> captions;
    for (const QAction* item : menu.actions())
        captions.push_back(item->text().toStdString());
    EXPECT_EQ(captions,
        (std::vector<std::string> {
            "&Preferences", "&Alarms", "Count &up", "Count &Down", "A&bout Horavox", "&Help", "E&xit"}));
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"menu key", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu); }},
        {"shift+F10", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier); }},
        {"right click on the face",
            [&] {
                // Built by hand and sent straight to the face, with the point in the face's own
                // coordinates and on the screen.
                QContextMenuEvent click(
                    QContextMenuEvent::Mouse, QPoint(5, 5), main->face()->mapToGlobal(QPoint(5, 5)));
                QApplication::sendEvent(main->face(), &click);
            }},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_TRUE(menu.isVisible()) << c.what;
        // Hidden again, or the next case would find the menu still open from this one and pass
        // without opening it.
        menu.hide();
    }
    // Item 5 is Help, and it must ask for the index as the speedbar's button does.
    menu.actions()[5]->trigger();
    EXPECT_EQ(fakes.help.requests, std::vector<int> {-1});
}

TEST_F(MainWindow, EveryCloseBeepsAndWritesBothFilesOnce)
{
    const auto main = started();
    main->show();
    main->close();
    EXPECT_EQ(fakes.sound.beeps, 1);
    EXPECT_TRUE(platform::FileExists(platform::WindowsDirectory() + SettingsFileName));
    // The whole table is written, empty slots too: 50 records of 261 bytes, 13,050 in all.
    EXPECT_EQ(platform::ReadWholeFile(Clock.ProgramFolder + "Alarm.REc").size(), 50u * 261u);
    // Closing a window that is already closed must not go through the leave-taking again.
    main->close();
    EXPECT_EQ(fakes.sound.beeps, 1);
}

// A window that was not activated holds no settings of the user's, so saving at its close would
// replace the file with defaults. The beep comes all the same.
TEST_F(MainWindow, AWindowClosedBeforeItsSettingsWereLoadedLeavesTheFileAlone)
{
    const std::string ini = "[Voice]\nHowOften=15\n";
    writeIni(ini);
    {
        // In a scope of its own, so the file is compared after the destructor has run as well.
        TMain main;
        main.close();
        EXPECT_EQ(fakes.sound.beeps, 1);
    }
    EXPECT_EQ(platform::ReadWholeFile(platform::WindowsDirectory() + SettingsFileName), ini);
}

namespace {

struct TitleBarChange {
    // Object names of the check boxes to click. They start on, so one click switches a box off.
    std::vector<const char*> switchedOff;
    // The other window's title right after OK, before a further tick.
    const char* captionAfter;
};

class TitleBarOptions : public MainWindow, public ::testing::WithParamInterface<TitleBarChange> { };

} // namespace

// Title text is written into a window of another program, here the fake desktop's "Editor". Once
// both options are off no tick would touch that window again, so closing Preferences has to take
// the suffix away itself.
TEST_P(TitleBarOptions, BothOffInPreferencesGiveTheLastWindowItsOwnTitle)
{
    const platform::WindowId editor = fakes.desktop.add("Editor");
    // Active before the first tick, since that tick writes to the window in front.
    fakes.desktop.active = editor;
    const auto main = started();
    main->Timer1Timer();
    ASSERT_EQ(fakes.desktop.windows[editor].caption, "Editor - 10:30 AM (62%)");

    // Through the dialog as a user goes: the Control page, its check boxes, OK.
    QTimer::singleShot(0, [] {
        QWidget* options = QApplication::activeModalWidget();
        ASSERT_NE(options, nullptr);
        QTabBar* tabs = options->findChild<QTabWidget*>("TabbedNotebook1")->tabBar();
        // The boxes are on the third page, index 2, and cannot be clicked until it is shown.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        // GetParam() is static, so this lambda can call it without capturing anything.
        for (const char* name : GetParam().switchedOff) {
            auto* box = options->findChild<QCheckBox*>(name);
            ASSERT_NE(box, nullptr) << name;
            ASSERT_TRUE(box->isVisible()) << name;
            // Aimed at the box at the left edge; the middle of a wide check box may lie beyond the
            // part that takes clicks.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
        }
        auto* ok = options->findChild<QPushButton*>("OKBtn");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    main->SpeedButton1Click();
    // At least one is off in each of the three cases, which proves that the clicks reached the
    // settings.
    EXPECT_FALSE(Clock.Settings.TitleBarClock && Clock.Settings.TitleBarRes);
    EXPECT_EQ(fakes.desktop.windows[editor].caption, GetParam().captionAfter);
    if (!Clock.Settings.TitleBarClock && !Clock.Settings.TitleBarRes) {
        // And nothing writes it again.
        const int writes = fakes.desktop.windows[editor].captionWrites;
        // A minute later, so the tick has per-minute work to do and would write the title if
        // either option were still on.
        clock.advanceSeconds(60);
        main->Timer1Timer();
        EXPECT_EQ(fakes.desktop.windows[editor].captionWrites, writes);
    }
}

// With one of them still on, the suffix stays until the next tick rewrites it.
INSTANTIATE_TEST_SUITE_P(Preferences, TitleBarOptions,
    ::testing::Values(TitleBarChange {{"TitleClock", "TitleRes"}, "Editor"},
        TitleBarChange {{"TitleClock"}, "Editor - 10:30 AM (62%)"},
        TitleBarChange {{"TitleRes"}, "Editor - 10:30 AM (62%)"}));

// Closing the main window must close a running count-up in a way that logs it, not just destroy
// it.
TEST_F(MainWindow, ClosingTheClockLogsTheCountUpsStillOpen)
{
    const auto main = started();
    main->UpMenuItemClick();
    TTimerUp* countUp = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        countUp = countUp ? countUp : qobject_cast<TTimerUp*>(window);
    ASSERT_NE(countUp, nullptr);
    // Becomes null when the window is deleted, which a plain pointer would not show.
    const QPointer<TTimerUp> open = countUp;
    countUp->findChild<QToolButton*>("RunPauseBtn")->click();
    clock.advanceSeconds(42);
    main->close();
    // Windows deleted later wait for the event loop, and none runs here, so the deletions are
    // carried out by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
    const std::string log = platform::ReadWholeFile(Clock.ProgramFolder + "Timeup.csv");
    // Started at 10:30:20, it ends 42 seconds later at 10:31:02; 42 / 3600 is 0.0117 hours.
    EXPECT_NE(log.find(",1995-11-15T10:31:02+00:00,42,0.0117,42,"), std::string::npos) << log;
}

namespace {

// Counts visible windows of the type or one derived from it. Closed windows that still exist are
// left out.
int ShownWindows(const QMetaObject& type)
{
    int shown = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        shown += window->isVisible() && window->metaObject()->inherits(&type);
    return shown;
}

// Closes every modal dialog, the innermost first.
void RejectModals()
{
    // Relies on reject() taking the dialog off the modal stack, so that the next turn finds the
    // one beneath. It stops when none is left or the active one is no QDialog.
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
}

// Runs act once ready() holds, polled from the event loop, as a nested
// dialog's loop runs it.
void WhenReady(QObject* owner, std::function<bool()> ready, std::function<void()> act)
{
    // Owned by the given object, so polling ends with it. The two functions are copied into the
    // timer's lambda because this call returns long before they run; what they capture by
    // reference must outlive the polling.
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, act] {
        if (!ready())
            return;
        // Stopped before act runs: act may open a dialog with its own event loop, in which a
        // running timer would fire again and call act a second time.
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(10);
}

TAlarmSet* OpenEditor()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<TAlarmSet*>(window); editor && editor->isVisible())
            return editor;
    }
    return nullptr;
}

} // namespace

TEST_F(MainWindow, ASecondRequestForAnOpenWindowBringsUpTheFirst)
{
    const auto main = started();
    struct Case {
        ClockRequest::Kind kind;
        const QMetaObject* type;
    };
    for (const Case& request : {Case {ClockRequest::Kind::ShowAlarms, &TAlarmSet::staticMetaObject},
             Case {ClockRequest::Kind::ShowOptions, &TOption::staticMetaObject}}) {
        // Asked twice in a row, with no event loop run by the test in between.
        PerformRequest({request.kind}, *main);
        PerformRequest({request.kind}, *main);
        // -1 means not looked yet, which a count of zero windows must not be mistaken for.
        int shown = -1;
        // The delay gives a wrongly opened second window time to appear before the count.
        QTimer::singleShot(300, main.get(), [&] {
            shown = ShownWindows(*request.type);
            RejectModals();
        });
        // Also waits until the dialogs are gone, so the next case begins with none open.
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown >= 0 && !QApplication::activeModalWidget(); }));
        EXPECT_EQ(shown, 1) << request.type->className();
    }

    // A box open over the editor comes up with it, and has the focus.
    PerformRequest({ClockRequest::Kind::ShowAlarms}, *main);
    QPointer<QMessageBox> box;
    bool boxActive = false;
    bool looked = false;
    WhenReady(
        main.get(), [] { return OpenEditor() != nullptr; },
        [&] {
            // A child of the editor, as a question asked by the editor would be.
            box = new QMessageBox(QMessageBox::Warning, "Warning!", "A question", QMessageBox::Ok, OpenEditor());
            box->setWindowModality(Qt::ApplicationModal);
            // show() and not exec(), so this function can go on and make the request while the box
            // is up.
            box->show();
            // Takes the activation away from the box, so the request has something to bring back.
            main->activateWindow();
            PerformRequest({ClockRequest::Kind::ShowAlarms}, *main);
            QTimer::singleShot(300, main.get(), [&] {
                boxActive = QApplication::activeWindow() == box;
                looked = true;
                // The box goes before its parent: RejectModals() then closes the editor beneath
                // it.
                delete box;
                RejectModals();
            });
        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return looked && !OpenEditor(); }));
    EXPECT_TRUE(boxActive);
    EXPECT_EQ(ShownWindows(TAlarmSet::staticMetaObject), 0);
}

TEST_F(MainWindow, AQuitRequestAsksAboutUnsavedEditorTextAsTheEditorsCloseDoes)
{
    const auto main = started();
    PerformRequest({ClockRequest::Kind::ShowAlarms}, *main);
    std::vector<QString> asked;
    // Each quit request is answered with the next button.
    std::vector<QMessageBox::StandardButton> answers {QMessageBox::Cancel, QMessageBox::Yes};
    bool stayedAfterCancel = false;
    const auto answerNext = [&] {
        // The answer is armed before the quit request, because the question may run its own event
        // loop and hold up the lines after it.
        WhenReady(
            main.get(), [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                asked.push_back(box->text());
                // The text was just added, so the first question takes answer 0 and the second
                // answer 1.
                const auto button = answers[asked.size() - 1];
                box->button(button)->click();
            });
        PerformRequest({ClockRequest::Kind::Quit}, *main);
    };
    // Three steps, each waiting for the one before: the editor opens, text is typed and the first
    // quit is cancelled, then with the question gone the state is noted and the second quit is
    // answered Yes.
    WhenReady(
        main.get(), [] { return OpenEditor() != nullptr; },
        [&] {
            QTest::keyClicks(OpenEditor()->findChild<QLineEdit*>("AlarmText"), "Feed the cat");
            answerNext();
            WhenReady(
                main.get(),
                [&] { return asked.size() == 1 && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                [&] {
                    // Noted here, because by the time the test's main flow goes on both windows
                    // are closed.
                    stayedAfterCancel = main->isVisible() && OpenEditor();
                    answerNext();
                });
        });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main->isVisible(); }));
    EXPECT_EQ(asked, (std::vector<QString> {"Alarm has changed.  Save Changes?", "Alarm has changed.  Save Changes?"}));
    EXPECT_TRUE(stayedAfterCancel);
    EXPECT_EQ(OpenEditor(), nullptr);
    // Yes must have stored the typed text in the alarm file, not just let the program end.
    EXPECT_NE(platform::ReadWholeFile(Clock.ProgramFolder + "Alarm.REc").find("Feed the cat"), std::string::npos);
    // Clears a dialog that a failed step may have left open.
    RejectModals();
}

TEST_F(MainWindow, FortyCountDownRequestsLeaveTheMostTimerWindowsAndRefuseTheRest)
{
    const auto main = started();
    int refused = 0;
    for (int i = 0; i < 40; ++i)
        refused += PerformRequest({ClockRequest::Kind::CountDown, SayWhat::Time, 90}, *main) == TooManyTimers;
    // The limit is exact: requests up to MostTimerWindows open a window, and those beyond it are
    // answered with TooManyTimers.
    EXPECT_EQ(refused, 40 - MostTimerWindows);
    EXPECT_EQ(ShownWindows(TTimerDown::staticMetaObject), MostTimerWindows);
    // The timers are windows of their own, not closed here with the main one, so they are deleted
    // lest later tests find them. The loop goes over a copy of the list, which deleting does not
    // disturb.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TTimerDown*>(window))
            delete window;
    }
}

// Before it the clock runs on the design values: a dialog asked for then
// would show them, and its OK would write them over the user's settings.
TEST_F(MainWindow, PreferencesAskedBeforeTheFirstActivationShowTheUsersSettings)
{
    writeIni("[Options]\nShow Sec=True\nSnooze Minutes=7\n");
    // Made but neither shown nor activated, so the settings file is still unread.
    const auto main = std::make_unique<TMain>();
    bool answered = false;
    bool showSec = false;
    QString snooze;
    WhenReady(
        main.get(), [] { return qobject_cast<TOption*>(QApplication::activeModalWidget()) != nullptr; },
        [&] {
            auto* dialog = qobject_cast<TOption*>(QApplication::activeModalWidget());
            showSec = dialog->findChild<QCheckBox*>("ShowSec")->isChecked();
            snooze = dialog->findChild<QLineEdit*>("SnoozeMinutes")->text();
            dialog->findChild<QAbstractButton*>("OKBtn")->click();
            answered = true;
        });
    PerformRequest({ClockRequest::Kind::ShowOptions}, *main);
    // Long enough for the 10 ms poll to look several times, so a dialog opened too early would
    // have been answered.
    QTest::qWait(50);
    EXPECT_FALSE(answered) << "opened before the settings were read";
    // The first tick of the shown window activates it.
    main->show();
    // This tick does the first activation, after which the waiting request may open its dialog.
    main->Timer1Timer();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered && ShownWindows(TOption::staticMetaObject) == 0; }));
    EXPECT_TRUE(showSec);
    EXPECT_EQ(snooze, "7");
    // OK has written the file anew; the values from before must still be in it.
    const std::string ini = platform::ReadWholeFile(platform::WindowsDirectory() + SettingsFileName);
    EXPECT_NE(ini.find("Show Sec=True\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Snooze Minutes=7\n"), std::string::npos) << ini;
}

// The first activation shows an error box while it is still under way. A tick from the box's event
// loop must not start that activation again, or the same message would come up once more inside
// the first.
TEST_F(MainWindow, ABadSettingIsToldOnceThoughATickComesWhileItsBoxIsUp)
{
    writeIni("[Font]\nColor=abc\n");
    const auto main = std::make_unique<TMain>();
    // A box that runs the event loop, as the real one does: the tick comes.
    struct TickingBox : platform::ErrorBox {
        TMain* main = nullptr;
        std::vector<std::string> shown;
        void show(const std::string& message) override
        {
            shown.push_back(message);
            // Ends the nesting if the message does repeat: box and tick would otherwise call each
            // other without end. The third box returns at once, and the test fails on the list
            // instead of hanging.
            if (shown.size() < 3)
                main->Timer1Timer();
        }
    } box;
    box.main = main.get();
    platform::services().errors = &box;
    main->show();
    main->FormActivate();
    // Put back before box goes out of scope, so the services keep no pointer to it.
    platform::services().errors = &fakes.errors;
    EXPECT_EQ(box.shown, std::vector<std::string> {"'abc' is not a valid integer value"});
    // The bad value must not keep the activation from finishing.
    EXPECT_TRUE(Clock.FirstActivationDone);
}

TEST_F(MainWindow, ASizeBelowTheLeastIsRaisedToIt)
{
    writeIni("[Position]\nWidth=0\nHeight=0\n");
    const auto main = started();
    EXPECT_EQ(main->width(), 32);
    EXPECT_EQ(main->height(), 16);
    // Closing writes the size the window really has, so the file is put right as well.
    main->close();
    const std::string ini = platform::ReadWholeFile(platform::WindowsDirectory() + SettingsFileName);
    EXPECT_NE(ini.find("Width=32\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Height=16\n"), std::string::npos) << ini;
}
