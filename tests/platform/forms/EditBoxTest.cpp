// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the edit box's change, enter, exit and key-down events.
#include "FormTest.h"

#include "platform/Dispatch.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/KeyPress.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <stdexcept>

namespace {

using forms_test::FormTest;
using platform::EditBox;
using Log = std::vector<std::string>;

// Checks when an edit box raises its change, enter, exit and key-down events, and in which order.
// The signals of two boxes append lines to one log, and Events() empties it, so each comparison
// covers just what happened since the last call. Tests that move the focus or type call Show()
// first, because the focus is only real in an active window. Key-down handlers get the key by
// reference and may set it to 0 to keep it from the box.
class EditBoxTest : public FormTest {
protected:
    EditBoxTest()
    {
        box->move(0, 30);
        after->move(0, 60);
        // Set before Watch connects the signals, so the starting text leaves no line in the log.
        box->setText("12");
        Watch(*box, "box");
        Watch(*after, "after");
    }

    void Watch(EditBox& edit, const std::string& name)
    {
        // The name is captured by copy, since the lambda outlives the parameter.
        QObject::connect(&edit, &EditBox::textChanged, &window,
            [this, name](const QString& text) { log.push_back(name + " change " + text.toStdString()); });
        QObject::connect(&edit, &EditBox::entered, &window, [this, name] { log.push_back(name + " enter"); });
        QObject::connect(&edit, &EditBox::exited, &window, [this, name] { log.push_back(name + " exit"); });
    }

    // A plain line edit that is not watched, so the focus can start or end here without a line in
    // the log. Tab follows the order of creation: before, box, after.
    QLineEdit* before = new QLineEdit(&window);
    EditBox* box = new EditBox(&window);
    EditBox* after = new EditBox(&window);
};

TEST_F(EditBoxTest, ChangeFiresInsideSetTextOnlyWhenTheTextDiffers)
{
    struct Case {
        QString text;
        Log events;
    };
    // The rows build on each other, starting from the fixture's "12": each one that repeats the
    // text already there expects no event.
    const Case cases[] = {
        {"12", {}},
        {"07", {"box change 07"}},
        {"07", {}},
        {"", {"box change "}},
        {"", {}},
    };
    for (const Case& c : cases) {
        box->setText(c.text);
        EXPECT_EQ(Events(), c.events) << c.text.toStdString();
    }
}

// A window's change handler, connected as windows do.
struct ChangeHandlers {
    void BoxChange() { after->setText("from box"); }
    EditBox* after;
};

TEST_F(EditBoxTest, ChangeSetByAHandlerRunsBeforeTheOuterSetTextReturns)
{
    ChangeHandlers handlers {after};
    // Slots run in the order they were connected. The logging one from Watch comes first, so "box
    // change 13" is logged before this handler changes the other box.
    QObject::connect(box, &EditBox::textChanged, &window, platform::Handler(&handlers, &ChangeHandlers::BoxChange));
    box->setText("13");
    log.push_back("returned");
    EXPECT_EQ(Events(), (Log {"box change 13", "after change from box", "returned"}));
}

TEST_F(EditBoxTest, EnterSelectsAllUnlessByMouse)
{
    Show();
    struct Case {
        const char* how;
        QWidget* from;
        std::function<void()> focus;
        Log events;
        QString selected;
    };
    // The Backtab row starts in a watched box, so that box's exit precedes the enter. The mouse
    // click puts the cursor near the left edge and must leave nothing selected.
    const std::vector<Case> cases = {
        {"Tab", before, [&] { QTest::keyClick(before, Qt::Key_Tab); }, {"box enter"}, "12"},
        {"Backtab", after, [&] { QTest::keyClick(after, Qt::Key_Backtab); }, {"after exit", "box enter"}, "12"},
        {"code", before, [&] { box->setFocus(); }, {"box enter"}, "12"},
        {"mouse", before, [&] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, 5)); }, {"box enter"}, ""},
    };
    for (const Case& c : cases) {
        c.from->setFocus();
        // Drops the selection the previous row left, so a selection found later comes from this
        // row's way in.
        box->deselect();
        Events();
        c.focus();
        EXPECT_EQ(Events(), c.events) << c.how;
        EXPECT_EQ(box->selectedText(), c.selected) << c.how;
    }
}

TEST_F(EditBoxTest, ExitFiresWhenAnotherControlTakesTheFocus)
{
    Show();
    box->setFocus();
    Events();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(Events(), (Log {"box exit", "after enter"}));
    // The focus goes to the unwatched line edit, so the exit stands alone.
    before->setFocus();
    EXPECT_EQ(Events(), (Log {"after exit"}));
}

TEST_F(EditBoxTest, SwitchingToAnotherWindowAndBackRaisesNothing)
{
    Show();
    box->setFocus();
    // Just the first character is selected: if coming back counted as entering, select-all would
    // turn "1" into "12".
    box->setSelection(0, 1);
    Events();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(Events(), Log {});
    EXPECT_EQ(box->selectedText(), "1");
}

TEST_F(EditBoxTest, KeyDownSeesVirtualKeysAndSwallowsTheOnesSetToZero)
{
    Show();
    // Logs the key before it is set to 0, so swallowed keys show up as well.
    QObject::connect(box, &EditBox::keyDown, &window, [this](int& key) {
        log.push_back("key " + std::to_string(key));
        if (key == platform::VK_UP || key == 'X')
            key = 0;
    });
    box->setFocus();
    box->setText("12");
    // At the end of the text, so that typing 3 gives "123".
    box->setCursorPosition(2);
    Events();
    struct Case {
        Qt::Key key;
        Log events;
        QString text;
    };
    // Each row starts from the text the last one left. X and Up are swallowed: X logs 88 but adds
    // no letter. Where the text does change, the key line comes before the change line, as the
    // handler runs first.
    const Case cases[] = {
        {Qt::Key_3, {"key 51", "box change 123"}, "123"},
        {Qt::Key_X, {"key 88"}, "123"},
        {Qt::Key_Up, {"key 38"}, "123"},
        {Qt::Key_Backspace, {"key 8", "box change 12"}, "12"},
        {Qt::Key_Down, {"key 40"}, "12"},
    };
    for (const Case& c : cases) {
        QTest::keyClick(box, c.key);
        EXPECT_EQ(Events(), c.events) << c.key;
        EXPECT_EQ(box->text(), c.text) << c.key;
    }
    // A key left to the box does its usual work.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(Events(), Log {"key 36"});
    EXPECT_EQ(box->cursorPosition(), 0);
}

// A window's key-down handler, connected as windows do.
struct KeyHandlers {
    void BoxKeyDown(int& key)
    {
        if (key == platform::VK_END)
            key = 0;
        else if (key == 'Q')
            throw std::runtime_error("bad key");
    }
};

TEST_F(EditBoxTest, KeyDownThroughTheHandlerDispatcher)
{
    Show();
    KeyHandlers handlers;
    QObject::connect(box, &EditBox::keyDown, &window, platform::Handler(&handlers, &KeyHandlers::BoxKeyDown));
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_End);
    // End would have moved the cursor to 2; it stays because the handler set the key to 0.
    EXPECT_EQ(box->cursorPosition(), 0);
    QTest::keyClick(box, Qt::Key_Q);
    // The handler's exception does not escape into Qt's event handling; its message arrives at the
    // error service instead.
    EXPECT_EQ(fakes.errors.messages, std::vector<std::string> {"bad key"});
}

TEST(VirtualKey, NumbersAsThePlatformGivesThem)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected;
    };
    // Letters and digits give their character code, with or without Shift. Keypad digits count
    // from 96, so 7 gives 103, and F1 is 112, so F12 is 112 + 11 = 123. Both Enter keys give 13,
    // and a key without a number gives 0.
    const Case cases[] = {
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_A, Qt::ShiftModifier, 'A'},
        {Qt::Key_Z, {}, 'Z'},
        {Qt::Key_0, {}, '0'},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Launch0, {}, 0},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(platform::VirtualKey(event), c.expected) << c.key;
    }
}

TEST_F(EditBoxTest, FlatBoxDrawsOneDarkLineInsteadOfTheFrame)
{
    box->resize(40, 20);
    // No text, so no letter can cover the pixels checked below.
    box->setText("");
    const QColor dark = box->palette().color(QPalette::WindowText);
    const QColor base = box->palette().color(QPalette::Base);
    box->setFlat(true);
    const QImage flat = box->grab().toImage();
    // The box is 40 by 20, so (0, 10) lies halfway down the left edge and (20, 0) halfway along
    // the top. One pixel further in must be background again, so the line is one pixel thick.
    EXPECT_EQ(flat.pixelColor(0, 10), dark);
    EXPECT_EQ(flat.pixelColor(20, 0), dark);
    EXPECT_EQ(flat.pixelColor(1, 10), base);
    EXPECT_EQ(flat.pixelColor(20, 1), base);
    // The box is still flat here, so this shows that the dark line goes away with the frame.
    box->setFrame(false);
    const QImage none = box->grab().toImage();
    EXPECT_EQ(none.pixelColor(0, 10), base);
}

} // namespace
