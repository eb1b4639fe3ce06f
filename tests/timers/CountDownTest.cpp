// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the count-down's rules: its fields, the time left, the run-out sound, durations from outside.
#include "timers/CountDown.h"

#include "platform/Errors.h"
#include "support/Reset.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Three fields wired as the window wires its edit boxes: a write that changes
// a field's text runs its change rule at once.
class Fields {
public:
    // Serves as the position in the field array and as the value of focus, so the order here must
    // match the array's initializer.
    enum Index { Hour, Min, Sec };

    class Field : public platform::FieldBox {
    public:
        Field(Fields& owner, Index index)
            : owner_(owner)
            , index_(index)
        {
        }
        std::string text() const override { return text_; }
        void setText(const std::string& text) override
        {
            // Ends the recursion: a rule that writes back the text already there does not start
            // itself again. It also means that setting "00" on a new field runs no rule.
            if (text == text_)
                return;
            // Stored before the rule runs, because the rule reads the field through text(). If the
            // rule throws, the new text therefore stays, as the test with "4x" expects.
            text_ = text;
            owner_.changed(index_);
        }
        void selectAll() override { }
        bool isActiveControl() const override { return owner_.focus == index_; }

    private:
        Fields& owner_;
        Index index_;
        std::string text_ = "00";
    };

    // The texts are set one after another with the rules already active, so a starting value out
    // of range would carry before the test begins.
    explicit Fields(const char* h, const char* m, const char* s, int focused)
        : focus(focused)
    {
        field[Hour].setText(h);
        field[Min].setText(m);
        field[Sec].setText(s);
    }

    // Links each field to the next larger one: seconds carry into minutes and minutes into hours.
    // Hours have no neighbour, so their carry is lost and the day wraps. The limits are exclusive:
    // 59 is the last minute, 60 already carries.
    void changed(Index index)
    {
        switch (index) {
        case Hour: CountDownFieldChange(field[Hour], 24, nullptr); break;
        case Min: CountDownFieldChange(field[Min], 60, &field[Hour]); break;
        case Sec: CountDownFieldChange(field[Sec], 60, &field[Min]); break;
        }
    }

    // Joins the texts as they stand, without padding, so a focused field holding "7" shows as
    // "00:00:7".
    std::string shown() const { return field[Hour].text() + ":" + field[Min].text() + ":" + field[Sec].text(); }

    int focus;
    // Each field keeps a reference to this object, so a copied Fields would have its fields report
    // to the original.
    std::array<Field, 3> field {Field {*this, Hour}, Field {*this, Min}, Field {*this, Sec}};
};

// Gives each field test the process-wide values of program start, whatever ran before it.
class CountDownFields : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProcessState(); }
};

} // namespace

TEST_F(CountDownFields, StepsWrapAndCarryFromSecondsToHours)
{
    // In the first row 59 seconds step to 60, which becomes 00 with a carry; minutes do the same,
    // and hours reach 24 and wrap to 00. A step down from zero borrows along the same path.
    struct Case {
        const char *h, *m, *s;
        int field, step;
        const char* result;
    } const cases[] = {
        {"23", "59", "59", Fields::Sec, +1, "00:00:00"},
        {"00", "00", "00", Fields::Sec, -1, "23:59:59"},
        {"00", "00", "09", Fields::Sec, +1, "00:00:10"},
        {"00", "00", "10", Fields::Sec, -1, "00:00:09"},
        {"01", "00", "00", Fields::Sec, -1, "00:59:59"},
        {"00", "59", "00", Fields::Min, +1, "01:00:00"},
        {"05", "00", "30", Fields::Min, -1, "04:59:30"},
        {"23", "10", "00", Fields::Hour, +1, "00:10:00"},
        {"00", "10", "00", Fields::Hour, -1, "23:10:00"},
        {"08", "10", "00", Fields::Hour, +1, "09:10:00"},
    };
    for (const Case& c : cases) {
        // The stepped field is also the focused one, as when a user works in it.
        Fields fields(c.h, c.m, c.s, c.field);
        StepCountDownField(fields.field[c.field], c.step);
        EXPECT_EQ(fields.shown(), c.result)
            << c.h << ":" << c.m << ":" << c.s << " field " << c.field << " by " << c.step;
    }
}

TEST_F(CountDownFields, TypedValuesAboveTheRangeBecomeZeroWithACarry)
{
    // What exceeds the range is dropped, not carried over: 75 seconds give one minute and 00, not
    // 15. Likewise -3 minutes become 59, not 57, with one hour borrowed, and 00 hours wrap to 23.
    struct Case {
        int field;
        const char* typed;
        const char* result;
    } const cases[] = {
        {Fields::Sec, "75", "00:01:00"}, // not 15 seconds
        {Fields::Sec, "60", "00:01:00"}, {Fields::Min, "99", "01:00:00"},
        {Fields::Hour, "30", "00:00:00"}, // hours wrap alone
        {Fields::Hour, "24", "00:00:00"}, {Fields::Sec, "7", "00:00:7"}, // the focused field is padded when it is left
        {Fields::Min, "-3", "23:59:00"}, // a borrow from hours that wrap
    };
    for (const Case& c : cases) {
        Fields fields("00", "00", "00", c.field);
        fields.field[c.field].setText(c.typed);
        EXPECT_EQ(fields.shown(), c.result) << "typed " << c.typed << " into field " << c.field;
    }
}

TEST_F(CountDownFields, PaddingGivesShortTextsALeadingZero)
{
    // Padding alone, on a field no rule is wired to.
    struct Plain : platform::FieldBox {
        std::string text() const override { return value; }
        void setText(const std::string& text) override { value = text; }
        void selectAll() override { }
        bool isActiveControl() const override { return false; }
        std::string value;
    };
    struct Case {
        const char* text;
        // One zero is put before a text shorter than two characters, so an empty text ends as "0",
        // not "00".
        const char* padded;
    } const cases[] = {{"", "0"}, {"7", "07"}, {"07", "07"}, {"123", "123"}};
    for (const Case& c : cases) {
        Plain field;
        field.value = c.text;
        PadCountDownField(field);
        EXPECT_EQ(field.value, c.padded) << c.text;
    }
}

TEST_F(CountDownFields, ATextThatIsNoNumberFailsAndIsKept)
{
    Fields fields("00", "00", "00", Fields::Sec);
    try {
        // The rule runs inside setText, so its conversion error comes out of this call.
        fields.field[Fields::Sec].setText("4x");
        ADD_FAILURE() << "took a text that is no number";
    } catch (const platform::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'4x' is not a valid integer value");
    }
    EXPECT_EQ(fields.field[Fields::Sec].text(), "4x");
    // An empty part is an error too, not a zero.
    EXPECT_THROW(CountDownSetSeconds("00", "", "00"), platform::EConvertError);
}

TEST(CountDown, SetTimeAndTimeLeftInWholeElapsedSeconds)
{
    testing_support::ResetProcessState();
    EXPECT_EQ(CountDownSetSeconds("00", "10", "00"), 600);
    EXPECT_EQ(CountDownSetSeconds("23", "59", "59"), 86399);
    EXPECT_EQ(CountDownSetSeconds("7", "05", "3"), 7 * 3600 + 5 * 60 + 3);
    // Hours are held to a day here, though ParseCountDown takes up to 99:59:59.
    EXPECT_THROW(CountDownSetSeconds("24", "00", "00"), platform::EConvertError);

    // The second argument is in milliseconds, and a begun second does not count: 2999 is 2 whole
    // seconds and leaves 8, while 3000 leaves 7. The result is not held at zero, so 1003 with
    // nothing set gives -1.
    EXPECT_EQ(CountDownLeft(10, 0), 10);
    EXPECT_EQ(CountDownLeft(10, 2999), 8);
    EXPECT_EQ(CountDownLeft(10, 3000), 7);
    EXPECT_EQ(CountDownLeft(10, 9999), 1);
    EXPECT_EQ(CountDownLeft(10, 10000), 0);
    EXPECT_EQ(CountDownLeft(0, 1003), -1);
}

TEST(CountDown, TheSoundCycleIsFiveTicksOnFiftyFiveOff)
{
    SoundCycle cycle;
    std::string pattern;
    // 125 ticks cover two full cycles of 60 and the five sounding ticks that open the third, so
    // the restart is checked twice.
    for (int i = 0; i < 125; ++i)
        pattern += cycle.tick() ? 'S' : '.';
    const std::string minute = "SSSSS" + std::string(55, '.');
    EXPECT_EQ(pattern, minute + minute + "SSSSS");
}

TEST(ParseCountDown, TakesSecondsUnitsAndClockForms)
{
    // A bare number is seconds, and two clock parts are minutes and seconds. With units the first
    // may pass 59, as in "90m", but "1:60" is refused. Units must go from large to small without
    // repeats, and none may be missing after the first, so "30m1h", "1h1h" and "1h30" fail. Zero
    // fails in each form, and 359999 seconds is the last value taken, 360000 the first refused.
    const struct {
        const char* text;
        std::optional<std::int64_t> seconds;
    } cases[] = {{"90", 90}, {"1", 1}, {"5m", 300}, {"1h30m", 5400}, {"2h5s", 7205}, {"1h30m15s", 5415}, {"45s", 45},
        {"90m", 5400}, {"0:10:00", 600}, {"5:00", 300}, {"99:59:59", LongestCountDown}, {"359999", LongestCountDown},
        {"0", std::nullopt}, {"0:00", std::nullopt}, {"0m", std::nullopt}, {"360000", std::nullopt},
        {"100:00:00", std::nullopt}, {"", std::nullopt}, {"m", std::nullopt}, {"5", 5}, {"-5", std::nullopt},
        {"5 m", std::nullopt}, {"30m1h", std::nullopt}, {"1h1h", std::nullopt}, {"1h30", std::nullopt},
        {"1:60", std::nullopt}, {"1:2:3:4", std::nullopt}, {"1::2", std::nullopt}, {"5x", std::nullopt},
        {"1.5m", std::nullopt}, {"99999999999999", std::nullopt}, {"12:", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseCountDown(c.text), c.seconds) << '"' << c.text << '"';
}
