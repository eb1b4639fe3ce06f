// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the names and roles a screen reader reads for the form controls and windows.
#include "FormTest.h"

#include "platform/forms/Accessibility.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/SpeedButton.h"
#include "platform/forms/SpinEdit.h"

#include "support/Accessible.h"

#include "ui_ControlsForm.h"

#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

namespace {

using forms_test::FormTest;

// Checks what assistive technology gets to hear by asking Qt's accessibility interfaces, or the
// accessibleName property, after setting up real widgets. Names come from captions or hints,
// either computed for one control by AccessibleNameOf() or applied to a whole window by
// NameForAccessibility(), after which hint changes have to carry through. Other tests cover roles,
// text and values, announcements and the tool tips themselves. Two tests load the same generated
// form, one for its names and one for the properties it sets.
class AccessibilityTest : public FormTest { };

TEST_F(AccessibilityTest, ACaptionWithoutTheAmpersandElseTheHint)
{
    struct Case {
        QWidget* control;
        QString caption;
        QString hint;
        QString name;
    };
    // A caption wins over a hint: "Sto&p" with the hint "Stop time" gives "Stop". A doubled
    // ampersand stands for a real one, so "Save && &close" gives "Save & close". With neither
    // caption nor hint the name is empty.
    const Case cases[] = {
        {new QPushButton(&window), "&Browse", "", "Browse"},
        {new QPushButton(&window), "Save && &close", "", "Save & close"},
        {new QCheckBox(&window), "Sto&p", "Stop time", "Stop"},
        {new QGroupBox(&window), "&Date", "", "Date"},
        {new platform::EditBox(&window), "", "Start time", "Start time"},
        {new platform::SpeedButton(&window), "", "Start timer", "Start timer"},
        {new QPushButton(&window), "", "", ""},
    };
    for (const Case& c : cases) {
        // The casts choose the setter for the caption. An edit box matches neither, so its caption
        // column stays empty and the hint alone can name it.
        if (auto* button = qobject_cast<QAbstractButton*>(c.control))
            button->setText(c.caption);
        if (auto* group = qobject_cast<QGroupBox*>(c.control))
            group->setTitle(c.caption);
        c.control->setToolTip(c.hint);
        EXPECT_EQ(platform::AccessibleNameOf(*c.control), c.name) << c.caption.toStdString();
    }
}

TEST_F(AccessibilityTest, NameForAccessibilityNamesEveryControlOfAForm)
{
    QDialog dialog;
    Ui::ControlsForm ui;
    ui.setupUi(&dialog);
    // Runs after setupUi(), when the controls and their hints exist.
    platform::NameForAccessibility(dialog);
    struct Case {
        QWidget* control;
        QString name;
    };
    // Controls of one group may share a name, as the three "Start time" rows do. AlarmWav is
    // expected to end up without one.
    const Case cases[] = {
        {ui.TimeGroup, "Start time"},
        {ui.STimeHour, "Start time"},
        {ui.STimeCtrl, "Start time"},
        {ui.EveryMin, "Minutes between alarms"},
        {ui.RecursWhich, "Which week"},
        {ui.CTimeActive, "Stop"},
        {ui.KindOnce, "Once"},
        {ui.MoneyBtn, "Use dollar amount"},
        {ui.AlarmListBox, "Alarms"},
        {ui.BitBtn1, "OK"},
        {ui.BitBtn2, "Cancel"},
        {ui.BitBtn3, "Help"},
        {ui.Button1, "Save & close"},
        {ui.NamedByHand, "Set today's date"},
        {ui.AlarmWav, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.control->accessibleName(), c.name) << c.control->objectName().toStdString();
}

TEST_F(AccessibilityTest, TheNameFollowsAHintThatChangesButNotOneSetByHand)
{
    auto* run = new platform::SpeedButton(&window);
    auto* face = new platform::EditBox(&window);
    run->setToolTip("Start timer");
    // Set before NameForAccessibility(), so this name has to survive both that call and the later
    // change of hint. The speed button has no name of its own, so its name follows the hint each
    // time.
    face->setAccessibleName("10:30");
    face->setToolTip("Hide Speedbar");
    platform::NameForAccessibility(window);
    EXPECT_EQ(run->accessibleName(), "Start timer");
    run->setToolTip("Pause timer");
    EXPECT_EQ(run->accessibleName(), "Pause timer");
    face->setToolTip("Show Speedbar");
    EXPECT_EQ(face->accessibleName(), "10:30");
}

TEST_F(AccessibilityTest, AHintShowsUnlessTheControlOrItsContainerSaysNot)
{
    auto* group = new QGroupBox(&window);
    auto* inside = new platform::EditBox(group);
    auto* own = new platform::EditBox(group);
    auto* outside = new platform::EditBox(&window);
    outside->move(0, 120);
    // The group's setting reaches the controls inside it, and a control's own setting overrides
    // it: "inside" stays silent, "own" shows its hint again, and "outside" has no such property
    // above it in this test.
    group->setProperty("showHint", false);
    own->setProperty("showHint", true);
    Show();
    struct Case {
        platform::EditBox* control;
        QString shown;
    };
    // The silent control comes first on purpose. hideText() can leave a tip up for a moment, so a
    // text shown by an earlier case could still count as visible.
    const Case cases[] = {{inside, ""}, {own, "Own"}, {outside, "Outside"}};
    inside->setToolTip("Date to run alarm");
    own->setToolTip("Own");
    outside->setToolTip("Outside");
    for (const Case& c : cases) {
        QToolTip::hideText();
        // The help event is sent directly, which spares the test from hovering and waiting for the
        // tool tip delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), c.control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(c.control, &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.shown) << c.control->toolTip().toStdString();
        // Turning the hint off affects only the tip: the control still takes its accessible name
        // from it, here without a call to NameForAccessibility().
        EXPECT_EQ(c.control->accessibleName(), c.control->toolTip());
    }
    QToolTip::hideText();
}

TEST_F(AccessibilityTest, WindowsAndContainersHaveTheRoleAScreenReaderAnnounces)
{
    QWidget frame;
    frame.setWindowTitle("Up");
    QDialog dialog;
    QWidget alert;
    platform::SetAccessibleRole(alert, QAccessible::AlertMessage);
    auto* bar = new QFrame(&window);
    platform::SetAccessibleRole(*bar, QAccessible::ToolBar);
    auto* plain = new QFrame(&window);
    auto* inner = new QWidget(&window);
    auto* button = new platform::SpeedButton(&window);
    // Qt keeps the interface it made at the first query of an object, so this has to come before
    // any role is read.
    platform::InstallAccessibleInterfaces();
    struct Case {
        QWidget* widget;
        QAccessible::Role role;
    };
    // The alert and the bar carry a role set by hand. The others show the role that follows from
    // the kind of widget, so two frames differ: "bar" is a tool bar, "plain" a border.
    const Case cases[] = {
        {&frame, QAccessible::Window},
        {&dialog, QAccessible::Dialog},
        {&alert, QAccessible::AlertMessage},
        {bar, QAccessible::ToolBar},
        {plain, QAccessible::Border},
        {inner, QAccessible::Client},
        {button, QAccessible::Button},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_support::AccessibleRole(*c.widget), c.role) << c.widget->metaObject()->className();
    // The frame was given no accessible name, so its window title is read.
    EXPECT_EQ(testing_support::AccessibleText(frame), "Up");
}

// The change events need a platform with accessibility: the AT-SPI tests hear them.
TEST_F(AccessibilityTest, APanelReadsAsTheLastCaptionItShowed)
{
    auto* sample = new platform::BevelPanel(&window);
    sample->setCaption("10:30");
    // An empty caption must not erase what is read: "10:30" stays until "10:31" replaces it.
    sample->setCaption("");
    EXPECT_EQ(testing_support::AccessibleText(*sample), "10:30");
    EXPECT_EQ(testing_support::AccessibleText(*sample, QAccessible::Value), "10:30");
    EXPECT_EQ(testing_support::AccessibleRole(*sample), QAccessible::StaticText);
    sample->setCaption("10:31");
    EXPECT_EQ(testing_support::AccessibleText(*sample), "10:31");
}

TEST_F(AccessibilityTest, AnEditableComboBoxIsNamedByItsHintWhereTheFocusGoes)
{
    auto* combo = new platform::ComboBox(&window);
    // Has to precede setEditText(), which does nothing while the combo box has no line edit.
    combo->setEditable(true);
    combo->setEditText("60.00");
    combo->setToolTip("Dollar Amount Per Hour");
    platform::NameForAccessibility(window);
    // In an editable combo box the inner line edit takes the focus, so the name has to be there,
    // and a later change of the hint has to reach it too.
    EXPECT_EQ(combo->lineEdit()->accessibleName(), "Dollar Amount Per Hour");
    combo->setToolTip("Rate");
    EXPECT_EQ(combo->lineEdit()->accessibleName(), "Rate");
    EXPECT_EQ(testing_support::AccessibleText(*combo, QAccessible::Value), "60.00");
}

TEST_F(AccessibilityTest, AnEditBoxReadsItsWholeLineWhereverTheCaretIs)
{
    auto* box = new platform::EditBox(&window);
    box->setText("Call Anna");
    box->setToolTip("Alarm text");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr);
    // "Call Anna" has 9 characters. The offsets are its start, the space, the last letter and the
    // position just past the end, where a caret can also stand.
    for (const int offset : {0, 4, 8, 9}) {
        int start = -1, end = -1;
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), "Call Anna") << offset;
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 9);
    }
    int start = -1, end = -1;
    // Offset 6 lies inside the second word, which covers 5 up to but not including 9.
    EXPECT_EQ(text->textAtOffset(6, QAccessible::WordBoundary, &start, &end), "Anna");
    box->selectAll();
    EXPECT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 9));
    EXPECT_EQ(testing_support::AccessibleText(*box, QAccessible::Value), "Call Anna");
    // The end is exclusive: positions 5 to 8, "Anna", give way to "Bob".
    QAccessible::queryAccessibleInterface(box)->editableTextInterface()->replaceText(5, 9, "Bob");
    EXPECT_EQ(box->text(), "Call Bob");
}

TEST_F(AccessibilityTest, AComboBoxIsNamedByItsHintAndReadsItsValue)
{
    auto* list = new platform::ComboBox(&window);
    list->addItems({"every", "1st"});
    list->setCurrentIndex(1);
    list->setToolTip("Which week");
    platform::NameForAccessibility(window);
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);
    EXPECT_EQ(combo->text(QAccessible::Name), "Which week");
    EXPECT_EQ(combo->text(QAccessible::Value), "1st");
    EXPECT_EQ(combo->childCount(), 1);
    list->setEditable(true);
    // The same interface is asked again after the switch, so its children must follow the combo
    // box's current state. The line edit becomes child 0, and the one child there was before makes
    // the second.
    EXPECT_EQ(combo->childCount(), 2);
    EXPECT_EQ(combo->child(0)->object(), list->lineEdit());
}

TEST_F(AccessibilityTest, AnAnnouncementIsANotificationNamedByItsText)
{
    platform::AnnounceToScreenReader(window, "09:00 PM once Call Anna");
    platform::AnnounceToScreenReader(window, "Pause Timer");
    const auto notes = window.findChildren<QWidget*>("platformAnnouncement");
    // Two announcements leave a single widget: the second reuses it and replaces its text.
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(testing_support::AccessibleRole(*notes[0]), QAccessible::Notification);
    EXPECT_EQ(testing_support::AccessibleText(*notes[0]), "Pause Timer");
    // An empty size keeps the announcement off the screen while it stays in the accessibility
    // tree.
    EXPECT_TRUE(notes[0]->size().isEmpty());
}

TEST_F(AccessibilityTest, ControlsTakeTheirPropertiesFromAUiFile)
{
    QDialog dialog;
    Ui::ControlsForm ui;
    ui.setupUi(&dialog);
    // The values below are set by setupUi() through the controls' properties, so this notices when
    // a property no longer takes what the form gives it. The button's text keeps its ampersand
    // here, whereas its accessible name is plain "Help".
    EXPECT_EQ(ui.BitBtn1->kind(), platform::BitBtn::OK);
    EXPECT_TRUE(ui.BitBtn1->isDefault());
    EXPECT_EQ(ui.BitBtn3->text(), "&Help");
    EXPECT_EQ(ui.EveryMin->maxValue(), 59);
    EXPECT_EQ(ui.EveryMin->text(), "5");
    EXPECT_EQ(ui.RunPauseBtn->groupIndex(), 2);
    EXPECT_TRUE(ui.RunPauseBtn->isCheckable());
    EXPECT_TRUE(ui.FlatBox->isFlat());
    EXPECT_EQ(ui.RecursWhich->itemHeight(), 16);
    EXPECT_EQ(ui.AlarmListBox->itemHeight(), 15);
}

} // namespace
