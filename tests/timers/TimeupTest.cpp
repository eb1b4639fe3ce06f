#include "timers/ui/Timeup.h"

#include "clock/ProcessState.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/SpeedButton.h"
#include "support/Accessible.h"
#include "support/Fakes.h"
#include "support/ProcessState.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

using platform::SpeedButton;

namespace {

class CountUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        ProgramFolder = testing_support::NewFolder("count-up");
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
    std::string rateFile() const { return ProgramFolder + "Timeup.Rec"; }
    QStringList listed() const
    {
        QStringList items;
        const auto& box = control<platform::ComboBox>("MoneyBox");
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }

    testing_support::FakeServices fakes;
    QPointer<TTimerUp> window;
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
    ProgramFolder = testing_support::NewFolder("count-up-gone") + "missing/";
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
