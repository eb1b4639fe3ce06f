// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the caret that rests when the user does.
#include "FormTest.h"

#include "platform/forms/CaretBlink.h"
#include "platform/forms/EditBox.h"

#include <QPaintEvent>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Longer than the blink period of 1 s, so a window shorter than it sees a
// blink while the caret blinks.
constexpr auto Rest = 1300ms;

// Counts the paint events of one widget and the area they covered.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;
    QRegion painted;

    void reset()
    {
        paints = 0;
        painted = {};
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

class CaretBlinkTest : public forms_test::FormTest {
protected:
    CaretBlinkTest()
    {
        box->move(10, 30);
        box->setText("12.50");
    }

    // The paints in `period` from now.
    int PaintsIn(std::chrono::milliseconds period)
    {
        boxPaints.reset();
        QTest::qWait(static_cast<int>(period.count()));
        return boxPaints.paints;
    }

    static void Wait(std::chrono::milliseconds period) { QTest::qWait(static_cast<int>(period.count())); }

    platform::CaretBlink blink {Rest};
    platform::EditBox* box = new platform::EditBox(&window);
    PaintCounter boxPaints {*box};
};

// Each step begins just after the key or click that it names, or once the
// caret has rested, and watches a window shorter than the rest.
TEST_F(CaretBlinkTest, RestsWithoutKeysAndBlinksAgainAtAKeyOrClick)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        bool blinks;
    };
    const Case cases[] = {
        {"left alone", [] { Wait(Rest + 100ms); }, false},
        {"a key", [this] { QTest::keyClick(box, Qt::Key_End); }, true},
        {"left alone again", [] { Wait(Rest - 1200ms + 100ms); }, false},
        {"a click", [this] { QTest::mouseClick(box, Qt::LeftButton); }, true},
        {"left alone after the click", [] { Wait(Rest - 1200ms + 100ms); }, false},
    };
    Show();
    box->setFocus();
    for (const Case& c : cases) {
        c.act();
        Wait(50ms);
        const int paints = PaintsIn(1200ms);
        if (c.blinks)
            EXPECT_GE(paints, 1) << c.what;
        else
            EXPECT_EQ(paints, 0) << c.what;
    }
}

// A blink repaints the caret, not the box.
TEST_F(CaretBlinkTest, ABlinkRepaintsTheCaretOnly)
{
    Show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    Wait(50ms);
    ASSERT_GE(PaintsIn(1200ms), 1);
    const QRect painted = boxPaints.painted.boundingRect();
    EXPECT_LE(painted.width(), 12);
    EXPECT_LT(painted.height(), box->height());
}

} // namespace
