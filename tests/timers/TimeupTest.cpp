// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the count-up window as the user drives it: counting, pauses, money mode, the log.
#include "timers/ui/Timeup.h"

#include "clock/ClockState.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/SpeedButton.h"
#include "support/Accessible.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "support/TestTools.h"
#include "timers/CountUpLog.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <QAccessible>
#include <QApplication>

#include <functional>

#include <gtest/gtest.h>

using platform::SpeedButton;

namespace {

class CountUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        Clock.ProgramFolder = testing_support::NewFolder("count-up");
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
    }
    void TearDown() override { delete window.data(); }

    TTimerUp& open()
    {
        window = new TTimerUp;
        window->show();
        return *window;
    }
    template <class T>
    T& control(const char* name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    SpeedButton& button(const char* name) const { return control<SpeedButton>(name); }
    std::string shown() const { return control<platform::BevelPanel>("Elapsed").caption().toStdString(); }
    void click(const char* name) { QTest::mouseClick(&button(name), Qt::LeftButton); }
    void later(double seconds)
    {
        fakes.clock.advanceSeconds(seconds);
        platform::RunHandler([this] { window->Timer1Timer(); });
    }
    void typeRate(const QString& text) { control<platform::ComboBox>("MoneyBox").setEditText(text); }
    std::string rateFile() const { return Clock.ProgramFolder + "Timeup.Rec"; }
    QStringList listed() const
    {
        QStringList items;
        const auto& box = control<platform::ComboBox>("MoneyBox");
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }

    std::string logFile() const { return Clock.ProgramFolder + "Timeup.csv"; }
    std::vector<std::vector<std::string>> logged() const { return testing_support::ReadCsv(logFile()); }
    void describe(const QString& text) { control<platform::EditBox>("Edit1").setText(text); }
    // Gone once the deferred delete has run.
    bool closed()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }
    // Answers the next message box with button and keeps its text.
    void answer(QMessageBox::StandardButton button)
    {
        auto* poll = new QTimer(window);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                poll->stop();
                poll->deleteLater();
                asked << box->text();
                box->button(button)->click();
            }
        });
        poll->start(10);
    }
    // The window's menu as a right click or the Menu key opens it.
    QMenu* menuFrom(QWidget& target, QContextMenuEvent::Reason reason)
    {
        QContextMenuEvent event(reason, QPoint(5, 5), target.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&target, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu;
    }
    static QStringList Items(const QMenu& menu)
    {
        QStringList items;
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator())
                items << action->text();
        }
        return items;
    }

    testing_support::FakeServices fakes;
    QPointer<TTimerUp> window;
    QStringList asked;
};

} // namespace

TEST_F(CountUp, OpensAsTheLayoutHasIt)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Up");
    EXPECT_EQ(window->size(), QSize(186, 84));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_EQ(testing_support::AccessibleText(control<platform::BevelPanel>("Elapsed")), "00:00:00");
    EXPECT_EQ(control<platform::BevelPanel>("Elapsed").font().pixelSize(), 27);
    EXPECT_EQ(control<platform::ComboBox>("MoneyBox").currentText(), "00.00");
    EXPECT_EQ(listed(), QStringList {"00.00"});
    EXPECT_FALSE(platform::FileExists(rateFile()));
    EXPECT_FALSE(window->tickTimer().isActive());

    struct Button {
        const char* name;
        const char* hint;
        bool twoStates;
    } const buttons[] = {
        {"MoneyBtn", "Use dollar amount", true},
        {"RunPauseBtn", "Start timer", true},
        {"SpeedButton3", "Finished", false},
        {"SpeedButton4", "Help", false},
    };
    for (const Button& b : buttons) {
        SpeedButton& speed = button(b.name);
        EXPECT_EQ(speed.toolTip(), b.hint);
        EXPECT_EQ(speed.accessibleName(), b.hint);
        EXPECT_FALSE(speed.isChecked()) << b.name;
        EXPECT_FALSE(speed.icon().pixmap(20, QIcon::Normal, QIcon::Off).isNull()) << b.name;
        if (b.twoStates) {
            EXPECT_EQ(speed.groupIndex() > 0, true) << b.name;
            EXPECT_TRUE(speed.allowAllUp()) << b.name;
            EXPECT_NE(speed.icon().pixmap(20, QIcon::Normal, QIcon::On).toImage(),
                speed.icon().pixmap(20, QIcon::Normal, QIcon::Off).toImage())
                << b.name;
        }
    }
    EXPECT_EQ(control<platform::ComboBox>("MoneyBox").accessibleName(), "Dollar Amount Per Hour");
    EXPECT_EQ(control<platform::EditBox>("Edit1").accessibleName(), "Description");
    EXPECT_EQ(control<platform::ComboBox>("MoneyBox").property("helpContext").toInt(), 43);
    EXPECT_EQ(control<platform::EditBox>("Edit1").property("helpContext").toInt(), 44);
}

TEST_F(CountUp, AScreenReadersToggleRunsTheTimerAsAClickDoes)
{
    open();
    QAccessibleInterface* run = QAccessible::queryAccessibleInterface(&button("RunPauseBtn"));
    run->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(button("RunPauseBtn").isChecked());
    EXPECT_TRUE(window->tickTimer().isActive());
    EXPECT_EQ(run->text(QAccessible::Name), "Pause Timer");
    run->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(window->tickTimer().isActive());
    EXPECT_EQ(run->text(QAccessible::Name), "Start Timer");
}

TEST_F(CountUp, TabReachesTheButtonsAfterTheLayoutsOwnStopsAndThenTheDisplay)
{
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    control<platform::ComboBox>("MoneyBox").setFocus();
    std::vector<std::string> order;
    for (int i = 0; i < 8; ++i) {
        QWidget* focused = QApplication::focusWidget();
        // The rate box's focus is its edit.
        order.push_back(focused->parentWidget() == window ? focused->objectName().toStdString()
                                                          : focused->parentWidget()->objectName().toStdString());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(order,
        (std::vector<std::string> {
            "MoneyBox", "Edit1", "MoneyBtn", "RunPauseBtn", "SpeedButton3", "SpeedButton4", "Elapsed", "MoneyBox"}));
}

TEST_F(CountUp, CountsFromStartAndLeavesAPauseOut)
{
    open();
    fakes.clock.set(1995, 11, 15, 10, 30, 20, 640);
    click("RunPauseBtn");
    EXPECT_TRUE(button("RunPauseBtn").isChecked());
    EXPECT_EQ(button("RunPauseBtn").toolTip(), "Pause Timer");
    ASSERT_TRUE(window->tickTimer().isActive());
    // The first tick lands just after the first elapsed second, not the wall clock's.
    EXPECT_NEAR(window->tickTimer().remainingTime(), 1003, 3);

    later(1.003);
    later(1.0);
    later(1.0);
    EXPECT_EQ(shown(), "00:00:03");
    EXPECT_EQ(testing_support::AccessibleText(control<platform::BevelPanel>("Elapsed")), "00:00:03");

    click("RunPauseBtn");
    EXPECT_EQ(button("RunPauseBtn").toolTip(), "Start Timer");
    EXPECT_FALSE(window->tickTimer().isActive());
    fakes.clock.advanceSeconds(10);
    EXPECT_EQ(shown(), "00:00:03");
    click("RunPauseBtn");
    later(2.0);
    EXPECT_EQ(shown(), "00:00:05");
}

TEST_F(CountUp, RunsAndPausesAcrossMidnightCountTheRealTime)
{
    open();
    fakes.clock.set(1995, 11, 15, 23, 59, 50);
    click("RunPauseBtn");
    later(15.5);
    EXPECT_EQ(shown(), "00:00:15");
    click("RunPauseBtn"); // paused at 00:00:05.5 on the 16th
    fakes.clock.set(1995, 11, 16, 0, 1, 0);
    click("RunPauseBtn");
    later(1.0);
    EXPECT_EQ(shown(), "00:00:16");

    // A run of more than a day keeps its days.
    fakes.clock.set(1995, 11, 17, 0, 1, 0);
    later(0);
    EXPECT_EQ(shown(), "24:00:15");
}

TEST_F(CountUp, MoneyModeBeforeAnyRunShowsNothingOwed)
{
    open();
    click("MoneyBtn");
    EXPECT_EQ(shown(), "$0.00");
    EXPECT_FALSE(control<platform::ComboBox>("MoneyBox").isEnabled());
    EXPECT_EQ(button("MoneyBtn").toolTip(), "See Elapsed Time");
    // "00.00" is listed already: nothing added, no file.
    EXPECT_EQ(listed(), QStringList {"00.00"});
    EXPECT_FALSE(platform::FileExists(rateFile()));

    click("MoneyBtn");
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_TRUE(control<platform::ComboBox>("MoneyBox").isEnabled());
    EXPECT_EQ(button("MoneyBtn").toolTip(), "Use Dollar Amount");
}

TEST_F(CountUp, BillsTheRunAtTheRateAndRemembersTheRate)
{
    open();
    typeRate("20");
    click("MoneyBtn");
    EXPECT_EQ(listed(), (QStringList {"20", "00.00"}));
    EXPECT_EQ(platform::ReadWholeFile(rateFile()), "20\r\n00.00\r\n");
    EXPECT_EQ(control<platform::ComboBox>("MoneyBox").currentText(), "20");

    click("RunPauseBtn");
    later(90 * 60);
    EXPECT_EQ(shown(), "$30.00");
    click("RunPauseBtn");
    // Back to the time and again to money while paused: the last tick's figures.
    click("MoneyBtn");
    EXPECT_EQ(shown(), "01:30:00");
    click("MoneyBtn");
    EXPECT_EQ(shown(), "$30.00");

    // A new window lists the saved rates.
    delete window.data();
    open();
    EXPECT_EQ(listed(), (QStringList {"20", "00.00"}));
    EXPECT_EQ(control<platform::ComboBox>("MoneyBox").currentText(), "20");
}

TEST_F(CountUp, AnEleventhRateDropsTheOldest)
{
    platform::WriteFileAtomically(rateFile(), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
    open();
    typeRate("11");
    click("MoneyBtn");
    EXPECT_EQ(platform::ReadWholeFile(rateFile()), "11\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
    EXPECT_EQ(listed().size(), 10);
}

TEST_F(CountUp, ARateAlreadyListedIsNeitherMovedNorSaved)
{
    // Written by hand, with LF endings: a save would show as CR LF.
    platform::WriteFileAtomically(rateFile(), "5\n6\n");
    open();
    typeRate("6");
    click("MoneyBtn");
    EXPECT_EQ(listed(), (QStringList {"5", "6"}));
    EXPECT_EQ(platform::ReadWholeFile(rateFile()), "5\n6\n");
}

TEST_F(CountUp, BlankAndZeroRatesAddNothingAndTicksShowTheTime)
{
    for (const char* blank : {" ", "   ", ""}) {
        open();
        typeRate(blank);
        click("MoneyBtn");
        EXPECT_EQ(control<platform::ComboBox>("MoneyBox").currentText(), "0") << '"' << blank << '"';
        EXPECT_EQ(shown(), "$0.00");
        EXPECT_FALSE(platform::FileExists(rateFile()));
        click("RunPauseBtn");
        later(3.0);
        EXPECT_EQ(shown(), "00:00:03");
        delete window.data();
    }
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(CountUp, ARateThatIsNoNumberIsReportedOnTheClickAndEveryTick)
{
    open();
    typeRate("ten");
    click("MoneyBtn");
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0], "'ten' is not a valid floating point value");
    EXPECT_FALSE(control<platform::ComboBox>("MoneyBox").isEnabled());
    EXPECT_EQ(button("MoneyBtn").toolTip(), "See Elapsed Time");
    EXPECT_EQ(shown(), "00:00:00");

    click("RunPauseBtn");
    later(1.0);
    EXPECT_EQ(fakes.errors.messages.size(), 2u);
    EXPECT_TRUE(window->tickTimer().isActive()) << "a failed tick must not stop the timer";
    click("MoneyBtn");
    later(1.0);
    EXPECT_EQ(fakes.errors.messages.size(), 2u);
    EXPECT_EQ(shown(), "00:00:02");
}

// An error box as the program's: modal, with a loop of its own until answered.
class ModalErrorBox : public platform::ErrorBox {
public:
    void show(const std::string& message) override
    {
        messages.push_back(message);
        deepest = std::max(deepest, ++open);
        // A second box inside the first is the fault; stop there, not pile on.
        if (open > 1) {
            --open;
            return;
        }
        QEventLoop loop;
        QTimer::singleShot(1500, &loop, &QEventLoop::quit);
        loop.exec();
        --open;
    }
    std::vector<std::string> messages;
    int open = 0;
    int deepest = 0;
};

TEST_F(CountUp, ATickThatFailsEverySecondShowsOneErrorBoxAtATime)
{
    ModalErrorBox box;
    platform::services().errors = &box;
    open();
    click("MoneyBtn");
    click("RunPauseBtn");
    typeRate("ten");
    (void)QTest::qWaitFor([&] { return box.messages.size() >= 2; }, 6000);
    EXPECT_GE(box.messages.size(), 2u);
    EXPECT_EQ(box.deepest, 1) << "error boxes piled up";
    EXPECT_TRUE(window->tickTimer().isActive());
    platform::services().errors = &fakes.errors;
}

TEST_F(CountUp, ARateFileThatCannotBeWrittenIsReportedAndTheRateStaysListed)
{
    Clock.ProgramFolder = testing_support::NewFolder("count-up-gone") + "missing/";
    open();
    typeRate("25");
    click("MoneyBtn");
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0].rfind("Cannot create file " + rateFile(), 0), 0u) << fakes.errors.messages[0];
    EXPECT_EQ(listed(), (QStringList {"25", "00.00"}));
    EXPECT_EQ(shown(), "00:00:00");
}

TEST_F(CountUp, FinishedAndTheWindowsCloseBothDestroyIt)
{
    open();
    click("RunPauseBtn");
    click("SpeedButton3");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    open();
    click("RunPauseBtn");
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "a hidden window with a running timer was left behind";
    EXPECT_EQ(fakes.sound.beeps, 0);
}

TEST_F(CountUp, HelpOpensItsTopic)
{
    open();
    click("SpeedButton4");
    EXPECT_EQ(fakes.help.requests, std::vector<int> {42});
}

TEST_F(CountUp, FinishedLogsTheRealAndTheBilledTimeAndTheDisplayBillsTheRounded)
{
    Clock.Settings.Billing = {15, RoundMode::Up, 0};
    open();
    typeRate("20");
    describe("Smith, \"big\" job");
    click("MoneyBtn");
    click("RunPauseBtn");
    later(45 * 60 + 5);
    click("RunPauseBtn");
    fakes.clock.advanceSeconds(600); // a pause, left out
    click("RunPauseBtn");
    later(45 * 60);
    // 1:30:05 counted, 1:45 billed.
    EXPECT_EQ(shown(), "$35.00");
    click("MoneyBtn");
    EXPECT_EQ(shown(), "01:30:05");
    click("SpeedButton3");
    EXPECT_TRUE(closed());

    const auto rows = logged();
    ASSERT_EQ(rows.size(), 2u) << platform::ReadWholeFile(logFile());
    EXPECT_EQ(rows[0][0], "start");
    const std::vector<std::string> line = {"1995-11-15T10:30:20+00:00", "1995-11-15T12:10:25+00:00", "5405", "1.5014",
        "6300", "20", "35.00", "Smith, \"big\" job"};
    EXPECT_EQ(rows[1], line);
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(CountUp, AScreenReaderHearsWhatStartPauseAndFinishedDid)
{
    // The clock's window, which stays when the count-up goes.
    QWidget main;
    main.show();
    Clock.Settings.Billing = {15, RoundMode::Up, 0};
    open();
    typeRate("20");
    click("MoneyBtn");
    struct Step {
        const char* what;
        std::function<void()> act;
        QWidget* where;
        QString said;
    } const steps[] = {
        {"start", [&] { click("RunPauseBtn"); }, window, "Timer started"},
        {"pause",
            [&] {
                later(90);
                click("RunPauseBtn");
            },
            window, "Timer paused at 00:01:30"},
        {"start from the focused button, its new name after",
            [&] {
                QApplication::setActiveWindow(window);
                button("RunPauseBtn").setFocus();
                click("RunPauseBtn");
            },
            window, "Timer started. Pause Timer"},
        {"pause, an hour on",
            [&] {
                later(3600);
                click("RunPauseBtn");
            },
            window, "Timer paused at 01:01:30. Start Timer"},
        // 1:01:30 billed as 1:15 at $20 an hour.
        {"finished", [&] { click("SpeedButton3"); }, &main, "Timer finished: 01:01:30, $25.00, logged in Timeup.csv"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(testing_support::Announced(*step.where), step.said) << step.what;
    }
    EXPECT_TRUE(closed());
    EXPECT_EQ(logged().size(), 2u);

    // Under a second nothing is logged, and a listener is told so.
    open();
    click("RunPauseBtn");
    later(0.5);
    click("SpeedButton3");
    EXPECT_EQ(testing_support::Announced(main), "Timer finished: under a second, nothing logged");
}

TEST_F(CountUp, TheWindowsCloseLogsTooButNotARunUnderASecond)
{
    open();
    click("RunPauseBtn");
    later(0.9);
    click("SpeedButton3");
    EXPECT_TRUE(closed());
    EXPECT_FALSE(platform::FileExists(logFile()));

    open();
    describe("second");
    click("RunPauseBtn");
    later(3.2);
    window->close();
    EXPECT_TRUE(closed());
    const auto rows = logged();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][2], "3");
    EXPECT_EQ(rows[1][5], "0");
    EXPECT_EQ(rows[1][6], "0.00");
    EXPECT_EQ(rows[1][7], "second");
}

TEST_F(CountUp, ALogThatCannotBeWrittenKeepsTheWindowOpenWithOneBox)
{
    const std::string folder = testing_support::NewFolder("count-up-later");
    Clock.ProgramFolder = folder + "missing/";
    open();
    click("RunPauseBtn");
    later(5);
    click("SpeedButton3");
    EXPECT_FALSE(closed());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0],
        "Count-up not logged, its window stays open: Cannot create file " + logFile() + ": No such file or directory");
    window->close();
    EXPECT_FALSE(closed());
    EXPECT_EQ(fakes.errors.messages.size(), 2u);

    // Once the folder is there the same window logs and goes.
    ASSERT_TRUE(std::filesystem::create_directory(Clock.ProgramFolder));
    later(1);
    click("SpeedButton3");
    EXPECT_TRUE(closed());
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_EQ(logged()[1][2], "6");
}

TEST_F(CountUp, ARateThatIsNoNumberKeepsTheWindowOpenWithItsReason)
{
    open();
    click("RunPauseBtn");
    later(5);
    typeRate("ten");
    click("SpeedButton3");
    EXPECT_FALSE(closed());
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0],
        "Count-up not logged, its window stays open: 'ten' is not a valid floating point value");
    typeRate("10");
    click("SpeedButton3");
    EXPECT_TRUE(closed());
    EXPECT_EQ(logged().size(), 2u);
}

TEST_F(CountUp, TheClocksCloseLogsEveryOpenCountUpAndClosesThem)
{
    open();
    describe("first");
    click("RunPauseBtn");
    later(2);
    QPointer<TTimerUp> first = window;
    open();
    describe("second");
    click("RunPauseBtn");
    later(4);
    click("RunPauseBtn");

    TTimerUp::FinishAllAtClockClose();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(window.isNull());
    const auto rows = logged();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][7] + rows[2][7], rows[1][7] == "first" ? "firstsecond" : "secondfirst");
}

TEST_F(CountUp, AtTheClocksCloseAFailedLogIsReportedWithWhatWasCounted)
{
    Clock.ProgramFolder = testing_support::NewFolder("count-up-closing") + "missing/";
    open();
    describe("audit");
    click("RunPauseBtn");
    later(65);
    TTimerUp::FinishAllAtClockClose();
    EXPECT_TRUE(closed()) << "nothing may keep the clock from closing";
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0],
        "Count-up not logged: Cannot create file " + logFile()
            + ": No such file or directory\nIt counted 00:01:05 for \"audit\".");
}

TEST_F(CountUp, CtrlCCopiesTimeAmountRateAndDescriptionUnlessTextIsSelected)
{
    Clock.Settings.Billing = {6, RoundMode::Nearest, 0};
    open();
    typeRate("60");
    describe("Review");
    click("RunPauseBtn");
    later(7 * 60 + 1);
    auto& edit = control<platform::EditBox>("Edit1");
    edit.setFocus();
    edit.deselect();
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "00:07:01, $6.00 at $60.00/h, Review");

    // A selection in the box is copied as any edit box copies it.
    edit.setSelection(0, 3);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Rev");

    // From the menu, with no description.
    describe("");
    QMenu* menu = menuFrom(control<platform::BevelPanel>("Elapsed"), QContextMenuEvent::Mouse);
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    menu->close();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "00:07:01, $6.00 at $60.00/h");
}

TEST_F(CountUp, RightClickAndTheMenuKeyOpenTheWindowsMenu)
{
    open();
    QMenu* menu = menuFrom(control<platform::BevelPanel>("Elapsed"), QContextMenuEvent::Mouse);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, &window->contextMenu());
    EXPECT_EQ(Items(*menu), (QStringList {"&Copy", "&Open log", "&Reset..."}));
    menu->close();

    // The Menu key in a box is the window's menu, not the box's own.
    for (QWidget* box : {static_cast<QWidget*>(&control<platform::EditBox>("Edit1")),
             static_cast<QWidget*>(control<platform::ComboBox>("MoneyBox").lineEdit())}) {
        menu = menuFrom(*box, QContextMenuEvent::Keyboard);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu, &window->contextMenu());
        menu->close();
    }
}

TEST_F(CountUp, ResetAsksFirstThenClearsTheCountAndLogsNothing)
{
    open();
    click("RunPauseBtn");
    later(75);
    answer(QMessageBox::No);
    window->ResetClick();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Reset the count to 00:00:00? The 00:01:15 counted so far are not logged.");
    EXPECT_TRUE(window->tickTimer().isActive());
    later(1);
    EXPECT_EQ(shown(), "00:01:16");

    answer(QMessageBox::Yes);
    window->ResetClick();
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_FALSE(window->tickTimer().isActive());
    EXPECT_FALSE(button("RunPauseBtn").isChecked());
    click("SpeedButton3");
    EXPECT_TRUE(closed());
    EXPECT_FALSE(platform::FileExists(logFile()));

    // A reset count starts again from its next start.
    open();
    click("RunPauseBtn");
    later(10);
    answer(QMessageBox::Yes);
    window->ResetClick();
    fakes.clock.advanceSeconds(100);
    click("RunPauseBtn");
    later(2);
    EXPECT_EQ(shown(), "00:00:02");
    click("SpeedButton3");
    ASSERT_EQ(logged().size(), 2u);
    EXPECT_EQ(logged()[1][0], "1995-11-15T10:33:26+00:00");
    EXPECT_EQ(logged()[1][2], "2");
}

// Takes the file URLs the desktop would open.
class FileOpener : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(CountUp, OpenLogShowsTheFileOrSaysWhyNot)
{
    open();
    window->contextMenu().actions().at(1)->trigger();
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0],
        "Nothing is logged yet: " + logFile() + " is made when the first count-up is finished.");

    platform::WriteFileAtomically(logFile(), CountUpLogHeader);
    // No desktop to open it with (the offscreen platform has none).
    window->contextMenu().actions().at(1)->trigger();
    ASSERT_EQ(fakes.errors.messages.size(), 2u);
    EXPECT_EQ(fakes.errors.messages[1],
        "Cannot open " + logFile() + ": no program to show it was found. Open it in a spreadsheet or a text editor.");

    FileOpener opener;
    QDesktopServices::setUrlHandler("file", &opener, "open");
    window->contextMenu().actions().at(1)->trigger();
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(opener.opened, QList<QUrl> {QUrl::fromLocalFile(QString::fromStdString(logFile()))});
    EXPECT_EQ(fakes.errors.messages.size(), 2u);
}

#include "TimeupTest.moc"
