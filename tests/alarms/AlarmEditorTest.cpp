// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor as the user drives it, offscreen, with the fake clock at
// Wednesday 15 November 1995, 10:30:20.
#include "AlarmTesting.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmListLine.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/ui/Alarmst.h"
#include "clock/ClockState.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/SpinButton.h"
#include "platform/help/HelpBrowser.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using alarm_testing::Daily;
using alarm_testing::TimeOfDay;

// Takes the list updates that InsertEditAlarm makes and drops them, so the table can be filled
// while no dialog, and so no list box, exists.
struct Ignored : AlarmList {
    void RemoveLine(int) override { }
    void InsertLine(int, const std::string&) override { }
};

// What a message box asked.
struct Asked {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Drives one dialog over the process-wide Alarms and Clock. A test fills the table with store,
// calls open, and then types and clicks. A box that a click will open must be prepared first with
// answer or choose, because the click does not return while a modal window is running.
class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Alarms and Clock outlive a single test, so each test starts by resetting them. The
        // settings below come after it, so they apply on top of whatever the reset leaves.
        testing_support::ResetProcessState();
        // The folder name ends in a separator: the tests append the alarm file's name to it
        // directly. A folder per test keeps one test's alarm file out of the next.
        Clock.ProgramFolder = testing_support::NewFolder("editor");
        platform::FormatConventions().ShortDateFormat = "mm/dd/yy";
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
    }
    // The pointer is null when the dialog has already been destroyed, by closing or by the test
    // itself, and deleting null does nothing.
    void TearDown() override { delete dialog; }

    void store(const std::vector<TAlarmRecord>& records)
    {
        Ignored none;
        for (const TAlarmRecord& r : records) {
            // InsertEditAlarm takes its record from the shared EditAlarm, not from an argument, so
            // each record passes through there.
            Alarms.EditAlarm = r;
            InsertEditAlarm(none);
        }
        // Clears what the loop left behind. A CurrentAlarm of -1 means that the alarm being edited
        // has no slot in the table yet.
        Alarms.EditAlarm = TAlarmRecord {};
        Alarms.CurrentAlarm = -1;
    }

    void open()
    {
        dialog = new TAlarmSet;
        dialog->show();
        dialog->activateWindow();
        // Typing and the focus checks need an active window. A failed assertion here returns from
        // open only, not from the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.data()));
    }

    template <class T = QWidget>
    T* find(const char* name) const
    {
        // A wrong name fails the test and prints the name, but null is still returned and callers
        // use it unchecked, so pass only names and types the dialog has.
        T* widget = dialog->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string text(const char* name) const
    {
        // Captions and input boxes are read through the same call: a name that belongs to no label
        // falls through to the line edits.
        if (auto* label = dialog->findChild<QLabel*>(name))
            return label->text().toStdString();
        return find<QLineEdit>(name)->text().toStdString();
    }
    std::string time(const char* hour, const char* minute, const char* ap) const
    {
        return text(hour) + ":" + text(minute) + " " + text(ap);
    }
    // The result is month/day/year joined by slashes whatever order and separator the dialog
    // shows, so it is the content of the boxes, not their layout.
    std::string date() const { return text("AMonth") + "/" + text("ADay") + "/" + text("AYear"); }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> shown;
        auto* list = find<QListWidget>("AlarmListBox");
        for (int i = 0; i < list->count(); ++i)
            shown.push_back(list->item(i)->text().toStdString());
        return shown;
    }
    // The lines the list should hold. Slots count from 1 and rows from 0, so slot 2 belongs to row
    // 1; comparing this with lines() checks that list and table are in step.
    static std::vector<std::string> linesOfTable()
    {
        std::vector<std::string> table;
        for (int slot = 1; slot <= Alarms.AlarmTable.Count(); ++slot)
            table.push_back(AlarmListLine(Alarms.AlarmTable[slot]));
        return table;
    }
    // The zero-based row, or -1 when nothing is selected. For a stored alarm the tests expect it
    // to be CurrentAlarm - 1.
    int selectedLine() const
    {
        auto* list = find<QListWidget>("AlarmListBox");
        const auto selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.front());
    }

    // The user sets a box's text the way typing does: into the focused box.
    void type(const char* name, const QString& typed)
    {
        auto* box = find<QLineEdit>(name);
        box->setFocus();
        // With everything selected, the first key replaces the old text instead of adding to it.
        box->selectAll();
        QTest::keyClicks(box, typed);
    }
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void clickLine(int row)
    {
        auto* list = find<QListWidget>("AlarmListBox");
        // Item rectangles are in the viewport's coordinates, and the viewport is what receives the
        // mouse, so the click goes there and not to the list widget itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Runs act on the next modal window once it is open. Whatever is still
    // modal 5 s later is closed, so a failing test cannot hang.
    void whenModal(std::function<void(QWidget&)> act)
    {
        // Owned by the dialog, so an unused poll ends with it. Polling is needed because the click
        // that opens the modal window blocks inside it, and only timers and events still run.
        auto* poll = new QTimer(dialog);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                // The timer is stopped before act runs, since act may process events or let
                // another window open, and must not be called twice. Deletion is deferred because
                // this lambda, with its copy of act, lives in the connection to the timer.
                poll->deleteLater();
                poll->stop();
                act(*modal);
            }
        });
        poll->start(10);
        // The dialog is the context, so nothing fires once it is destroyed. The loop handles
        // stacked windows: rejecting one makes the one below it the active modal window.
        QTimer::singleShot(5000, dialog, [] {
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
    }
    // Answers the next message box with button and records what it asked.
    void answer(QMessageBox::StandardButton button)
    {
        whenModal([this, button](QWidget& modal) {
            // The cast to a reference throws if the window is not a message box, so a wrong kind
            // of window cannot pass as an answer.
            auto& box = dynamic_cast<QMessageBox&>(modal);
            // Recorded before the click, because the click closes the box and its text may be gone
            // afterwards. The button must be one the box offers, or button() returns null.
            asked.push_back({box.text(), box.windowTitle(), box.icon()});
            box.button(button)->click();
        });
    }
    // Picks a file of folder in the next file dialog, its name typed as a
    // user would, and records the dialog's list of file types.
    void choose(const std::string& folder, const std::string& file)
    {
        // Done before the dialog opens, so that the bare file name typed below can be found in
        // this folder. The working directory stays changed afterwards.
        QDir::setCurrent(QString::fromStdString(folder));
        whenModal([this, file](QWidget& modal) {
            auto& files = dynamic_cast<QFileDialog&>(modal);
            fileTypes = files.nameFilters();
            // This is the name box inside Qt's own file dialog. A native dialog has no such child,
            // so choose works with the Qt one only.
            auto* name = files.findChild<QLineEdit*>("fileNameEdit");
            name->clear();
            // Typed, but key clicks carry no characters beyond ASCII.
            name->insert(QString::fromStdString(file));
            // QFileDialog makes accept protected, so it is called by name through the meta-object,
            // which still reaches the override.
            QMetaObject::invokeMethod(&files, "accept");
        });
    }

    testing_support::FakeServices fakes;
    // Becomes null by itself when the dialog is destroyed, which is how tests see that a close has
    // finished.
    QPointer<TAlarmSet> dialog;
    QStringList fileTypes;
    // Grows through the whole test and is not cleared between questions, so the second box
    // answered is asked[1].
    std::vector<Asked> asked;
};

TEST_F(Editor, WithNoAlarmsItShowsANewOnceAlarmAtNoonToday)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), "Alarm Setup");
    EXPECT_EQ(dialog->size(), QSize(519, 354));
    EXPECT_EQ(Alarms.CurrentAlarm, -1);
    // Filling the controls on opening must not count as an edit, or closing an untouched dialog
    // would ask about saving.
    EXPECT_FALSE(Alarms.AlarmChanged);
    EXPECT_TRUE(find<QRadioButton>("OnceBtn")->isChecked());
    EXPECT_EQ(date(), "11/15/95");
    EXPECT_EQ(text("ADayName"), "Wednesday");
    EXPECT_EQ(time("STimeHour", "STimeMin", "STimeAP"), "12:00 PM");
    // The stop minute box is spelled CtimeMin, unlike CTimeHour and CTimeAP. Lookup by object name
    // is case-sensitive, so the spelling must stay in step with the dialog.
    EXPECT_EQ(time("CTimeHour", "CtimeMin", "CTimeAP"), "12:00 PM");
    EXPECT_TRUE(find<QCheckBox>("Active")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("CTimeActive")->isChecked());
    // The stop time is shown but locked while its check box is off, just as the recurring day is
    // locked while Once is chosen. Both already hold usable defaults.
    EXPECT_FALSE(find<QWidget>("CTimeHour")->isEnabled());
    EXPECT_FALSE(find<QWidget>("RecursDay")->isEnabled());
    EXPECT_EQ(find<QComboBox>("RecursDay")->currentText(), "Wednesday");
    EXPECT_EQ(find<QComboBox>("EveryInterval")->currentText(), "hours");
    EXPECT_EQ(selectedLine(), -1);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("AlarmText"));

    // Delete does nothing and asks nothing.
    click("Button4");
    // No answer was prepared, so a message box opened by that click would have kept it from
    // returning.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Alarms.CurrentAlarm, -1);
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(Editor, WithAlarmsItSelectsTheFirstLineAndShowsSlotOne)
{
    TAlarmRecord once = Daily(8, 30, "Dentist");
    once.Kind = KindOnce;
    once.AlarmDate = platform::EncodeDate(1995, 12, 1);
    once.AlarmWav = "/home/me/sounds/bell.oga";
    // Five minutes past midnight covers the 12-hour dial's special case: hour 0 is shown as 12
    // with AM.
    once.CTime = TimeOfDay(0, 5);
    // A date plus a time of day gives the moment of the next run, here 1 December 1995 at 8:30. It
    // is set by hand because the test checks it in NextLbl.
    once.NextAt = once.AlarmDate + once.STime;
    store({once, Daily(7, 0, "Wake up")});
    open();
    EXPECT_EQ(lines(), linesOfTable());
    EXPECT_EQ(selectedLine(), 0);
    EXPECT_EQ(Alarms.CurrentAlarm, 1);
    EXPECT_FALSE(Alarms.AlarmChanged);
    EXPECT_EQ(text("AlarmText"), "Dentist");
    EXPECT_EQ(text("AlarmWav"), "bell.oga");
    // The label shows the bare file name only, so the full path has to survive in EditAlarm for a
    // later save.
    EXPECT_EQ(Alarms.EditAlarm.AlarmWav.str(), "/home/me/sounds/bell.oga");
    EXPECT_EQ(time("STimeHour", "STimeMin", "STimeAP"), "08:30 AM");
    EXPECT_EQ(time("CTimeHour", "CtimeMin", "CTimeAP"), "12:05 AM");
    // The day box shows a loaded 1 without a leading zero, while NextLbl follows mm/dd/yy and
    // gives 12/01/95.
    EXPECT_EQ(date(), "12/1/95");
    EXPECT_EQ(text("ADayName"), "Friday");
    EXPECT_EQ(text("NextLbl"), "12/01/95 8:30 AM");
    // The columns line up in a fixed-pitch font.
    EXPECT_TRUE(QFontInfo(find<QListWidget>("AlarmListBox")->font()).fixedPitch());
}

TEST_F(Editor, SavingFromTheKeyboardLeavesNothingToSave)
{
    store({Daily(6, 0, "first")});
    open();
    type("AlarmText", "Call Anna");
    type("STimeHour", "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    // The accelerator's click comes a moment after the key, so the test waits for the save instead
    // of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Alarms.AlarmChanged; }, 2000));
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), "Call Anna");
    // Gives late events, such as those from leaving the hour box, time to arrive; none of them may
    // mark the saved alarm as changed again.
    QTest::qWait(300);
    EXPECT_FALSE(Alarms.AlarmChanged);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("AlarmText"));
}

TEST_F(Editor, SavingMovesTheAlarmToItsPlaceAndSelectsIt)
{
    store({Daily(6, 0, "first"), Daily(7, 0, "second"), Daily(8, 0, "third")});
    open();
    // Moves the first alarm from 6:00 to 9:00, past those at 7:00 and 8:00, so it goes from slot 1
    // to slot 3, which is row 2.
    type("STimeHour", "9");
    click("SaveAlarmBtn");
    EXPECT_EQ(lines(), linesOfTable());
    EXPECT_EQ(Alarms.AlarmTable[3].AlarmText.str(), "first");
    EXPECT_EQ(Alarms.CurrentAlarm, 3);
    EXPECT_EQ(selectedLine(), 2);
    EXPECT_FALSE(Alarms.AlarmChanged);
    // The clock stands at 10:30:20, so today's 9:00 has passed and the next run falls on the 16th.
    EXPECT_EQ(text("NextLbl"), "11/16/95 9:00 AM");
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("AlarmText"));
}

TEST_F(Editor, SavingANewAlarmWithoutASoundFileStoresNone)
{
    open();
    type("AlarmText", "Lunch");
    click("DailyBtn");
    click("SaveAlarmBtn");
    ASSERT_EQ(Alarms.AlarmTable.Count(), 1);
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), "Lunch");
    // An empty sound is stored as the word NONE, and after the save the label shows that word too.
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmWav.str(), "NONE");
    EXPECT_EQ(Alarms.AlarmTable[1].Kind, KindDaily);
    // Noon is still ahead at 10:30:20, so a daily alarm first runs today.
    EXPECT_EQ(Alarms.AlarmTable[1].NextAt, platform::EncodeDate(1995, 11, 15) + TimeOfDay(12, 0));
    EXPECT_EQ(text("AlarmWav"), "NONE");
    EXPECT_EQ(lines(), linesOfTable());
    EXPECT_EQ(selectedLine(), 0);
}

TEST_F(Editor, SaveDeleteAndOkWriteTheAlarmFileAndAFailedWriteIsRetried)
{
    namespace fs = std::filesystem;
    const std::string file = Clock.ProgramFolder + AlarmFileName;
    // The text of the alarm in slot 1 of the file, "" for an empty slot.
    const auto firstInFile = [&] {
        const std::string bytes = platform::ReadWholeFile(file);
        // The file holds all 50 slots whether used or not, so its size is the same however many
        // alarms there are.
        EXPECT_EQ(bytes.size(), 50u * AlarmRecordSize);
        // A record opens with a length byte and up to 100 bytes of text, hence the 101. For
        // "Lunch" the byte is 5 and bytes 1 to 5 are returned; a length of 0 gives "". The cast
        // keeps lengths above 127 from turning negative.
        return bytes.size() < 101 ? std::string("?") : bytes.substr(1, static_cast<unsigned char>(bytes[0]));
    };
    open();
    type("AlarmText", "Lunch");
    click("SaveAlarmBtn");
    EXPECT_EQ(firstInFile(), "Lunch");
    answer(QMessageBox::Yes);
    click("Button4");
    EXPECT_EQ(firstInFile(), "");

    // A folder where the file should be: the write fails once, the table keeps the alarm.
    fs::remove(file);
    // A directory in the file's place makes the write fail whatever rights the test runs with,
    // which a read-only file would not do for an administrator.
    fs::create_directory(file);
    type("AlarmText", "Tea");
    click("SaveAlarmBtn");
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_TRUE(fakes.errors.messages[0].starts_with("Alarms not saved: ")) << fakes.errors.messages[0];
    ASSERT_EQ(Alarms.AlarmTable.Count(), 1);
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), "Tea");

    // With the obstacle gone, closing with OK has to write the alarm that the failed save left
    // only in the table.
    fs::remove(file);
    click("BitBtn1");
    (void)QTest::qWaitFor([&] { return dialog.isNull(); });
    EXPECT_EQ(firstInFile(), "Tea");
    EXPECT_EQ(fakes.errors.messages.size(), 1u);
}

TEST_F(Editor, NewWithChangesAsksAndCancelKeepsEverything)
{
    store({Daily(6, 0, "first"), Daily(7, 0, "second")});
    open();
    type("AlarmText", "changed");
    // Prepared before the click, since New opens its question from inside the click.
    answer(QMessageBox::Cancel);
    click("Button5");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Alarm has changed.  Save Changes?");
    EXPECT_EQ(asked[0].title, "Warning!");
    EXPECT_EQ(asked[0].icon, QMessageBox::Warning);
    EXPECT_EQ(text("AlarmText"), "changed");
    EXPECT_EQ(selectedLine(), 0);
    EXPECT_EQ(Alarms.CurrentAlarm, 1);

    answer(QMessageBox::No);
    click("Button5");
    EXPECT_EQ(Alarms.CurrentAlarm, -1);
    EXPECT_EQ(text("AlarmText"), "");
    EXPECT_EQ(selectedLine(), -1);
    // No discards the edit: the stored alarm still has its old text.
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), "first");
    EXPECT_EQ(lines(), linesOfTable());

    type("AlarmText", "third");
    answer(QMessageBox::Yes);
    click("Button5");
    EXPECT_EQ(Alarms.AlarmTable.Count(), 3);
    EXPECT_EQ(lines(), linesOfTable());
    // Yes stores the new alarm and then still carries out New, so the editor ends on another blank
    // alarm and not on the one just saved.
    EXPECT_EQ(Alarms.CurrentAlarm, -1);
    EXPECT_EQ(selectedLine(), -1);
    EXPECT_FALSE(Alarms.AlarmChanged);
}

TEST_F(Editor, DeletingShowsTheAlarmThatTookItsPlaceOrTheOneAbove)
{
    store({Daily(6, 0, "first"), Daily(7, 0, "second"), Daily(8, 0, "third")});
    open();
    clickLine(1);
    EXPECT_EQ(Alarms.CurrentAlarm, 2);
    answer(QMessageBox::No);
    click("Button4");
    EXPECT_EQ(Alarms.AlarmTable.Count(), 3);

    answer(QMessageBox::Yes);
    click("Button4");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].text, "Are you sure you want to delete this alarm?");
    EXPECT_EQ(asked[1].title, "Warning!");
    EXPECT_EQ(asked[1].icon, QMessageBox::Warning);
    EXPECT_EQ(lines(), linesOfTable());
    // With slot 2 deleted, the third alarm moves up into it, so the slot number and the selected
    // row stay the same while the text changes.
    EXPECT_EQ(text("AlarmText"), "third");
    EXPECT_EQ(Alarms.CurrentAlarm, 2);
    EXPECT_EQ(selectedLine(), 1);

    // Now the last slot is deleted and nothing moves up into it, so the editor falls back to slot
    // 1.
    answer(QMessageBox::Yes);
    click("Button4");
    EXPECT_EQ(text("AlarmText"), "first");
    EXPECT_EQ(Alarms.CurrentAlarm, 1);
    EXPECT_EQ(selectedLine(), 0);

    answer(QMessageBox::Yes);
    click("Button4");
    EXPECT_EQ(Alarms.AlarmTable.Count(), 0);
    // Deleting the only alarm leaves the same state as opening with an empty table: a blank new
    // alarm and no selection.
    EXPECT_EQ(Alarms.CurrentAlarm, -1);
    EXPECT_EQ(text("AlarmText"), "");
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(Alarms.AlarmChanged);
}

TEST_F(Editor, ClickingALineDropsUnsavedChangesWithoutAsking)
{
    store({Daily(6, 0, "first"), Daily(7, 0, "second")});
    open();
    type("AlarmText", "changed");
    clickLine(1);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(text("AlarmText"), "second");
    EXPECT_EQ(Alarms.CurrentAlarm, 2);
    EXPECT_FALSE(Alarms.AlarmChanged);
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), "first");
}

TEST_F(Editor, ALineLoadsWholeWhateverTheDayBoxHolds)
{
    // 29 February exists in 1996 but not in 1995, the year shown before, so the boxes can hold an
    // impossible date while they are being filled.
    TAlarmRecord once = alarm_testing::Once(platform::EncodeDate(1996, 2, 29), 9, 0, "leap day");
    store({alarm_testing::Once(platform::EncodeDate(1995, 11, 20), 6, 0, "first"), once});
    open();
    type("ADay", "x");
    ASSERT_EQ(text("ADay"), "x");
    // The month's change checks the date with the day shown before: the load
    // must not stop there.
    clickLine(1);
    EXPECT_EQ(text("AlarmText"), "leap day");
    EXPECT_EQ(date(), "02/29/96");
    EXPECT_EQ(text("ADayName"), "Thursday");
    EXPECT_TRUE(find<QRadioButton>("OnceBtn")->isChecked());
    EXPECT_EQ(Alarms.CurrentAlarm, 2);
}

TEST_F(Editor, WeekdayAndWeekendRecurOnlyEveryWeek)
{
    open();
    click("RecursBtn");
    auto* which = find<QComboBox>("RecursWhich");
    auto* day = find<QComboBox>("RecursDay");
    EXPECT_TRUE(which->isEnabled());
    // Any choice other than "every" will do here; it shows that picking Weekend changes it back.
    which->setCurrentIndex(5);
    day->setFocus();
    // The End key is used because Qt emits a combo box's activated signal for a user's choice
    // only, not for setCurrentIndex.
    QTest::keyClick(day, Qt::Key_End); // "Weekend", the user's pick
    EXPECT_EQ(day->currentText(), "Weekend");
    EXPECT_EQ(which->currentText(), "every");
    EXPECT_FALSE(which->isEnabled());
    EXPECT_EQ(which->palette().color(QPalette::Text), QColor(128, 128, 128));
    QTest::keyClick(day, Qt::Key_Home);
    EXPECT_TRUE(which->isEnabled());
    EXPECT_EQ(which->palette().color(QPalette::Text), QColor(0, 0, 0));
}

TEST_F(Editor, ChoosingHoursBringsTheCountDownToTwentyThree)
{
    open();
    click("EveryBtn");
    auto* interval = find<QComboBox>("EveryInterval");
    interval->setFocus();
    // Minutes are chosen first, so that 45 is an acceptable count when it is typed.
    QTest::keyClick(interval, Qt::Key_Home); // minutes
    type("EveryMin", "45");
    interval->setFocus();
    QTest::keyClick(interval, Qt::Key_End); // hours
    EXPECT_EQ(text("EveryMin"), "23");
}

TEST_F(Editor, ANewAlarmShownWithHoursIsStoredWithinTwentyThreeHours)
{
    TAlarmRecord every = Daily(8, 0, "minutes");
    every.Kind = KindEvery;
    every.EveryMin = 45;
    // An interval of 1 stands for minutes and 2 for hours, as the check on the saved alarm shows.
    every.EveryInterval = 1;
    store({every});
    open();
    answer(QMessageBox::No);
    click("Button5"); // shows "hours" and keeps the count of 45
    click("EveryBtn");
    click("SaveAlarmBtn");
    ASSERT_EQ(Alarms.AlarmTable.Count(), 2);
    EXPECT_EQ(Alarms.AlarmTable[2].EveryInterval, 2);
    // The count of 45 left from the minutes alarm is too large for hours, so the save brings it
    // down to 23.
    EXPECT_EQ(Alarms.AlarmTable[2].EveryMin, 23);
}

TEST_F(Editor, ABadTextShowsItsErrorAndKeepsTheStoredAlarmAndItsLine)
{
    store({Daily(6, 0, "first"), Daily(7, 0, "second")});
    open();
    clickLine(1);
    // Typed and saved by the accelerator before the box is left.
    type("STimeMin", "4x");
    // Drops anything the typing itself reported, so the count below covers the save alone.
    fakes.errors.messages.clear();
    QTest::keyClick(dialog->windowHandle(), Qt::Key_S, Qt::AltModifier);
    // A button pressed by its accelerator clicks a moment later.
    (void)QTest::qWaitFor([&] { return !fakes.errors.messages.empty(); });
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    // The message quotes the boxes as they stand, 07 and 4x and AM joined, so the bad minute was
    // neither corrected nor guessed.
    EXPECT_EQ(fakes.errors.messages[0], "'07:4x AM' is not a valid time");
    EXPECT_EQ(Alarms.AlarmTable.Count(), 2);
    EXPECT_EQ(Alarms.AlarmTable[2].AlarmText.str(), "second");
    EXPECT_EQ(lines(), linesOfTable());
    EXPECT_EQ(Alarms.CurrentAlarm, 2);
    EXPECT_EQ(selectedLine(), 1);
}

TEST_F(Editor, TextsInAnyScriptGoThroughTheFileAsUtf8AndWesternOnesAsWindows1252)
{
    struct Case {
        const char* text;
        std::string stored; // the field's bytes in the alarm file
    };
    // The last case fits Windows-1252 and is stored in 7 bytes, one per character, where UTF-8
    // would take 10. Its literal is split after \x80 because a hex escape takes in every hex digit
    // that follows, and the 5 would become part of it.
    const Case cases[] = {
        {"\u0411\u0443\u0434\u0438\u043b\u044c\u043d\u0438\u043a",
            "\u0411\u0443\u0434\u0438\u043b\u044c\u043d\u0438\u043a"},
        {"\u76ee\u899a\u307e\u3057 7\u6642", "\u76ee\u899a\u307e\u3057 7\u6642"},
        {"Tea \u2615\U0001F375 now", "Tea \u2615\U0001F375 now"},
        {"Caf\u00e9 \u20ac5",
            "Caf\xe9 \x80"
            "5"},
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not once per case, so each case resets the state and takes its
        // own folder here.
        testing_support::ResetProcessState();
        Clock.ProgramFolder = testing_support::NewFolder("editor-scripts");
        store({Daily(6, 0, "first")});
        open();
        clickLine(0);
        // Pasted: key clicks carry no characters beyond ASCII.
        auto* text = find<QLineEdit>("AlarmText");
        text->selectAll();
        text->insert(QString::fromUtf8(c.text));
        click("SaveAlarmBtn");
        EXPECT_TRUE(fakes.errors.messages.empty()) << c.text;
        ASSERT_TRUE(SaveAlarms());
        const std::string file = platform::ReadWholeFile(Clock.ProgramFolder + AlarmFileName);
        ASSERT_GE(file.size(), AlarmRecordSize);
        EXPECT_EQ(file.substr(1, static_cast<unsigned char>(file[0])), c.stored) << c.text;
        // Emptied first, so that what is compared below can only have come from the file.
        Alarms.AlarmTable = TAlarmTable {};
        LoadAlarms();
        EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), c.text);
        EXPECT_EQ(lines(), linesOfTable());
        // The next case opens its own dialog. The pointer turns null here, so TearDown has nothing
        // left to delete after the last case.
        delete dialog;
    }
}

TEST_F(Editor, ATextOverTheFieldsBytesIsRefusedSayingByHowMuch)
{
    store({Daily(6, 0, "first")});
    open();
    clickLine(0);
    // Sixty Cyrillic letters: sixty characters, 120 bytes.
    std::string cyrillic;
    for (int i = 0; i < 60; ++i)
        cyrillic += "\u0436";
    auto* text = find<QLineEdit>("AlarmText");
    text->selectAll();
    text->insert(QString::fromStdString(cyrillic));
    click("SaveAlarmBtn");
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0],
        "The alarm text is too long: it takes 120 bytes and an alarm keeps at most 100 (a letter outside the "
        "Western European alphabets takes two to four). Shorten it by 20 bytes.");
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), "first");
    // A refused save leaves the edit pending, so the user can shorten the text and save again.
    EXPECT_TRUE(Alarms.AlarmChanged);

    text->selectAll();
    // The first 100 bytes are exactly 50 two-byte letters, so no letter is cut in half, and the
    // limit itself is still accepted.
    text->insert(QString::fromStdString(cyrillic.substr(0, 100)));
    click("SaveAlarmBtn");
    EXPECT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), cyrillic.substr(0, 100));
}

TEST_F(Editor, ANewAlarmIntoAFullTableIsRefusedAndTheControlsStay)
{
    std::vector<TAlarmRecord> fifty;
    // One alarm a minute from 0:00 to 0:49, already in time order, so "alarm 50" ends up in slot
    // 50.
    for (int i = 0; i < TAlarmTable::Slots; ++i)
        fifty.push_back(Daily(i / 60, i % 60, ("alarm " + std::to_string(i + 1)).c_str()));
    store(fifty);
    open();
    answer(QMessageBox::No);
    click("Button5");
    type("AlarmText", "one too many");
    click("SaveAlarmBtn");
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0], AlarmTableFullMessage);
    EXPECT_EQ(Alarms.AlarmTable.Count(), 50);
    EXPECT_EQ(Alarms.AlarmTable[50].AlarmText.str(), "alarm 50");
    EXPECT_EQ(lines(), linesOfTable());
    EXPECT_EQ(text("AlarmText"), "one too many");
    // A successful save would have turned the empty sound into NONE; the refused one leaves the
    // label alone.
    EXPECT_EQ(text("AlarmWav"), "");
    EXPECT_EQ(Alarms.CurrentAlarm, -1);
    EXPECT_TRUE(Alarms.AlarmChanged);
}

TEST_F(Editor, SavingAnAlarmOfAKindNoButtonStandsForIsRefusedAndKeepsItsLine)
{
    // As from a damaged or foreign file: shown first, it checks no kind button.
    TAlarmRecord foreign = Daily(6, 0, "foreign");
    foreign.Kind = 7;
    store({foreign});
    // A copy of the whole table, so the refused save can be checked against every slot and not
    // just the first.
    const TAlarmTable table = Alarms.AlarmTable;
    open();
    for (const char* kind : {"OnceBtn", "RecursBtn", "EveryBtn", "DailyBtn"})
        ASSERT_FALSE(find<QRadioButton>(kind)->isChecked()) << kind;
    click("SaveAlarmBtn");
    EXPECT_EQ(fakes.errors.messages, std::vector<std::string> {AlarmWithoutKindMessage});
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot)
        EXPECT_EQ(Alarms.AlarmTable[slot], table[slot]) << "slot " << slot;
    EXPECT_EQ(lines(), linesOfTable());
    EXPECT_EQ(Alarms.CurrentAlarm, 1);
    EXPECT_EQ(selectedLine(), 0);
    // With no button checked, the edited copy loses its 7 and becomes KindEmpty, while the stored
    // record keeps it.
    EXPECT_EQ(Alarms.EditAlarm.Kind, KindEmpty);
}

TEST_F(Editor, ClosingWithChangesAsksAndCancelKeepsItOpen)
{
    store({Daily(6, 0, "first")});
    open();
    type("AlarmText", "changed");
    answer(QMessageBox::Cancel);
    click("BitBtn1");
    // The close asks once it has been posted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Alarm has changed.  Save Changes?");
    // After Cancel the same dialog object must live on, since the typed text exists only in its
    // controls.
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(text("AlarmText"), "changed");

    answer(QMessageBox::Yes);
    click("BitBtn1");
    (void)QTest::qWaitFor([&] { return dialog.isNull(); });
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), "changed");
    EXPECT_FALSE(Alarms.AlarmChanged);
    EXPECT_TRUE(dialog.isNull()) << "the closed dialog is destroyed";
}

TEST_F(Editor, ComingBackFromAMessageBoxKeepsANewAlarmBeingTyped)
{
    open();
    type("AlarmText", "typing");
    answer(QMessageBox::Cancel);
    click("Button5");
    // Regaining the focus must not reload the controls: a new alarm has no slot to read back, so
    // its text would be lost.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isActiveWindow(); }));
    EXPECT_EQ(text("AlarmText"), "typing");
    EXPECT_TRUE(Alarms.AlarmChanged);
}

TEST_F(Editor, TheSpinButtonStepsTheBoxEnteredLast)
{
    open();
    type("STimeMin", "59");
    // Moves the focus away, so the spin button has to remember which box was entered last.
    find<QWidget>("AlarmText")->setFocus();
    auto* spin = find<platform::SpinButton>("STimeCtrl");
    // Three pixels from the top is the upper half, which steps up: 12:59 PM becomes 01:00 PM, with
    // the minute carrying into the hour.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 3));
    EXPECT_EQ(time("STimeHour", "STimeMin", "STimeAP"), "01:00 PM");
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("STimeMin"));

    type("ADay", "31");
    find<QWidget>("AlarmText")->setFocus();
    EXPECT_EQ(date(), "11/01/95") << "no 31 November: the day wraps to the 1st";
    auto* dateSpin = find<platform::SpinButton>("ADateCtrl");
    // Near the bottom edge it steps down. The day goes from 1 to 30 within November and does not
    // carry into October.
    QTest::mouseClick(dateSpin, Qt::LeftButton, {}, QPoint(dateSpin->width() / 2, dateSpin->height() - 3));
    EXPECT_EQ(date(), "11/30/95");
    EXPECT_EQ(text("ADayName"), "Thursday");
}

TEST_F(Editor, ArrowKeysInTheBoxesCarryAndTodayResetsTheDate)
{
    open();
    type("STimeHour", "11");
    // The typed 11 is 11 PM, as the editor opens at noon, so one step up reaches midnight and
    // AM/PM flips as well.
    QTest::keyClick(find<QWidget>("STimeHour"), Qt::Key_Up);
    EXPECT_EQ(time("STimeHour", "STimeMin", "STimeAP"), "12:00 AM");
    // 75 is not turned into an hour and fifteen minutes: the minute goes to 00 and the hour moves
    // on by one.
    type("STimeMin", "75");
    EXPECT_EQ(time("STimeHour", "STimeMin", "STimeAP"), "01:00 AM");
    type("STimeAP", "pm");
    // The lower-case entry is put into capitals by the time the box has been left.
    find<QWidget>("AlarmText")->setFocus();
    EXPECT_EQ(text("STimeAP"), "PM");

    type("AMonth", "2");
    EXPECT_EQ(date(), "02/15/95");
    type("ADay", "29");
    QTest::keyClick(find<QWidget>("ADay"), Qt::Key_Down);
    EXPECT_EQ(date(), "02/28/95") << "29 February 1995 does not exist";
    QTest::keyClick(find<QWidget>("AYear"), Qt::Key_Up);
    EXPECT_EQ(date(), "02/28/96");
    click("TodayBtn");
    EXPECT_EQ(date(), "11/15/95");
    EXPECT_EQ(text("ADayName"), "Wednesday");
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("AMonth"));
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(Editor, AScreenReaderFindsEveryControlByName)
{
    store({Daily(6, 0, "first"), Daily(7, 0, "second")});
    open();
    const std::pair<const char*, const char*> named[] = {
        {"STimeHour", "Start hour"},
        {"STimeMin", "Start minute"},
        {"STimeAP", "Start AM/PM"},
        {"CTimeHour", "Stop hour"},
        {"CtimeMin", "Stop minute"},
        {"CTimeAP", "Stop AM/PM"},
        {"AMonth", "Month"},
        {"ADay", "Day"},
        {"AYear", "Year"},
        {"AlarmListBox", "Alarms"},
        {"Active", "Active"},
        {"Button5", "New"},
        {"CTimeActive", "Stop"},
        {"SpeedButton1", "Choose Wave file"},
        {"AlarmText", "File Name / Message / Program Command"},
    };
    for (const auto& [name, accessible] : named)
        EXPECT_EQ(find<QWidget>(name)->accessibleName().toStdString(), accessible) << name;
    // Catches controls the table above does not list: whatever is visible and can take the focus
    // needs a name, whatever that name is.
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(control) && control->isVisibleTo(dialog)) {
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
    // The date group's hints are not shown; the others' are.
    const auto hintShown = [](QWidget* control) {
        // A help event is sent directly, so no hovering is needed. QToolTip::isVisible covers the
        // whole application, so a tip left from an earlier control would count for the next one.
        QHelpEvent asked(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &asked);
        return QToolTip::isVisible();
    };
    // The date boxes do carry a hint text, so the checks below show that its display is
    // suppressed, not that it is missing.
    EXPECT_EQ(find<QWidget>("ADay")->toolTip(), "Date to run alarm");
    for (const char* name : {"AMonth", "ADay", "AYear", "ADateCtrl", "TodayBtn"}) {
        EXPECT_FALSE(hintShown(find<QWidget>(name))) << name;
    }
    // Last: a tip shown stays visible a moment after it is hidden.
    EXPECT_TRUE(hintShown(find<QWidget>("STimeHour")));
    // The list's lines are its items; the labels read as their captions.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(find<QWidget>("AlarmListBox"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name).toStdString(), AlarmListLine(Alarms.AlarmTable[2]));
    for (const char* label : {"AlarmWav", "ADayName", "NextLbl"}) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(find<QWidget>(label));
        EXPECT_EQ(shown->text(QAccessible::Name).toStdString(), text(label)) << label;
    }
}

TEST_F(Editor, HelpAsksTheContextOfTheFocusedControlOrTheDialog)
{
    open();
    EXPECT_EQ(platform::HelpContextOf(find<QWidget>("STimeMin")), 31);
    EXPECT_EQ(platform::HelpContextOf(find<QWidget>("TodayBtn")), 32);
    EXPECT_EQ(platform::HelpContextOf(find<QWidget>("SaveAlarmBtn")), 39);
    EXPECT_EQ(platform::HelpContextOf(find<QWidget>("AlarmListBox")), 26);
    click("BitBtn3");
    (void)QTest::qWaitFor([&] { return !fakes.help.requests.empty(); });
    // The request comes some time after the click, and exactly one is expected.
    EXPECT_EQ(fakes.help.requests, std::vector<int> {26});
}

TEST_F(Editor, FileButtonsTakeTheFullPathOfTheFileChosen)
{
    const std::string folder = testing_support::NewFolder("editor-files");
    // Each temporary stream closes at the end of its statement, so both files exist before a
    // dialog looks for them.
    for (const char* name : {"bell.oga", "backup.sh"})
        std::ofstream(folder + name) << "x";
    open();
    choose(folder, "bell.oga");
    click("SpeedButton1");
    EXPECT_EQ(fileTypes, QStringList {"wave files (*.wav *.ogg *.oga *.flac)"});
    EXPECT_EQ(text("AlarmWav"), "bell.oga");
    EXPECT_EQ(Alarms.EditAlarm.AlarmWav.str(), folder + "bell.oga");
    EXPECT_TRUE(Alarms.AlarmChanged);

    choose(folder, "backup.sh");
    click("Button1");
    EXPECT_EQ(
        fileTypes, (QStringList {"Executibles (*)", "Batch files (*.sh)", "Wav Files (*.wav *.ogg *.oga *.flac)"}));
    // A program goes into the text box with its full path, whereas the sound label shows only the
    // name and keeps its path in EditAlarm.
    EXPECT_EQ(text("AlarmText"), folder + "backup.sh");
    EXPECT_EQ(dialog->focusWidget(), find<QWidget>("AlarmText"));

    click("SaveAlarmBtn");
    ASSERT_EQ(Alarms.AlarmTable.Count(), 1);
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmWav.str(), folder + "bell.oga");
    EXPECT_EQ(text("AlarmWav"), "bell.oga");
}

TEST_F(Editor, APathTooLongForTheRecordIsRefusedAndNothingChanges)
{
    const std::string deep = testing_support::NewFolder("editor-a-folder-with-a-long-name-" + std::string(60, 'x'));
    // The 8 is the length of "bell.oga", so the whole path is sure to exceed the 100 bytes a field
    // holds.
    ASSERT_GT(deep.size() + 8, 100u);
    std::ofstream(deep + "bell.oga") << "x";
    open();
    choose(deep, "bell.oga");
    click("SpeedButton1");
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_NE(fakes.errors.messages[0].find(" is too long: it takes "), std::string::npos);
    EXPECT_EQ(text("AlarmWav"), "");
    EXPECT_EQ(Alarms.EditAlarm.AlarmWav.str(), "");
    EXPECT_FALSE(Alarms.AlarmChanged);
}

TEST_F(Editor, ASoundInACyrillicFolderIsKeptAsTheFileSystemsBytes)
{
    const std::string folder = testing_support::NewFolder("\u041c\u0443\u0437\u044b\u043a\u0430");
    std::ofstream(folder + "\u0437\u0432\u043e\u043d.oga") << "x";
    open();
    choose(folder, "\u0437\u0432\u043e\u043d.oga");
    click("SpeedButton1");
    // The streamed message is evaluated only when the check fails, so indexing the first message
    // is never reached with an empty list.
    EXPECT_TRUE(fakes.errors.messages.empty()) << fakes.errors.messages[0];
    EXPECT_EQ(text("AlarmWav"), "\u0437\u0432\u043e\u043d.oga");
    type("AlarmText", "wake");
    click("SaveAlarmBtn");
    ASSERT_EQ(Alarms.AlarmTable.Count(), 1);
    const AlarmRecordBytes bytes = EncodeAlarmRecord(Alarms.AlarmTable[1]);
    const std::string path = folder + "\u0437\u0432\u043e\u043d.oga";
    // Bytes 0 to 100 hold the text with its length, so the sound's length byte is at 101 and its
    // path starts at 102.
    ASSERT_EQ(bytes[101], path.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[102]), path.size()), path);
    EXPECT_EQ(DecodeAlarmRecord(bytes).AlarmWav.str(), path);
}

TEST_F(Editor, ALocalesEditorHasItsDialAndItsDateOrder)
{
    struct Case {
        const char* locale;
        bool apBoxes;
        std::vector<const char*> order; // the date boxes from left to right
        const char* separator;
    };
    const Case cases[] = {
        {"en_US", true, {"AMonth", "ADay", "AYear"}, "/"},
        {"en_GB", false, {"ADay", "AMonth", "AYear"}, "/"},
        {"de_DE", false, {"ADay", "AMonth", "AYear"}, "."},
        {"fr_FR", false, {"ADay", "AMonth", "AYear"}, "/"},
        {"ja_JP", false, {"AYear", "AMonth", "ADay"}, "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        testing_support::ResetProcessState();
        Clock.ProgramFolder = testing_support::NewFolder("editor-locale");
        // Set after the reset and before open, so the dialog is built with this locale's dial and
        // date order.
        platform::UseFormats(platform::FormatsOfLocale(c.locale), platform::TimeFormatChoice::System);
        store({alarm_testing::Once(alarm_testing::Day(1995, 12, 24), 21, 5, "Eve")});
        open();
        EXPECT_EQ(find<QWidget>("STimeAP")->isVisible(), c.apBoxes);
        EXPECT_EQ(find<QWidget>("CTimeAP")->isVisible(), c.apBoxes);
        clickLine(0);
        EXPECT_EQ(text("STimeHour"), c.apBoxes ? "09" : "21");
        EXPECT_EQ(text("ASep1"), c.separator);
        int x = -1;
        for (const char* box : c.order) {
            // Each box must lie further right than the one before it, which proves the order
            // without fixing any position.
            EXPECT_GT(find<QWidget>(box)->x(), x) << box;
            x = find<QWidget>(box)->x();
        }
        // The boxes' rules and the save read the dial and the order shown.
        type("STimeHour", c.apBoxes ? "10" : "22");
        type("ADay", "26");
        click("SaveAlarmBtn");
        EXPECT_TRUE(fakes.errors.messages.empty()) << fakes.errors.messages[0];
        EXPECT_EQ(Alarms.AlarmTable[1].STime, platform::EncodeTime(22, 5, 0, 0));
        EXPECT_EQ(Alarms.AlarmTable[1].AlarmDate, alarm_testing::Day(1995, 12, 26));
        delete dialog;
    }
    // The formats are process-wide, so the last locale is cleared before the test ends.
    platform::FormatConventions() = platform::FormatSettings {};
}

} // namespace
