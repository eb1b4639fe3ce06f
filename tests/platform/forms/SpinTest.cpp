// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the spin button's focus, clicks and repeat, and of the spin edit's limits.
#include "FormTest.h"

#include "platform/forms/EditBox.h"
#include "platform/forms/KeyPress.h"
#include "platform/forms/SpinButton.h"
#include "platform/forms/SpinEdit.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace {

using forms_test::FormTest;
using platform::EditBox;
using platform::SpinButton;
using platform::SpinEdit;
using Log = std::vector<std::string>;

// Checks the spin button's clicks, repeat and focus, and how the spin edit steps its number and
// keeps it within limits. Each button click is logged with the widget that had the focus at that
// moment, which shows that the focus moves before the click is raised. The repeat tests let real
// time pass and read the button's own timer to see whether it still runs. The spin edit tests tell
// apart typing, leaving the box and stepping, because the limits do not apply to text while it is
// being entered.
class SpinButtonTest : public FormTest {
protected:
    SpinButtonTest()
    {
        hour->move(0, 0);
        minute->move(0, 30);
        spin->setGeometry(200, 0, 15, 20);
        spin->setFocusControl(hour);
        QObject::connect(spin, &SpinButton::upClicked, &window, [this] { Clicked("up"); });
        QObject::connect(spin, &SpinButton::downClicked, &window, [this] { Clicked("down"); });
        QObject::connect(hour, &EditBox::entered, &window, [this] { log.push_back("hour enter"); });
        Show();
        // Showing the window gives the focus to hour, the first control in the tab order. That
        // event is dropped here, but later tests may find hour already focused.
        Events();
    }

    // Each click says where the focus was when it came.
    void Clicked(const char* which)
    {
        const QWidget* focus = QApplication::focusWidget();
        const std::string at = focus == hour ? "hour" : focus == minute ? "minute" : focus == spin ? "spin" : "none";
        log.push_back(std::string(which) + " at " + at);
    }

    void Move(const QPoint& pos)
    {
        // Built by hand so that the left button counts as held: a move has no button of its own,
        // only the set of those that are down.
        QMouseEvent move(QEvent::MouseMove, pos, spin->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spin, &move);
    }

    QTimer* RepeatTimer() { return spin->findChild<QTimer*>(); }

    // The button is 20 pixels high, so y 4 lies in the upper arrow and y 15 in the lower one.
    const QPoint up {7, 4};
    const QPoint down {7, 15};
    EditBox* hour = new EditBox(&window);
    QLineEdit* minute = new QLineEdit(&window);
    SpinButton* spin = new SpinButton(&window);
};

TEST_F(SpinButtonTest, PressFocusesTheFocusControlThenClicks)
{
    struct Case {
        const char* situation;
        std::function<void()> prepare;
        QPoint at;
        Log events;
    };
    // A focus control that is disabled, hidden or not set cannot take the focus; the button then
    // takes it itself and still clicks. A control that has the focus already gets no second enter
    // event.
    const std::vector<Case> cases = {
        {"focus elsewhere", [&] {}, up, {"hour enter", "up at hour"}},
        {"already focused",
            [&] {
                hour->setFocus();
                Events();
            },
            down, {"down at hour"}},
        {"disabled control", [&] { hour->setEnabled(false); }, up, {"up at spin"}},
        {"hidden control", [&] { hour->hide(); }, down, {"down at spin"}},
        {"no control", [&] { spin->setFocusControl(nullptr); }, up, {"up at spin"}},
    };
    for (const Case& c : cases) {
        // Undoes what the previous row did to the control, so each row starts from the same state
        // with the focus in minute.
        hour->setEnabled(true);
        hour->show();
        spin->setFocusControl(hour);
        minute->setFocus();
        Events();
        c.prepare();
        QTest::mousePress(spin, Qt::LeftButton, {}, c.at);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(Events(), c.events) << c.situation;
    }
}

TEST_F(SpinButtonTest, OnlyTheLeftButtonClicks)
{
    QTest::mousePress(spin, Qt::RightButton, {}, up);
    QTest::mouseRelease(spin, Qt::RightButton, {}, up);
    EXPECT_EQ(Events(), Log {});
}

TEST_F(SpinButtonTest, HoldingRepeatsAfter400ThenEvery100Ms)
{
    // Done first and dropped from the log, so that from here on every line in it is a click and
    // its size can be counted.
    hour->setFocus();
    Events();
    QElapsedTimer clock;
    clock.start();
    QTest::mousePress(spin, Qt::LeftButton, {}, up);
    // The press itself clicks, without waiting for the release.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(RepeatTimer()->interval(), 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 2; }, 5000));
    EXPECT_GE(clock.elapsed(), 400);
    // The first repeat has come, and the timer has gone from the long delay to the short one.
    EXPECT_EQ(RepeatTimer()->interval(), 100);
    clock.restart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() == 4; }, 5000));
    // Two more clicks at 100 ms each.
    EXPECT_GE(clock.elapsed(), 200);

    // Off the pressed button the clicks pause, and go on back on it.
    Move(down);
    const auto away = log.size();
    // Long enough for three repeats, none of which may come while the pointer is on the other
    // arrow.
    QTest::qWait(350);
    EXPECT_EQ(log.size(), away);
    Move(up);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() > away; }, 5000));

    QTest::mouseRelease(spin, Qt::LeftButton, {}, up);
    const auto released = log.size();
    // Time for two repeats, so a timer left running after the release would show.
    QTest::qWait(250);
    EXPECT_EQ(log.size(), released);
    EXPECT_FALSE(RepeatTimer()->isActive());
    for (const std::string& event : log)
        EXPECT_EQ(event, "up at hour");
}

TEST_F(SpinButtonTest, AModalWindowOpenedByTheClickEndsTheRepeat)
{
    // Runs after the logging slot and inside the press, which does not return until the dialog
    // closes. The dialog stays for 600 ms, longer than the 400 ms delay, and the mouse button is
    // never released, so a repeat that went on would add clicks.
    QObject::connect(spin, &SpinButton::upClicked, &window, [this] {
        QDialog dialog(&window);
        QTimer::singleShot(600, &dialog, &QDialog::accept);
        dialog.exec();
    });
    QTest::mousePress(spin, Qt::LeftButton, {}, up);
    QTest::qWait(300);
    EXPECT_EQ(Events(), Log {"up at hour"});
    EXPECT_FALSE(RepeatTimer()->isActive());
}

TEST_F(SpinButtonTest, HidingOrDisablingEndsTheRepeat)
{
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"hide", [&] { spin->hide(); }},
        {"disable", [&] { spin->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Undoes the previous row, as a hidden or disabled button would not take the press.
        spin->show();
        spin->setEnabled(true);
        QTest::mousePress(spin, Qt::LeftButton, {}, up);
        c.act();
        // Drops the click of the press itself; the wait after it outlasts the 400 ms delay before
        // a first repeat.
        Events();
        QTest::qWait(500);
        EXPECT_EQ(Events(), Log {}) << c.what;
        EXPECT_FALSE(RepeatTimer()->isActive()) << c.what;
    }
}

TEST_F(SpinButtonTest, UpAndDownKeysClickWhenItHasTheFocus)
{
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Left);
    // Keys click where the focus is and do not hand it to hour as a press does. Left is not a
    // click.
    EXPECT_EQ(Events(), (Log {"up at spin", "down at spin"}));
}

class SpinEditTest : public FormTest {
protected:
    SpinEditTest()
    {
        spin->setGeometry(0, 0, 41, 26);
        other->move(0, 40);
        // The limits and the value are set before the signals are connected, so the log starts
        // without them.
        spin->setMinValue(1);
        spin->setMaxValue(59);
        spin->setValue(1);
        QObject::connect(spin, &SpinEdit::textChanged, &window,
            [this](const QString& text) { log.push_back("change " + text.toStdString()); });
        QObject::connect(
            spin, &SpinEdit::exited, &window, [this] { log.push_back("exit " + spin->text().toStdString()); });
        Show();
    }

    SpinEdit* spin = new SpinEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
};

TEST_F(SpinEditTest, LeavingBringsANumberWithinTheLimitsAfterTheExitHandler)
{
    struct Case {
        int min, max;
        QString text;
        Log events;
        QString after;
    };
    // The exit handler sees the text as typed, and only then is it changed: 75 is logged as "exit
    // 75" and then becomes 59. Text that is empty or no whole number, such as 1.5, stays as it is.
    // Equal limits, 0 and 0 in the last row, mean no limits, so -500 stays.
    const Case cases[] = {
        {1, 59, "75", {"exit 75", "change 59"}, "59"},
        {1, 59, "0", {"exit 0", "change 1"}, "1"},
        {1, 59, "-3", {"exit -3", "change 1"}, "1"},
        {1, 59, "30", {"exit 30"}, "30"},
        {1, 59, "1.5", {"exit 1.5"}, "1.5"},
        {1, 59, "", {"exit "}, ""},
        {0, 100, "101", {"exit 101", "change 100"}, "100"},
        {0, 0, "-500", {"exit -500"}, "-500"},
    };
    for (const Case& c : cases) {
        spin->setMinValue(c.min);
        spin->setMaxValue(c.max);
        spin->setFocus();
        spin->setText(c.text);
        // Drops the change raised by setText, which leaves a number outside the limits as it is.
        Events();
        other->setFocus();
        EXPECT_EQ(Events(), c.events) << c.text.toStdString();
        EXPECT_EQ(spin->text(), c.after) << c.text.toStdString();
    }
}

TEST_F(SpinEditTest, SwitchingToAnotherWindowLeavesTheTextAlone)
{
    spin->setFocus();
    spin->setText("75");
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    // The focus has gone to another window, not to another control, so 75 is not yet brought down
    // to 59.
    EXPECT_EQ(spin->text(), "75");
}

TEST_F(SpinEditTest, ArrowsAndKeysStepWithinTheLimits)
{
    spin->setFocus();
    struct Case {
        QString text;
        std::function<void()> step;
        QString after;
    };
    // Points in the edit's own coordinates: with a size of 41 by 26 they are (33, 5) and (33, 21).
    const QPoint upArrow(spin->width() - 8, 5);
    const QPoint downArrow(spin->width() - 8, spin->height() - 5);
    // Returns the step to run later, so the key is captured by copy; the parameter is gone by
    // then.
    const auto key = [&](Qt::Key k) { return [&, k] { QTest::keyClick(spin, k); }; };
    const auto click = [&](QPoint at) {
        return [&, at] {
            // The button is a child widget with its own origin, so the point is mapped from the
            // edit to it.
            QTest::mousePress(spin->button(), Qt::LeftButton, {}, spin->button()->mapFrom(spin, at));
            QTest::mouseRelease(spin->button(), Qt::LeftButton, {}, spin->button()->mapFrom(spin, at));
        };
    };
    // Steps stop at 1 and 59. From 75, Down gives 59 rather than 74, since the result is limited
    // too. Text that is no number counts as 1, the lower limit here, so Up gives 2.
    const std::vector<Case> cases = {
        {"5", key(Qt::Key_Up), "6"},
        {"5", key(Qt::Key_Down), "4"},
        {"59", key(Qt::Key_Up), "59"},
        {"1", key(Qt::Key_Down), "1"},
        {"75", key(Qt::Key_Down), "59"},
        {"x", key(Qt::Key_Up), "2"},
        {"", key(Qt::Key_Up), "2"},
        {"5", click(upArrow), "6"},
        {"5", click(downArrow), "4"},
    };
    for (const Case& c : cases) {
        spin->setText(c.text);
        c.step();
        EXPECT_EQ(spin->text(), c.after) << c.text.toStdString();
        // A click on the arrows must leave the focus in the edit as well, or it would count as
        // leaving the box.
        EXPECT_TRUE(spin->hasFocus());
    }
}

TEST_F(SpinEditTest, KeyDownHandlerSeesTheKeyFirstAndMaySwallowIt)
{
    // Runs before the edit steps its number: Up is set to 0 and leaves 5 alone, while Down passes
    // and gives 4.
    QObject::connect(spin, &SpinEdit::keyDown, &window, [](int& key) {
        if (key == platform::VK_UP)
            key = 0;
    });
    spin->setFocus();
    spin->setText("5");
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), "5");
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->text(), "4");
}

TEST_F(SpinEditTest, TypingTakesDigitsSignsAndTheDecimalPointOnly)
{
    spin->setFocus();
    spin->setText("");
    // The letters and the blank are refused one by one and the rest is kept in order, without a
    // check that it forms a number.
    QTest::keyClicks(spin, "1a.-+ b2");
    EXPECT_EQ(spin->text(), "1.-+2");
    // "1.-+2" is no whole number, so the value read is 1, the lower limit.
    EXPECT_EQ(spin->value(), 1);
}

} // namespace
