// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the check box, radio button, speed button and bitmap button events and looks.
#include "FormTest.h"

#include "platform/forms/BitBtn.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/RadioButton.h"
#include "platform/forms/SpeedButton.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <stdexcept>

namespace {

using forms_test::FormTest;
using forms_test::Step;
using platform::AddSpeedButtonsToTabOrder;
using platform::BitBtn;
using platform::CheckBox;
using platform::RadioButton;
using platform::SpeedButton;
using Log = std::vector<std::string>;

// Drives buttons by mouse, key, code and accessibility action and compares the events they send
// with the expected list. Watch() writes a button's signal into the shared log, which Run() or
// Events() then checks step by step, so the steps of a test build on each other's state. Speed
// buttons get a fixture of their own with two groups and one ungrouped button. The bitmap button
// tests instead look at what a click does to its dialog or window, and need the event loop to run
// before they check.
class ButtonsTest : public FormTest {
protected:
    template <class Button, class Signal>
    void Watch(Button* button, Signal signal, const std::string& name)
    {
        // The window is the context object, so the connection ends with it. The name is copied
        // into the lambda because the reference does not outlive this call.
        QObject::connect(button, signal, &window, [this, name] { log.push_back(name); });
    }
};

TEST_F(ButtonsTest, CheckBoxClicksOnEveryChangeFromCodeToo)
{
    auto* box = new CheckBox(&window);
    Watch(box, &CheckBox::clickEvent, "click");
    Show();
    // A change of state counts, whoever makes it, and setting the present state again sends
    // nothing. The box goes checked, unchecked by the mouse, checked by the space key, then
    // unchecked from code. The click at x = 5 aims at the indicator.
    Run({
        {"set from code", [&] { box->setChecked(true); }, {"click"}},
        {"set the same", [&] { box->setChecked(true); }, {}},
        {"user click", [&] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2)); }, {"click"}},
        {"space",
            [&] {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
            },
            {"click"}},
        {"cleared from code", [&] { box->setChecked(false); }, {"click"}},
    });
}

TEST_F(ButtonsTest, RadioButtonClicksWhenItBecomesChecked)
{
    auto* a = new RadioButton(&window);
    auto* b = new RadioButton(&window);
    b->move(0, 30);
    Watch(a, &RadioButton::clickEvent, "a");
    Watch(b, &RadioButton::clickEvent, "b");
    Show();
    // Both buttons share a parent and so exclude each other. Only the one that becomes checked
    // reports: when b goes down in the last step, a is released without an "a" in the log.
    Run({
        {"b from code", [&] { b->setChecked(true); }, {"b"}},
        {"b again", [&] { b->setChecked(true); }, {}},
        {"user clicks a", [&] { QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, a->height() / 2)); }, {"a"}},
        {"user clicks a again", [&] { QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(5, a->height() / 2)); }, {}},
        {"b from code unchecks a", [&] { b->setChecked(true); }, {"b"}},
    });
    EXPECT_FALSE(a->isChecked());
}

class SpeedButtonTest : public ButtonsTest {
protected:
    SpeedButtonTest()
    {
        // The buttons already exist here, since their member initializers run before the
        // constructor's body. They are 25 wide and placed 30 apart, so none covers another.
        for (SpeedButton* button : {a, b, c, plain}) {
            button->resize(25, 25);
            Watch(button, &SpeedButton::clicked, "click");
        }
        b->move(30, 0);
        c->move(60, 0);
        plain->move(90, 0);
        // a and b exclude each other, c is alone in its group, and the plain button is given no
        // group.
        a->setGroupIndex(1);
        b->setGroupIndex(1);
        c->setGroupIndex(2);
        Show();
    }

    void Click(SpeedButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // "D" for down, "U" for up, of a, b and c.
    std::string States() const
    {
        // "UDD" means a is up while b and c are down. The plain button is left out, so tests check
        // it separately.
        std::string states;
        for (const SpeedButton* button : {a, b, c})
            states += button->isChecked() ? 'D' : 'U';
        return states;
    }

    SpeedButton* a = new SpeedButton(&window);
    SpeedButton* b = new SpeedButton(&window);
    SpeedButton* c = new SpeedButton(&window);
    SpeedButton* plain = new SpeedButton(&window);
};

TEST_F(SpeedButtonTest, AGroupKeepsOneDownUnlessAllUpIsAllowed)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string states;
        Log events;
    };
    // Each case starts from the state the one before it left. Code that sets a down takes "UDD" to
    // "DUD": b is released, yet nothing is logged, as setChecked() is not a click. Code can also
    // raise c, which was never allowed to be all up, whereas a click could not.
    const std::vector<Case> cases = {
        {"click a", [&] { Click(a); }, "DUU", {"click"}},
        {"click a again", [&] { Click(a); }, "DUU", {"click"}},
        {"click b", [&] { Click(b); }, "UDU", {"click"}},
        {"click c, another group", [&] { Click(c); }, "UDD", {"click"}},
        {"a down from code", [&] { a->setChecked(true); }, "DUD", {}},
        {"all up allowed",
            [&] {
                // Without this a click on the pressed a leaves it down, as the second case shows.
                // With it the same click takes "DUD" to "UUD".
                a->setAllowAllUp(true);
                Click(a);
            },
            "UUD", {"click"}},
        {"c up from code", [&] { c->setChecked(false); }, "UUU", {}},
        {"plain button", [&] { Click(plain); }, "UUU", {"click"}},
    };
    // Takes whatever was logged so far, so the first case sees only its own events.
    Events();
    // In the loop c is the case and hides the button of that name. The lambdas above still mean
    // the button.
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(States(), c.states) << c.what;
        EXPECT_EQ(Events(), c.events) << c.what;
    }
    EXPECT_FALSE(plain->isChecked());
}

TEST_F(SpeedButtonTest, ShowsTheGlyphOfItsState)
{
    QPixmap up(16, 16), down(16, 16);
    up.fill(Qt::red);
    down.fill(Qt::green);
    a->setGlyphs(up, down);
    a->setIconSize(QSize(16, 16));
    // Pixel (12, 12) is the middle of the 25 by 25 button, well inside the 16 by 16 glyph, so it
    // has the glyph's colour and not that of the button's face.
    const auto centre = [&] { return a->grab().toImage().pixelColor(12, 12); };
    EXPECT_EQ(centre(), QColor(Qt::red));
    a->setChecked(true);
    EXPECT_EQ(centre(), QColor(Qt::green));
}

// A click, a key and a screen reader's action are one click: the state
// changes as a click changes it and the handler hears it once.
TEST_F(SpeedButtonTest, EveryWayOfPressingIsOneClick)
{
    AddSpeedButtonsToTabOrder(window);
    // A failed ASSERT leaves only this lambda, which must return void for it. The action is then
    // skipped and the test goes on to its state checks.
    const auto action = [](SpeedButton* button, const QString& name) {
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(name)) << name.toStdString();
        actions->doAction(name);
    };
    const auto key = [](SpeedButton* button, Qt::Key key) {
        button->setFocus();
        QTest::keyClick(button, key);
    };
    // Alone in its group and allowed up, c changes at every press, so the first six cases must
    // alternate between "UUD" and "UUU". A press that acted twice would leave the state as it was.
    c->setAllowAllUp(true);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string states;
    };
    const std::vector<Case> cases = {
        {"mouse", [&] { Click(c); }, "UUD"},
        {"space", [&] { key(c, Qt::Key_Space); }, "UUU"},
        {"enter", [&] { key(c, Qt::Key_Return); }, "UUD"},
        {"keypad enter", [&] { key(c, Qt::Key_Enter); }, "UUU"},
        {"press action", [&] { action(c, QAccessibleActionInterface::pressAction()); }, "UUD"},
        {"toggle action", [&] { action(c, QAccessibleActionInterface::toggleAction()); }, "UUU"},
        // b must stay down in its group: Toggle does what a click does.
        {"toggle a", [&] { action(a, QAccessibleActionInterface::toggleAction()); }, "DUU"},
        {"toggle a again", [&] { action(a, QAccessibleActionInterface::toggleAction()); }, "DUU"},
        {"press on a plain button", [&] { action(plain, QAccessibleActionInterface::pressAction()); }, "DUU"},
    };
    Events();
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(States(), c.states) << c.what;
        EXPECT_EQ(Events(), Log {"click"}) << c.what;
    }
    // The toggle action is offered only where there is a state to toggle, and the plain button has
    // none.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(plain)->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    const QAccessible::State state = QAccessible::queryAccessibleInterface(a)->state();
    EXPECT_TRUE(state.checkable && state.checked);
    // A screen reader can ask for an action on a disabled button too, and that must not count as a
    // click.
    plain->setEnabled(false);
    QAccessible::queryAccessibleInterface(plain)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Events(), Log {}) << "a disabled button";
}

TEST_F(ButtonsTest, SpeedButtonsFollowTheOtherControlsByTabLeftToRight)
{
    auto* edit = new QLineEdit(&window);
    auto* right = new SpeedButton(&window);
    auto* left = new SpeedButton(&window);
    auto* second = new QLineEdit(&window);
    auto* label = new QLabel("x", &window);
    // The right button was created first but has the larger x, so the expected order can only come
    // from position, not from creation.
    right->move(60, 40);
    left->move(10, 40);
    second->move(0, 80);
    label->move(0, 120);
    AddSpeedButtonsToTabOrder(window);
    Show();
    edit->setFocus();
    std::vector<QWidget*> order;
    // Five readings go once round the four controls and back to the first. The label takes no
    // part. Tab is pressed after the last reading too, which moves the focus on from edit to
    // second.
    for (int i = 0; i < 5; ++i) {
        order.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QWidget*> {edit, second, left, right, edit}));
    // A click leaves the focus where it was.
    QTest::mouseClick(left, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

// A dialog that counts how often it was closed and how.
class CountingDialog : public QDialog {
public:
    using QDialog::QDialog;
    // QDialog's accept() and reject() both end here, so one override sees either way of closing.
    // The result is noted before the base class hides the dialog.
    void done(int result) override
    {
        results.push_back(result);
        QDialog::done(result);
    }
    std::vector<int> results;
};

TEST_F(ButtonsTest, BitBtnKindsCloseOrAskForHelpAfterTheClickHandlers)
{
    struct Case {
        BitBtn::Kind kind;
        std::vector<int> results;
        std::vector<int> help;
        QString caption;
    };
    const Case cases[] = {
        {BitBtn::OK, {QDialog::Accepted}, {}, "OK"},
        {BitBtn::Cancel, {QDialog::Rejected}, {}, "Cancel"},
        {BitBtn::Help, {}, {26}, "&Help"},
        {BitBtn::Custom, {}, {}, ""},
    };
    for (const Case& c : cases) {
        CountingDialog dialog;
        // The button gets no context of its own, so a Help click has to find the dialog's 26.
        dialog.setProperty("helpContext", 26);
        auto* button = new BitBtn(&dialog);
        button->setKind(c.kind);
        EXPECT_EQ(button->text(), c.caption);
        EXPECT_EQ(button->isDefault(), c.kind == BitBtn::OK);
        dialog.show();
        // The fake help outlives the dialog of each case, so requests of an earlier case would
        // otherwise count here.
        fakes.help.requests.clear();
        bool visibleInHandler = false;
        // Records whether the dialog is still open when a handler runs. A handler may still need
        // the dialog, so closing has to wait until the handlers are done.
        QObject::connect(button, &BitBtn::clicked, &dialog, [&] { visibleInHandler = dialog.isVisible(); });
        // A double click acts once.
        button->click();
        // Comes before the event loop has run, so the first click's action is still pending and
        // the two must give one result or one help request.
        button->click();
        // Runs the action that the click left for the event loop. Without it the results would
        // still be empty.
        QCoreApplication::processEvents();
        EXPECT_TRUE(visibleInHandler) << c.kind;
        EXPECT_EQ(dialog.results, c.results) << c.kind;
        EXPECT_EQ(fakes.help.requests, c.help) << c.kind;
    }
}

// A close query that fails.
class FailingDialog : public QDialog {
public:
    // Throws in place of closing, so QDialog::done() is never reached and the dialog stays
    // visible. The exception has to be caught on the way, as Qt does not support one passing
    // through its event loop.
    void done(int) override { throw std::runtime_error("'x' is not a valid integer value"); }
};

TEST_F(ButtonsTest, BitBtnShowsAFailingCloseQueryInTheErrorBox)
{
    FailingDialog dialog;
    auto* ok = new BitBtn(&dialog);
    ok->setKind(BitBtn::OK);
    dialog.show();
    ok->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes.errors.messages, std::vector<std::string> {"'x' is not a valid integer value"});
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ButtonsTest, BitBtnHelpAsksForItsOwnContextOrTheIndex)
{
    auto* help = new BitBtn(&window);
    help->setKind(BitBtn::Help);
    help->click();
    // Lets the first request finish. Two clicks with no event loop between them would count as
    // one, as in the double click above.
    QCoreApplication::processEvents();
    help->setProperty("helpContext", 7);
    help->click();
    QCoreApplication::processEvents();
    // -1 stands for no context found. Once the button has a context of its own, that one is used.
    EXPECT_EQ(fakes.help.requests, (std::vector<int> {-1, 7}));
}

TEST_F(ButtonsTest, BitBtnKeepsACaptionOfItsOwnAndClosesAPlainWindow)
{
    auto* ok = new BitBtn(&window);
    ok->setText("&Done");
    // The caption was set first, so a kind must not replace it, neither this one nor the next. An
    // empty caption would be filled with the kind's own.
    ok->setKind(BitBtn::OK);
    EXPECT_EQ(ok->text(), "&Done");
    ok->setKind(BitBtn::Cancel);
    EXPECT_EQ(ok->text(), "&Done");
    Show();
    // The kind is Cancel by now. A window that is not a dialog has no result to give, so the click
    // just closes it.
    ok->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST(BitBtnGlyph, AColouredDiscPerKind)
{
    struct Case {
        BitBtn::Kind kind;
        int hue; // of the disc, in degrees
    };
    const Case cases[] = {{BitBtn::OK, 126}, {BitBtn::Cancel, 2}, {BitBtn::Help, 280}};
    for (const Case& c : cases) {
        // At size 36 the corner lies outside the disc and must be transparent. Point (5, 18) is at
        // half height near the left edge, on the disc but away from its middle. The hue may be 6
        // degrees off, so OK passes from 120 to 132.
        const QImage glyph = BitBtn::glyph(c.kind, 36).toImage();
        EXPECT_EQ(glyph.pixelColor(0, 0).alpha(), 0) << c.kind;
        EXPECT_NEAR(glyph.pixelColor(5, 18).hue(), c.hue, 6) << c.kind;
    }
}

} // namespace
