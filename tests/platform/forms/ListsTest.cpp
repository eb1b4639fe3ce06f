// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the combo box's and the list box's events, and of their entries' height.
#include "FormTest.h"

#include "platform/forms/ComboBox.h"
#include "platform/forms/ListBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {

using forms_test::FormTest;
using forms_test::Step;
using platform::ComboBox;
using platform::ListBox;
using Log = std::vector<std::string>;

// Checks that the combo box and the list box report what the user picks or types and stay silent
// when code sets the same thing. Each fixture logs the control's event with the entry current at
// that moment, and most tables go through Run, which compares the log after every step. The steps
// of one table share a control, so each starts from the entry the last one left. The remaining
// tests cover the row height of both lists.
class ComboBoxTest : public FormTest {
protected:
    ComboBoxTest()
    {
        combo->addItems({"every", "1st", "2nd", "3rd", "4th", "last"});
        combo->resize(98, 24);
        QObject::connect(combo, &ComboBox::changed, &window,
            [this] { log.push_back("change " + combo->currentText().toStdString()); });
    }

    ComboBox* combo = new ComboBox(&window);
};

TEST_F(ComboBoxTest, DropDownListChangesOnlyOnTheUsersPick)
{
    Show();
    combo->setFocus();
    // Code goes to "2nd" and then to "last" unheard. From there Up gives "4th" and Home gives
    // "every".
    Run({
        {"index from code", [&] { combo->setCurrentIndex(2); }, {}},
        {"text from code", [&] { combo->setCurrentText("last"); }, {}},
        {"Up key", [&] { QTest::keyClick(combo, Qt::Key_Up); }, {"change 4th"}},
        {"Home key", [&] { QTest::keyClick(combo, Qt::Key_Home); }, {"change every"}},
        {"pick from the list",
            [&] {
                combo->showPopup();
                QAbstractItemView* list = combo->view();
                // Only marks the row in the open list; the Return key after it makes the pick, and
                // one event is expected for both.
                list->setCurrentIndex(list->model()->index(1, 0));
                QTest::keyClick(list, Qt::Key_Return);
            },
            {"change 1st"}},
    });
}

TEST_F(ComboBoxTest, EditableChangesOnTheUsersPickOrTyping)
{
    combo->setEditable(true);
    Show();
    combo->setFocus();
    // Every typed character is a change of its own, so "7." gives two. Typing leaves index 1 in
    // place, so Down goes on to index 2, "2nd".
    Run({
        {"edit text from code", [&] { combo->setEditText("99.99"); }, {}},
        {"text from code", [&] { combo->setCurrentText("12.50"); }, {}},
        {"index from code", [&] { combo->setCurrentIndex(1); }, {}},
        {"typing",
            [&] {
                // With everything selected the first character replaces the old text, and no
                // emptied text is reported.
                combo->lineEdit()->selectAll();
                QTest::keyClicks(combo->lineEdit(), "7.");
            },
            {"change 7", "change 7."}},
        {"Down key", [&] { QTest::keyClick(combo, Qt::Key_Down); }, {"change 2nd"}},
        {"typing the start of an entry",
            [&] {
                // Emptying the edit from code adds no event, and "la" must not be completed to
                // "last".
                combo->lineEdit()->clear();
                QTest::keyClicks(combo->lineEdit(), "la");
            },
            {"change l", "change la"}},
        {"Return", [&] { QTest::keyClick(combo->lineEdit(), Qt::Key_Return); }, {}},
    });
    EXPECT_EQ(combo->currentText(), "la");
    // Return neither picks "last" nor adds "la" as a seventh entry, which an editable QComboBox
    // does by default.
    EXPECT_EQ(combo->count(), 6);
}

TEST_F(ComboBoxTest, MadeEditableAfterShowingStillReportsTyping)
{
    Show();
    // The line edit only comes into being here, after the window is shown, so its typing has to be
    // picked up at this point.
    combo->setEditable(true);
    combo->setFocus();
    combo->lineEdit()->clear();
    Events();
    QTest::keyClicks(combo->lineEdit(), "5");
    EXPECT_EQ(Events(), Log {"change 5"});
}

TEST_F(ComboBoxTest, ItemHeightSetsTheListsRows)
{
    combo->setItemHeight(16);
    EXPECT_EQ(combo->view()->sizeHintForRow(0), 16);
    // Set a second time and read from another row, so the height has to follow later changes and
    // hold beyond the first row.
    combo->setItemHeight(30);
    EXPECT_EQ(combo->view()->sizeHintForRow(3), 30);
}

class ListBoxTest : public FormTest {
protected:
    ListBoxTest()
    {
        list->addItems({"first", "second", "third", "fourth"});
        // Four rows of 15 take 60 of the 98 pixels, so every row is in view and ClickRow needs no
        // scrolling.
        list->setGeometry(0, 0, 200, 98);
        list->setItemHeight(15);
        QObject::connect(list, &ListBox::clickEvent, &window,
            [this] { log.push_back("click " + std::to_string(list->currentRow())); });
        Show();
        list->setFocus();
    }

    void ClickRow(int row)
    {
        // visualItemRect gives viewport coordinates, so the click is sent to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    ListBox* list = new ListBox(&window);
};

TEST_F(ListBoxTest, ClicksWhenTheUserChangesTheEntry)
{
    // A click needs both the user and a new row: a second mouse click on row 2 is silent, as are
    // the rows set from code.
    Run({
        {"row from code", [&] { list->setCurrentRow(1); }, {}},
        {"mouse", [&] { ClickRow(2); }, {"click 2"}},
        {"mouse on the same row", [&] { ClickRow(2); }, {}},
        {"Down key", [&] { QTest::keyClick(list, Qt::Key_Down); }, {"click 3"}},
        {"Home key", [&] { QTest::keyClick(list, Qt::Key_Home); }, {"click 0"}},
        {"row from code again", [&] { list->setCurrentRow(3); }, {}},
    });
}

TEST_F(ListBoxTest, ARowSetByTheClickHandlerRaisesNoFurtherClick)
{
    // Connected after the logging slot, so "click 2" is logged before the row changes. If setting
    // row 0 raised the event again, "click 0" would follow.
    QObject::connect(list, &ListBox::clickEvent, &window, [this] { list->setCurrentRow(0); });
    ClickRow(2);
    EXPECT_EQ(Events(), Log {"click 2"});
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(ListBoxTest, ItemHeightSetsEveryRow)
{
    // The fixture set the height after adding the entries, so rows already there must take it too.
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->visualItemRect(list->item(row)).height(), 15) << row;
}

} // namespace
