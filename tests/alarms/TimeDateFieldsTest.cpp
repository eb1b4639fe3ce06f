// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the alarm editor's time and date boxes: typing, stepping, carrying and leaving them.
#include "AlarmTesting.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmState.h"
#include "alarms/TimeDateFields.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/VirtualKeys.h"

#include <functional>
#include <string>

namespace {

using namespace alarm_testing;

// An edit box whose change event runs inside setText, as the form library's
// does, and that keeps two characters, as the editor's boxes do.
struct Box : platform::FieldBox {
    // Tests that assign this directly skip both the change event and the two-character cut, so
    // they can set up a state without any field rule running.
    std::string value;
    bool selected = false;
    bool active = false;
    std::function<void()> onChange;
    int changes = 0;

    std::string text() const override { return value; }
    void setText(const std::string& whole) override
    {
        // The cut comes before the comparison, so text that differs only past its second character
        // counts as no change.
        const std::string text = whole.substr(0, 2);
        // Equal text raises no event. A change handler may therefore write its corrected text back
        // into the same box: the nested call ends here once the text has settled, instead of
        // recursing without end.
        if (text == value)
            return;
        // The value is stored before the event runs, because the handler reads it back through
        // text(). The selection is dropped too, so a box found selected after a step was selected
        // again after its last change.
        value = text;
        selected = false;
        ++changes;
        if (onChange)
            onChange();
    }
    void selectAll() override { selected = true; }
    // Set by the tests rather than by real focus. Field rules can ask for it to tell a box being
    // typed into from one changed by a carry.
    bool isActiveControl() const override { return active; }
};

struct Label : CaptionLabel {
    void setCaption(const std::string& text) override { caption = text; }
    // Starts as a placeholder that is not empty, so a test that expects an empty caption proves
    // that the label was really cleared.
    std::string caption = "DayName";
};

// The editor's three groups with their change handlers connected.
class Fields : public AlarmFixture {
protected:
    // The time boxes are filled before their handlers are connected, and the date boxes by direct
    // assignment, so no rule runs on a half-filled group. AlarmChanged is cleared last, so a test
    // that finds it true knows its own edit set it.
    void SetUp() override
    {
        AlarmFixture::SetUp();
        for (auto* group : {&start, &stop}) {
            group->hour().setText("12");
            group->minute().setText("00");
            group->ap().setText("PM");
        }
        sHour.onChange = [this] { start.HourChange(); };
        sMin.onChange = [this] { start.MinuteChange(); };
        sAP.onChange = [this] { start.APChange(); };
        cHour.onChange = [this] { stop.HourChange(); };
        cMin.onChange = [this] { stop.MinuteChange(); };
        cAP.onChange = [this] { stop.APChange(); };
        month.value = "11";
        day.value = "15";
        year.value = "95";
        month.onChange = [this] { date.MonthChange(); };
        day.onChange = [this] { date.DayChange(); };
        year.onChange = [this] { date.YearChange(); };
        Alarms.AlarmChanged = false;
    }

    // "hh:mm AP" into a group's boxes, without running their rules.
    static void Show(TimeFields& group, const std::string& time)
    {
        // The casts are valid because both groups of this fixture are built on Box objects. Text
        // positions are fixed: hour at 0, minute at 3, AM/PM from 6 to the end. The text needs at
        // least six characters, since substr throws when it starts past the end; "23:59 " gives an
        // empty AM/PM box.
        static_cast<Box&>(group.hour()).value = time.substr(0, 2);
        static_cast<Box&>(group.minute()).value = time.substr(3, 2);
        static_cast<Box&>(group.ap()).value = time.substr(6);
    }
    static std::string Shown(const TimeFields& group)
    {
        return group.hour().text() + ":" + group.minute().text() + " " + group.ap().text();
    }
    // Takes "mm/dd/yy" by position and runs no handler, so impossible dates can be set up. The
    // year is whatever follows the second slash: "11/31/" leaves it empty and "11/31/-1" makes it
    // "-1".
    void showDate(const std::string& text)
    {
        month.value = text.substr(0, 2);
        day.value = text.substr(3, 2);
        year.value = text.substr(6);
    }
    std::string shownDate() const { return month.value + "/" + day.value + "/" + year.value; }

    // The user types into a box that has the focus, then leaves it.
    static void Type(Box& box, const std::string& text)
    {
        // Focus is given first because the change handler runs inside setText and may ask for it.
        // The box keeps the focus afterwards; a caller that tests leaving clears active and calls
        // the exit handler itself.
        box.active = true;
        box.setText(text);
    }

    // The boxes stand before the groups that are built on them, since members are constructed in
    // declaration order and destroyed in reverse. The same holds for the date boxes and the label
    // before date.
    Box sHour, sMin, sAP, cHour, cMin, cAP;
    TimeFields start {TimeFields::Group::Start, sHour, sMin, sAP};
    TimeFields stop {TimeFields::Group::Stop, cHour, cMin, cAP};
    Box month, day, year;
    Label dayName;
    DateFields date {month, day, year, dayName};
};

// The plain names go through the key handlers and the Spin names through CtrlClick, so both ways
// of stepping are held to the same results.
enum class Act {
    HourUp,
    HourDown,
    MinuteUp,
    MinuteDown,
    APKey,
    SpinHourUp,
    SpinHourDown,
    SpinMinuteUp,
    SpinMinuteDown,
    SpinAP
};

struct TimeCase {
    const char* before;
    Act act;
    const char* after;
};

void Apply(TimeFields& group, Act act)
{
    // The key handlers take the key by reference and set it to 0 once they have used it, so each
    // call needs a fresh variable rather than a shared constant.
    int up = platform::VK_UP;
    int down = platform::VK_DOWN;
    switch (act) {
    case Act::HourUp: group.HourKeyDown(up); break;
    case Act::HourDown: group.HourKeyDown(down); break;
    case Act::MinuteUp: group.MinuteKeyDown(up); break;
    case Act::MinuteDown: group.MinuteKeyDown(down); break;
    case Act::APKey: group.APKeyDown(up); break;
    case Act::SpinHourUp: group.CtrlClick(Direction::Upward, &group.hour()); break;
    case Act::SpinHourDown: group.CtrlClick(Direction::Downward, &group.hour()); break;
    case Act::SpinMinuteUp: group.CtrlClick(Direction::Upward, &group.minute()); break;
    case Act::SpinMinuteDown: group.CtrlClick(Direction::Downward, &group.minute()); break;
    case Act::SpinAP: group.CtrlClick(Direction::Upward, &group.ap()); break;
    }
}

TEST_F(Fields, StepsCarryMinutesIntoHoursAndHoursIntoAmPm)
{
    // AM/PM flips between 11 and 12, not between 12 and 1. 11:59 AM plus a minute makes the minute
    // 60, which becomes 00 and carries the hour to 12, giving 12:00 PM; 12:59 PM carries to 01:00
    // and stays PM. A lower-case "am" steps to "AM", not to "PM".
    const TimeCase cases[] = {
        {"12:30 AM", Act::HourUp, "01:30 AM"},
        {"11:30 AM", Act::HourUp, "12:30 PM"},
        {"01:30 PM", Act::HourDown, "12:30 PM"},
        {"12:30 PM", Act::HourDown, "11:30 AM"},
        {"09:30 AM", Act::HourUp, "10:30 AM"},
        {"11:59 AM", Act::MinuteUp, "12:00 PM"},
        {"12:59 PM", Act::MinuteUp, "01:00 PM"},
        {"11:59 PM", Act::MinuteUp, "12:00 AM"},
        {"12:00 AM", Act::MinuteDown, "11:59 PM"},
        {"01:00 PM", Act::MinuteDown, "12:59 PM"},
        {"09:05 AM", Act::MinuteDown, "09:04 AM"},
        {"09:09 AM", Act::MinuteUp, "09:10 AM"},
        {"09:09 AM", Act::APKey, "09:09 PM"},
        {"09:09 PM", Act::APKey, "09:09 AM"},
        {"09:09 am", Act::APKey, "09:09 AM"},
        {"11:00 AM", Act::SpinHourUp, "12:00 PM"},
        {"12:00 PM", Act::SpinHourUp, "01:00 PM"},
        {"01:00 AM", Act::SpinHourDown, "12:00 AM"},
        {"10:59 AM", Act::SpinMinuteUp, "11:00 AM"},
        {"10:00 AM", Act::SpinMinuteDown, "09:59 AM"},
        {"10:00 AM", Act::SpinAP, "10:00 PM"},
    };
    // Both groups run the whole table, as their stepping rules must agree even where their enter
    // and exit rules differ.
    for (auto* group : {&start, &stop}) {
        for (const TimeCase& c : cases) {
            Show(*group, c.before);
            // Keys and spin clicks reach a box that has the focus.
            static_cast<Box&>(group->hour()).active = c.act == Act::HourUp || c.act == Act::HourDown
                || c.act == Act::SpinHourUp || c.act == Act::SpinHourDown;
            Apply(*group, c.act);
            EXPECT_EQ(Shown(*group), c.after) << c.before << ", act " << static_cast<int>(c.act);
        }
    }
}

TEST_F(Fields, ArrowKeysAreSwallowedAndLeaveTheBoxSelectedOtherKeysAreLeftAlone)
{
    int key = platform::VK_UP;
    // Assigned directly, so the hour and AM/PM keep the 12 and PM from SetUp; this is why the
    // group reads 12:06 PM at the end.
    sMin.value = "05";
    start.MinuteKeyDown(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(sMin.value, "06");
    EXPECT_TRUE(sMin.selected);
    EXPECT_TRUE(Alarms.AlarmChanged);

    // The three date handlers share one signature, so a pointer to member runs the same check on
    // each. A key that is not used must keep its value, or the box would never receive the typed
    // character.
    for (auto handler : {&DateFields::MonthKeyDown, &DateFields::DayKeyDown, &DateFields::YearKeyDown}) {
        key = 'A';
        (date.*handler)(key);
        EXPECT_EQ(key, 'A');
    }
    key = 'A';
    start.HourKeyDown(key);
    EXPECT_EQ(key, 'A');
    EXPECT_EQ(shownDate(), "11/15/95");
    EXPECT_EQ(Shown(start), "12:06 PM");
}

TEST_F(Fields, TypedHoursAndMinutesKeepInRange)
{
    // Two results are kept because padding waits for the exit while range rules act at once. A
    // typed hour "7" stays "7" until the box is left and then becomes "07", but "13" turns into
    // "01" immediately.
    struct Typed {
        bool inHour;
        const char* text;
        const char* whileTyping;
        const char* afterLeaving;
    };
    // Typing 13 wraps the hour to 01 without touching PM. Typing 75 as the minute resets it to 00
    // and carries one hour, so 12:00 PM becomes 01:00 PM; the excess 15 minutes are dropped.
    const Typed cases[] = {
        {true, "7", "7:00 PM", "07:00 PM"},
        {true, "0", "12:00 PM", "12:00 PM"},
        {true, "13", "01:00 PM", "01:00 PM"},
        {false, "75", "01:00 PM", "01:00 PM"},
        {false, "7", "12:7 PM", "12:07 PM"},
    };
    for (const Typed& c : cases) {
        // Puts back the same start for each case. No typed text equals the 12 or 00 it replaces,
        // so the change handler runs every time.
        Show(start, "12:00 PM");
        Box& box = c.inHour ? sHour : sMin;
        Type(box, c.text);
        EXPECT_EQ(Shown(start), c.whileTyping) << c.text;
        box.active = false;
        if (c.inHour)
            start.HourExit();
        else
            start.MinuteExit();
        EXPECT_EQ(Shown(start), c.afterLeaving) << c.text;
    }
}

TEST_F(Fields, ACarryFromTheMinutePadsTheHourAtOnce)
{
    // The focus is in the minute box, so the hour that receives the carry is not being typed into
    // and shows 09 instead of 9 without waiting for HourExit.
    Show(start, "08:59 AM");
    Type(sMin, "60");
    EXPECT_EQ(Shown(start), "09:00 AM");
}

TEST_F(Fields, AmPmBoxesTakeAnyCaseOnLeaving)
{
    // Only "am" and "a" end as AM here; empty or unknown text falls to PM. The values are assigned
    // directly, so the result comes from APExit alone.
    const std::pair<const char*, const char*> cases[]
        = {{"pm", "PM"}, {"am", "AM"}, {"a", "AM"}, {"", "PM"}, {"xx", "PM"}};
    for (auto* group : {&start, &stop}) {
        for (const auto& [typed, left] : cases) {
            static_cast<Box&>(group->ap()).value = typed;
            group->APExit();
            EXPECT_EQ(group->ap().text(), left) << typed;
        }
    }
}

TEST_F(Fields, AnEmptiedHourFailsInTheStartGroupAndBecomesTwelveInTheStopGroup)
{
    sHour.value = "";
    // The inner try checks the message and throws again, so that EXPECT_THROW can still see the
    // type of the error. The box must stay empty after the failure.
    EXPECT_THROW(
        {
            try {
                start.HourExit();
            } catch (const platform::EConvertError& e) {
                EXPECT_STREQ(e.what(), "'' is not a valid integer value");
                throw;
            }
        },
        platform::EConvertError);
    EXPECT_EQ(sHour.value, "");

    // The same empty hour raises no error in the stop group, so the two groups cannot share one
    // exit rule for it.
    cHour.value = "";
    stop.HourExit();
    EXPECT_EQ(cHour.value, "12");
    cMin.value = "";
    // Padding only: the minute's change handler takes "0" as it is.
    stop.MinuteExit();
    EXPECT_EQ(cMin.value, "0");
}

TEST_F(Fields, OnlyTheStartHourIsSelectedOnEntering)
{
    start.HourEnter();
    stop.HourEnter();
    EXPECT_TRUE(sHour.selected);
    EXPECT_FALSE(cHour.selected);
}

TEST_F(Fields, ASpinClickStepsItsFocusControlAndNothingForAnotherBox)
{
    Show(start, "10:20 AM");
    start.CtrlClick(Direction::Upward, &sMin);
    EXPECT_EQ(Shown(start), "10:21 AM");
    EXPECT_TRUE(sMin.selected);
    // A box of the other group and a null control must both be ignored: the start group stays at
    // 10:21 AM.
    start.CtrlClick(Direction::Upward, &cMin);
    start.CtrlClick(Direction::Upward, nullptr);
    EXPECT_EQ(Shown(start), "10:21 AM");
}

enum class DateAct {
    MonthUp,
    MonthDown,
    DayUp,
    DayDown,
    YearUp,
    YearDown,
    SpinMonthUp,
    SpinDayUp,
    SpinDayDown,
    SpinYearDown,
    TypeDay,
    TypeMonth
};

struct DateCase {
    const char* before;
    DateAct act;
    const char* typed; // for TypeDay and TypeMonth
    const char* after;
    const char* dayName;
};

TEST_F(Fields, DateStepsWrapAndKeepARealDate)
{
    // A step wraps inside its own field and never carries: 12/15/95 plus a month is 01/15/95, and
    // 11/30 plus a day is 11/01. When a month or year step leaves a day that does not exist, the
    // day falls to the last real one, so 01/31/95 becomes 02/28/95, but 01/31/96 becomes 02/29/96.
    // A typed day past the end goes to 01 and a typed 0 to the last day. Year 00 counts as 1900
    // here, which is why 11/15/00 is a Thursday.
    const DateCase cases[] = {
        {"01/31/95", DateAct::MonthUp, "", "02/28/95", "Tuesday"},
        {"01/31/96", DateAct::MonthUp, "", "02/29/96", "Thursday"},
        {"03/31/95", DateAct::MonthDown, "", "02/28/95", "Tuesday"},
        {"12/15/95", DateAct::MonthUp, "", "01/15/95", "Sunday"},
        {"01/15/95", DateAct::MonthDown, "", "12/15/95", "Friday"},
        {"11/30/95", DateAct::DayUp, "", "11/01/95", "Wednesday"},
        {"11/01/95", DateAct::DayDown, "", "11/30/95", "Thursday"},
        {"02/01/96", DateAct::DayDown, "", "02/29/96", "Thursday"},
        {"11/14/95", DateAct::DayUp, "", "11/15/95", "Wednesday"},
        {"02/29/96", DateAct::YearUp, "", "02/28/97", "Friday"},
        {"02/29/96", DateAct::YearDown, "", "02/28/95", "Tuesday"},
        {"11/15/00", DateAct::YearDown, "", "11/15/99", "Monday"},
        {"11/15/99", DateAct::YearUp, "", "11/15/00", "Thursday"},
        {"11/15/95", DateAct::SpinMonthUp, "", "12/15/95", "Friday"},
        {"12/31/95", DateAct::SpinDayUp, "", "12/01/95", "Friday"},
        {"12/01/95", DateAct::SpinDayDown, "", "12/31/95", "Sunday"},
        {"11/15/00", DateAct::SpinYearDown, "", "11/15/99", "Monday"},
        {"02/15/95", DateAct::TypeDay, "30", "02/01/95", "Wednesday"},
        {"02/15/95", DateAct::TypeDay, "0", "02/28/95", "Tuesday"},
        {"04/15/95", DateAct::TypeDay, "45", "04/01/95", "Saturday"},
        {"04/15/95", DateAct::TypeDay, "9", "04/09/95", "Sunday"},
        {"05/31/95", DateAct::TypeMonth, "6", "06/30/95", "Friday"},
        {"05/31/95", DateAct::TypeMonth, "0", "12/31/95", "Sunday"},
        {"05/31/95", DateAct::TypeMonth, "13", "01/31/95", "Tuesday"},
    };
    for (const DateCase& c : cases) {
        // The label is not reset between cases, so a step that forgot to refresh the weekday would
        // usually be caught showing the previous name.
        showDate(c.before);
        int up = platform::VK_UP;
        int down = platform::VK_DOWN;
        switch (c.act) {
        case DateAct::MonthUp: date.MonthKeyDown(up); break;
        case DateAct::MonthDown: date.MonthKeyDown(down); break;
        case DateAct::DayUp: date.DayKeyDown(up); break;
        case DateAct::DayDown: date.DayKeyDown(down); break;
        case DateAct::YearUp: date.YearKeyDown(up); break;
        case DateAct::YearDown: date.YearKeyDown(down); break;
        case DateAct::SpinMonthUp: date.CtrlClick(Direction::Upward, &month); break;
        case DateAct::SpinDayUp: date.CtrlClick(Direction::Upward, &day); break;
        case DateAct::SpinDayDown: date.CtrlClick(Direction::Downward, &day); break;
        case DateAct::SpinYearDown: date.CtrlClick(Direction::Downward, &year); break;
        case DateAct::TypeDay:
            // Typing runs the change handler, which applies the range rules, and the exit then
            // pads what is left: "9" becomes "09".
            Type(day, c.typed);
            day.active = false;
            date.DayExit();
            break;
        case DateAct::TypeMonth:
            Type(month, c.typed);
            month.active = false;
            date.MonthExit();
            break;
        }
        EXPECT_EQ(shownDate(), c.after) << c.before << ", act " << static_cast<int>(c.act) << " " << c.typed;
        EXPECT_EQ(dayName.caption, c.dayName) << c.before << ", act " << static_cast<int>(c.act);
    }
}

TEST_F(Fields, AOneDigitMonthIsPaddedAtOnceWhileTyping)
{
    // Unlike the hour box, the month is padded while it still has the focus. The weekday follows
    // at once: 01/15/95 is a Sunday.
    Type(month, "1");
    EXPECT_EQ(month.value, "01");
    EXPECT_EQ(dayName.caption, "Sunday");
    EXPECT_TRUE(Alarms.AlarmChanged);
}

TEST_F(Fields, TheCenturyIsTheCurrentDatesOne)
{
    // With the clock in 2025 the year 99 means 2099, which has no 29 February, so the downward
    // search stops at the 28th. The weekday tells the centuries apart, as 28 February 1999 was a
    // Sunday.
    setNow(2025, 3, 1, 9, 0);
    showDate("02/29/99");
    date.ValidateDateFields(Direction::Downward);
    EXPECT_EQ(shownDate(), "02/28/99");
    EXPECT_EQ(dayName.caption, "Saturday"); // 28 February 2099
}

TEST_F(Fields, NoDateToBeFormedEndsAtOnceLeavingTheDay)
{
    // With these texts no change of day in the given direction leads to a real date. Validation
    // must notice that and return, rather than step the day forever, and it leaves the boxes as
    // they are with an empty weekday.
    const std::pair<const char*, const char*> cases[] = {
        {"xx/15/95", "month no number"},
        {"13/15/95", "month above 12"},
        {"00/31/95", "month 0"},
        {"11/31/-1", "negative year"},
        {"11/31/$5", "year not decimal"},
        {"11/31/", "empty year"},
        {"11/00/95", "no day below 1"},
    };
    for (const auto& [shown, why] : cases) {
        for (const Direction direction : {Direction::Upward, Direction::Downward}) {
            showDate(shown);
            // Day 0 is a dead end only when searching downward, so the upward pass leaves this
            // case out.
            if (direction == Direction::Upward && std::string(why) == "no day below 1")
                continue;
            date.ValidateDateFields(direction);
            EXPECT_EQ(shownDate(), shown) << why;
            EXPECT_EQ(dayName.caption, "") << why;
        }
    }
    // The year box has no exit handler: stepping it back to a number mends the date.
    showDate("02/31/-1");
    // setText runs YearChange, which validates the whole date again: in the leap year 1996 day 31
    // comes down to 29. Assigning the value directly would leave the date unmended.
    year.setText("96");
    EXPECT_EQ(shownDate(), "02/29/96");
    EXPECT_EQ(dayName.caption, "Thursday");
}

TEST_F(Fields, ADayThatIsNoNumberFailsWithItsText)
{
    showDate("02/xx/95");
    try {
        date.ValidateDateFields(Direction::Upward);
        // FAIL returns from the test when nothing was thrown. The catch then checks the message,
        // which must quote the text of the day box.
        FAIL() << "no error";
    } catch (const platform::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'xx' is not a valid integer value");
    }
    EXPECT_EQ(day.value, "xx");
}

TEST_F(Fields, TodayShowsTodaysDateAndWeekday)
{
    showDate("02/29/96");
    date.ShowToday();
    EXPECT_EQ(shownDate(), "11/15/95");
    // The expected date comes from the fixture's clock, which stands at 15 November 1995 until a
    // test calls setNow.
    EXPECT_EQ(dayName.caption, "Wednesday");
    // The year is set first: a 31st of a month stays valid on the way.
    setNow(2001, 4, 3, 8, 0);
    // Setting the year gives 01/31/01, which is still valid. The month then passes through 04/31,
    // which does not exist, before the day becomes 03, so the final result must not depend on the
    // corrections made on the way.
    showDate("01/31/96");
    date.ShowToday();
    EXPECT_EQ(shownDate(), "04/03/01");
    EXPECT_EQ(dayName.caption, "Tuesday");
    // Nor does a typed day that is no number stop it.
    showDate("01/xx/96");
    date.ShowToday();
    EXPECT_EQ(shownDate(), "04/03/01");
}

TEST_F(Fields, TheDateTextUsesSlashesWhateverTheSeparator)
{
    // The conventions are shared by the whole program, so the slash is put back at the end. In
    // between, neither reading the fields nor the error text may pick up the dot.
    platform::FormatConventions().DateSeparator = '.';
    EXPECT_EQ(DateOfFields("02", "29", "96"), Day(1996, 2, 29));
    try {
        DateOfFields("02", "30", "96");
        FAIL() << "no error";
    } catch (const platform::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'02/30/96' is not a valid date");
    }
    platform::FormatConventions().DateSeparator = '/';
}

TEST_F(Fields, YearDigitsAreCharactersThreeAndFour)
{
    EXPECT_EQ(YearDigits(1995), "95");
    // The leading zero must survive, so the digits are taken as text: 2000 gives "00" and not "0".
    EXPECT_EQ(YearDigits(2000), "00");
    EXPECT_EQ(YearDigits(2107), "07");
}

TEST_F(Fields, OnTheTwentyFourHourDialHoursRunRoundTheDayWithoutAmPm)
{
    platform::FormatConventions().TwentyFourHour = true;
    // The trailing space keeps the text six characters long and leaves the AM/PM box empty. The
    // steps below build on each other, each starting from the time the last one left.
    Show(start, "23:59 ");
    int key = platform::VK_UP;
    start.HourKeyDown(key);
    EXPECT_EQ(sHour.value, "00");
    // The first call set the key to 0, so it must be assigned again before the next step.
    key = platform::VK_DOWN;
    start.HourKeyDown(key);
    EXPECT_EQ(sHour.value, "23");
    // A minute past 59 carries into the hour, and 24 is the next day's 00.
    sMin.setText("60");
    EXPECT_EQ(sMin.value, "00");
    EXPECT_EQ(sHour.value, "00");
    sHour.setText("13");
    start.HourExit();
    EXPECT_EQ(sHour.value, "13") << "13 is an hour of this dial";
    sHour.setText("30");
    EXPECT_EQ(sHour.value, "00");
    // The time is 00:00 here. A minute below 0 becomes 59 and borrows an hour, which takes the
    // hour from 00 back to 23.
    sMin.setText("-1");
    EXPECT_EQ(sMin.value, "59");
    EXPECT_EQ(sHour.value, "23");
    EXPECT_EQ(sAP.value, "") << "no AM/PM is touched";
    // Later tests expect the twelve-hour dial, and this setting outlives the fixture's boxes.
    platform::FormatConventions().TwentyFourHour = false;
}

} // namespace
