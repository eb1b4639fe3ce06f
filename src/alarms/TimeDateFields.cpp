// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor's time and date boxes: the rules that keep them in range as they are typed and stepped.
#include "alarms/TimeDateFields.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmListLine.h"
#include "alarms/AlarmState.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Translate.h"
#include "platform/VirtualKeys.h"

#include <cctype>

using platform::Pad;

namespace {

// Reads the box as it stands. A text that is no number yields no value: the conversion throws and
// ends the calling handler there, so the code after a Value call can count on a number.
int Value(const platform::FieldBox& box)
{
    return platform::StrToInt(box.text());
}

// Writes the number without a leading zero, so callers add Pad where two digits are wanted.
// Setting the text runs the box's change handler first, so the box may already be back in range
// when the caller reads it again.
void SetValue(platform::FieldBox& box, int value)
{
    box.setText(platform::IntToStr(value));
}

// Hours and months: above 12 is "01", below 1 is "12".
void KeepOnDial(platform::FieldBox& box)
{
    if (Value(box) > 12)
        box.setText("01");
    if (Value(box) < 1)
        box.setText("12");
}

bool TwentyFourHour()
{
    return platform::FormatConventions().TwentyFourHour;
}

// Hours on the 24-hour dial: above 23 is "00", below 0 is "23".
void KeepHourOnDial(platform::FieldBox& box)
{
    if (!TwentyFourHour()) {
        KeepOnDial(box);
        return;
    }
    // A minute carry past 23 arrives here as 24 and becomes "00"; a borrow below 0 arrives as -1
    // and becomes "23".
    if (Value(box) > 23)
        box.setText("00");
    if (Value(box) < 0)
        box.setText("23");
}

// Claims the two arrow keys for stepping and marks them as used by setting key to 0; other keys
// pass unchanged. A caller that needs the direction must copy the key first.
bool Swallowed(int& key)
{
    if (key != platform::VK_UP && key != platform::VK_DOWN)
        return false;
    key = 0;
    return true;
}

// Meaningful only for a key that Swallowed accepted: whatever is not VK_UP counts as Downward.
Direction DirectionOf(int key)
{
    return key == platform::VK_UP ? Direction::Upward : Direction::Downward;
}

// Turns the exception of an impossible date into a plain false for the search in
// ValidateDateFields. The date argument is written only on success.
bool TryDateOfFields(
    const std::string& month, const std::string& day, const std::string& year, platform::TDateTime& date)
{
    try {
        date = DateOfFields(month, day, year);
        return true;
    } catch (const platform::EConvertError&) {
        return false;
    }
}

} // namespace

std::string YearDigits(int year)
{
    const std::string text = platform::IntToStr(year);
    // Cut from the text rather than computed, so a zero survives: 2005 gives "05". A text of two
    // characters or fewer gives an empty result.
    return text.size() > 2 ? text.substr(2, 2) : std::string();
}

platform::TDateTime DateOfFields(const std::string& month, const std::string& day, const std::string& year)
{
    // The fields must be joined in the order in which StrToDate reads them: 14 March 25 becomes
    // "14/3/25" for "dmy" but "3/14/25" for "mdy".
    const std::string order = DateFieldOrder();
    const auto text = [&](char separator) {
        std::string joined;
        for (const char field : order) {
            if (!joined.empty())
                joined += separator;
            joined += field == 'm' ? month : field == 'd' ? day : year;
        }
        return joined;
    };
    try {
        return platform::StrToDate(text(platform::FormatConventions().DateSeparator));
    } catch (const platform::EConvertError&) {
        throw platform::EConvertError(platform::Tr("Convert", "'%1' is not a valid date").arg(text('/')));
    }
}

std::string DateFieldOrder()
{
    std::string order;
    // Takes each field letter at its first appearance and skips repeats and separators:
    // "dd/MM/yyyy" gives "dmy". A pattern that lacks one of the three letters falls back to "mdy".
    for (const char c : platform::FormatConventions().ShortDateFormat) {
        const char field = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((field == 'm' || field == 'd' || field == 'y') && order.find(field) == std::string::npos)
            order += field;
    }
    return order.size() == 3 ? order : "mdy";
}

// Time groups.

TimeFields::TimeFields(Group group, platform::FieldBox& hour, platform::FieldBox& minute, platform::FieldBox& ap)
    : group_(group)
    , hour_(hour)
    , minute_(minute)
    , ap_(ap)
{
}

// A text other than exactly "AM" becomes "AM", so an odd entry is put right by the first toggle.
void TimeFields::ToggleAP()
{
    ap_.setText(ap_.text() == "AM" ? "PM" : "AM");
}

// Runs for texts set by code as well as for typing, so loading an alarm also marks it as changed
// and the loading code has to clear the mark afterwards.
void TimeFields::HourChange()
{
    Alarms.AlarmChanged = true;
    KeepHourOnDial(hour_);
    // While the user types in the box, "1" must be able to become "12".
    if (!hour_.isActiveControl())
        Pad(hour_);
}

void TimeFields::HourEnter()
{
    if (group_ == Group::Start)
        hour_.selectAll();
}

void TimeFields::HourExit()
{
    // The start group reads the number once more on leaving; the stop group relies on HourChange
    // having kept the range.
    if (group_ == Group::Start)
        KeepHourOnDial(hour_);
    Pad(hour_);
}

void TimeFields::StepHour(Direction direction)
{
    if (TwentyFourHour()) {
        // Going down adds 23 instead of subtracting 1, which keeps the sum positive: 0 gives 23
        // and 5 gives 28 % 24 = 4.
        SetValue(hour_, (Value(hour_) + (direction == Direction::Upward ? 1 : 23)) % 24);
        Pad(hour_);
        hour_.selectAll();
        return;
    }
    if (direction == Direction::Upward) {
        // Noon and midnight lie between 11 and 12, so AM/PM turns there and not at the wrap from
        // 12 to 1: 11 AM steps up to 12 PM. The text must be tested before the hour changes.
        if (hour_.text() == "11")
            ToggleAP();
        SetValue(hour_, Value(hour_) + 1);
        if (Value(hour_) > 12)
            hour_.setText("01");
    } else {
        // The mirror case: 12 PM steps down to 11 AM, while 1 steps to 0 and shows "12" in the
        // same half of the day.
        if (hour_.text() == "12")
            ToggleAP();
        SetValue(hour_, Value(hour_) - 1);
        if (Value(hour_) < 1)
            hour_.setText("12");
    }
    Pad(hour_);
    hour_.selectAll();
}

void TimeFields::HourKeyDown(int& key)
{
    const int pressed = key;
    if (Swallowed(key))
        StepHour(DirectionOf(pressed));
}

void TimeFields::MinuteChange()
{
    Alarms.AlarmChanged = true;
    // The minute is put back in range before the hour moves, so the nested change event finds
    // nothing more to carry. With 11 AM and 60 minutes the boxes become 12:00 PM. The hour may be
    // written as 13 or 24 here; its own change handler wraps it.
    if (Value(minute_) > 59) {
        minute_.setText("00");
        if (hour_.text() == "11" && !TwentyFourHour())
            ToggleAP();
        SetValue(hour_, Value(hour_) + 1);
    }
    if (Value(minute_) < 0) {
        minute_.setText("59");
        if (hour_.text() == "12" && !TwentyFourHour())
            ToggleAP();
        SetValue(hour_, Value(hour_) - 1);
    }
}

void TimeFields::MinuteExit()
{
    Pad(minute_);
}

void TimeFields::StepMinute(Direction direction)
{
    if (direction == Direction::Upward) {
        // Writing 60 runs MinuteChange, which shows "00" and carries into the hour. The test below
        // then finds a value in range; the carry itself depends on that change event.
        SetValue(minute_, Value(minute_) + 1);
        if (Value(minute_) > 59)
            minute_.setText("00");
    } else {
        SetValue(minute_, Value(minute_) - 1);
        if (Value(minute_) < 0)
            minute_.setText("59");
    }
    Pad(minute_);
    minute_.selectAll();
}

void TimeFields::MinuteKeyDown(int& key)
{
    const int pressed = key;
    if (Swallowed(key))
        StepMinute(DirectionOf(pressed));
}

void TimeFields::APChange()
{
    Alarms.AlarmChanged = true;
}

void TimeFields::APExit()
{
    std::string text = ap_.text();
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // One letter is enough: "a" gives "AM", while a text without an A, even an empty one, gives
    // "PM".
    ap_.setText(text.find('A') != std::string::npos ? "AM" : "PM");
}

// Only a capital "A" counts here, so a typed "am" steps to "AM".
void TimeFields::StepAP()
{
    ap_.setText(ap_.text().find('A') != std::string::npos ? "PM" : "AM");
    ap_.selectAll();
}

void TimeFields::APKeyDown(int& key)
{
    if (Swallowed(key))
        StepAP();
}

// Boxes are matched by address, so the pointer must be to the very objects this group was built
// with. A null pointer matches none.
void TimeFields::CtrlClick(Direction direction, const platform::FieldBox* focusControl)
{
    if (focusControl == &hour_)
        StepHour(direction);
    else if (focusControl == &minute_)
        StepMinute(direction);
    else if (focusControl == &ap_)
        StepAP();
}

// The date group.

DateFields::DateFields(
    platform::FieldBox& month, platform::FieldBox& day, platform::FieldBox& year, CaptionLabel& dayName)
    : month_(month)
    , day_(day)
    , year_(year)
    , dayName_(dayName)
{
}

void DateFields::ValidateDateFields(Direction direction)
{
    platform::TDateTime date = 0;
    while (!TryDateOfFields(month_.text(), day_.text(), year_.text(), date)) {
        // With no date in this month and year, or no day left below 1, no
        // step of the day can help.
        platform::TDateTime first = 0;
        // Day 1 exists in every month, so a failure with it puts the blame on the month or the
        // year. This check is what ends the loop when changing the day is useless.
        if (!TryDateOfFields(month_.text(), "1", year_.text(), first)
            || (direction == Direction::Downward && Value(day_) < 1)) {
            dayName_.setCaption("");
            return;
        }
        if (direction == Direction::Upward) {
            // Upward, 31 April goes to 32, then by way of "00" to 1. Downward, 31 February 25 goes
            // through 30 and 29 to 28.
            if (Value(day_) > 31)
                day_.setText("00");
            SetValue(day_, Value(day_) + 1);
        } else {
            SetValue(day_, Value(day_) - 1);
        }
    }
    dayName_.setCaption(WeekdayName(static_cast<std::int16_t>(platform::DayOfWeek(date))));
}

void DateFields::MonthChange()
{
    Alarms.AlarmChanged = true;
    KeepOnDial(month_);
    Pad(month_);
    // Downward keeps the day at the month's end: 31 March changed to April becomes 30 April, not
    // the 1st.
    ValidateDateFields(Direction::Downward);
}

void DateFields::MonthEnter()
{
    month_.selectAll();
}

void DateFields::MonthExit()
{
    KeepOnDial(month_);
    Pad(month_);
}

void DateFields::StepMonth(Direction direction)
{
    // May write 13 or 0: MonthChange, run by the new text, turns these into "01" and "12". The
    // year stays as it is.
    SetValue(month_, Value(month_) + (direction == Direction::Upward ? 1 : -1));
    Pad(month_);
    month_.selectAll();
}

void DateFields::MonthKeyDown(int& key)
{
    const int pressed = key;
    if (Swallowed(key))
        StepMonth(DirectionOf(pressed));
}

void DateFields::DayChange()
{
    // The date is not checked while the day is being typed, since a half-typed day would be moved
    // under the user's hands; DayExit does it.
    Alarms.AlarmChanged = true;
}

void DateFields::DayExit()
{
    if (Value(day_) > 0) {
        // A day that is too large wraps to the 1st, so 31 in April becomes 1. Zero or less takes
        // the branch below and ends on the month's last day.
        if (Value(day_) > 31)
            day_.setText("01");
        ValidateDateFields(Direction::Upward);
    }
    if (Value(day_) < 1) {
        day_.setText("31");
        ValidateDateFields(Direction::Downward);
    }
    Pad(day_);
}

void DateFields::StepDay(Direction direction)
{
    if (direction == Direction::Downward) {
        SetValue(day_, Value(day_) - 1);
        // Starts from 31 whatever the month; the downward check below then finds its last day, 28
        // for February 25.
        if (Value(day_) < 1)
            day_.setText("31");
    } else {
        SetValue(day_, Value(day_) + 1);
        if (Value(day_) > 31)
            day_.setText("01");
    }
    ValidateDateFields(direction);
    Pad(day_);
    day_.selectAll();
}

void DateFields::DayKeyDown(int& key)
{
    const int pressed = key;
    if (Swallowed(key))
        StepDay(DirectionOf(pressed));
}

void DateFields::YearChange()
{
    Alarms.AlarmChanged = true;
    // Matters for leap days: 29 February 24 becomes the 28th when the year changes to 25.
    ValidateDateFields(Direction::Downward);
}

void DateFields::StepYear(Direction direction)
{
    if (direction == Direction::Upward) {
        // The box keeps two characters: 100 would stay as "10".
        const int next = Value(year_) + 1;
        if (next > 99)
            year_.setText("00");
        else
            SetValue(year_, next);
    } else if (Value(year_) < 1) {
        year_.setText("99");
    } else {
        SetValue(year_, Value(year_) - 1);
    }
    Pad(year_);
    year_.selectAll();
}

void DateFields::YearKeyDown(int& key)
{
    const int pressed = key;
    if (Swallowed(key))
        StepYear(DirectionOf(pressed));
}

void DateFields::CtrlClick(Direction direction, const platform::FieldBox* focusControl)
{
    if (focusControl == &month_)
        StepMonth(direction);
    else if (focusControl == &day_)
        StepDay(direction);
    else if (focusControl == &year_)
        StepYear(direction);
}

void DateFields::ShowToday()
{
    const platform::DateParts today = platform::DecodeDate(platform::Date());
    // The year's and the month's change check the date with the day shown
    // before, which may be a typed text that is no number.
    day_.setText("1");
    year_.setText(YearDigits(today.year));
    SetValue(month_, today.month);
    Pad(month_);
    // The real day goes in last, when month and year are in place: a 31 set earlier could have
    // been moved down to fit the month shown before.
    SetValue(day_, today.day);
    Pad(day_);
    // A change of the day alone does not refresh the weekday name, so it is done here.
    ValidateDateFields(Direction::Downward);
}
