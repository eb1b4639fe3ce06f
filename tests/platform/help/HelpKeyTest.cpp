// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of F1: the focused control's help context, else its nearest container's, else the index.
#include "platform/help/HelpBrowser.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A dialog with a context of its own, a group with one, and boxes with and
// without one.
class HelpKey : public testing::Test {
protected:
    // The handler goes on the application object, which outlives each fixture, so it is installed
    // once for the suite.
    static void SetUpTestSuite() { platform::InstallHelpKey(*qApp); }

    HelpKey()
    {
        // The boxes hour and plain get no context of their own: hour falls back to the group's 31,
        // plain to the dialog's 26.
        dialog.setProperty("helpContext", 26);
        group->setProperty("helpContext", 31);
        text->setProperty("helpContext", 30);
    }

    std::vector<int> PressF1(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        fakes.help.requests.clear();
        QTest::keyClick(widget, Qt::Key_F1, modifiers);
        return fakes.help.requests;
    }

    testing_support::FakeServices fakes;
    QWidget dialog;
    QLineEdit* text = new QLineEdit(&dialog);
    QFrame* group = new QFrame(&dialog);
    QLineEdit* hour = new QLineEdit(group);
    QLineEdit* plain = new QLineEdit(&dialog);
};

} // namespace

TEST_F(HelpKey, AsksForTheFocusedControlsOwnContext)
{
    EXPECT_EQ(PressF1(text), std::vector<int> {30});
}

TEST_F(HelpKey, WalksUpToTheNearestContainerWithAContext)
{
    EXPECT_EQ(PressF1(hour), std::vector<int> {31});
    EXPECT_EQ(PressF1(plain), std::vector<int> {26});
    EXPECT_EQ(PressF1(&dialog), std::vector<int> {26});
}

TEST_F(HelpKey, OpensTheIndexWhereNoContainerHasAContext)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    // A request still comes, with -1 in place of a context.
    EXPECT_EQ(PressF1(box), std::vector<int> {-1});
}

TEST_F(HelpKey, StopsAtTheWindowAndLooksThroughADropDownList)
{
    // A window owned by the dialog has a context of its own or none.
    QWidget owned(&dialog, Qt::Window);
    auto* box = new QLineEdit(&owned);
    // The dialog is the parent of this window, but the search ends at the window; going on would
    // have given 26.
    EXPECT_EQ(PressF1(box), std::vector<int> {-1});

    QComboBox combo(group);
    combo.addItems({"minutes", "hours"});
    QWidget popup(&combo, Qt::Popup);
    // A popup is a window too, yet the search goes on through it to the combo box and then the
    // group.
    EXPECT_EQ(platform::HelpContextOf(&popup), 31);
}

TEST_F(HelpKey, OtherKeysAndShiftF1AreLeftToTheControl)
{
    EXPECT_TRUE(PressF1(text, Qt::ShiftModifier).empty());
    fakes.help.requests.clear();
    QTest::keyClick(text, Qt::Key_F2);
    QTest::keyClick(text, Qt::Key_A);
    EXPECT_TRUE(fakes.help.requests.empty());
    // The letter arrived in the box, so the key was passed on and not just ignored.
    EXPECT_EQ(text->text(), "a");
}

TEST_F(HelpKey, ANumberThatIsNotPositiveIsNoContext)
{
    text->setProperty("helpContext", 0);
    // The value is passed over as if it were not set, and the dialog's 26 is found.
    EXPECT_EQ(PressF1(text), std::vector<int> {26});
    text->setProperty("helpContext", "thirty");
    EXPECT_EQ(PressF1(text), std::vector<int> {26});
}
