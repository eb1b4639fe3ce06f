// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor's time and date boxes: the rules that keep them in range as they are typed and stepped.
#pragma once

#include "platform/FieldBox.h"

#include "platform/DateTime.h"

#include <string>

// The rules of the alarm editor's time and date boxes: small two-character
// edit boxes that keep themselves in range while the user types, steps them
// with the arrow keys or clicks their spin button. The rules work on the texts
// alone, through the boxes' own change events, so they run without widgets.

// A label that shows a text.
class CaptionLabel {
public:
    virtual ~CaptionLabel() = default;
    virtual void setCaption(const std::string& caption) = 0;
};

enum class Direction { Upward, Downward };

// Hour "01" to "12", minute "00" to "59", "AM" or "PM". Minutes carry into
// hours and hours into AM/PM. On the 24-hour dial (the format conventions'
// TwentyFourHour) the hour is "00" to "23" and the AM/PM box is not used. The start and the stop group differ only in
// how their hour box is entered and left.
class TimeFields {
public:
    enum class Group { Start, Stop };

    TimeFields(Group group, platform::FieldBox& hour, platform::FieldBox& minute, platform::FieldBox& ap);

    void HourChange();
    void HourEnter();
    void HourExit();
    void HourKeyDown(int& key);
    void MinuteChange();
    void MinuteExit();
    void MinuteKeyDown(int& key);
    void APChange();
    void APExit();
    void APKeyDown(int& key);
    // Steps the box that is the spin button's focus control; any other box: nothing.
    void CtrlClick(Direction direction, const platform::FieldBox* focusControl);

    platform::FieldBox& hour() const { return hour_; }
    platform::FieldBox& minute() const { return minute_; }
    platform::FieldBox& ap() const { return ap_; }

private:
    void StepHour(Direction direction);
    void StepMinute(Direction direction);
    void StepAP();
    void ToggleAP();

    Group group_;
    platform::FieldBox& hour_;
    platform::FieldBox& minute_;
    platform::FieldBox& ap_;
};

// Month "01" to "12", day, and the last two digits of the year, always forming
// a real date whose weekday name the day-name label shows.
class DateFields {
public:
    DateFields(platform::FieldBox& month, platform::FieldBox& day, platform::FieldBox& year, CaptionLabel& dayName);

    // Moves an invalid day up (wrapping past the month's end to 1) or down (to
    // the month's last day) until the boxes form a date, then shows its weekday.
    // When no day can help (the month or year is no number or out of range, or
    // a day below 1 is to move further down) it ends at once, leaves the day
    // as it is and shows no weekday name.
    void ValidateDateFields(Direction direction);

    void MonthChange();
    void MonthEnter();
    void MonthExit();
    void MonthKeyDown(int& key);
    void DayChange();
    void DayExit();
    void DayKeyDown(int& key);
    void YearChange();
    void YearKeyDown(int& key);
    void CtrlClick(Direction direction, const platform::FieldBox* focusControl);
    // Today's date in the boxes, year first, then month and day, padded,
    // whatever the boxes held.
    void ShowToday();

    platform::FieldBox& month() const { return month_; }
    platform::FieldBox& day() const { return day_; }
    platform::FieldBox& year() const { return year_; }

private:
    void StepMonth(Direction direction);
    void StepDay(Direction direction);
    void StepYear(Direction direction);

    platform::FieldBox& month_;
    platform::FieldBox& day_;
    platform::FieldBox& year_;
    CaptionLabel& dayName_;
};

// The last two digits of a four-digit year's text, "1995" -> "95".
std::string YearDigits(int year);

// The date of the boxes' texts; a two-digit year takes the century of the
// current date. Throws EConvertError "'m/d/y' is not a valid date", the
// fields in the short date's order and "/" whatever the date separator.
platform::TDateTime DateOfFields(const std::string& month, const std::string& day, const std::string& year);
// The order of the short date's fields: "mdy", "dmy" or "ymd".
std::string DateFieldOrder();
