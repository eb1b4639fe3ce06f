// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor's rules without widgets: its controls to a record and back, which controls are enabled.
#include "alarms/AlarmEditing.h"

#include "alarms/AlarmListLine.h"
#include "alarms/AlarmState.h"
#include "alarms/NextOccurrence.h"
#include "alarms/TimeDateFields.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Translate.h"

#include <algorithm>

namespace {

// Joins the box texts into one string and leaves the parsing to StrToTime: "7", "05" and "PM"
// become "7:05 PM". A text it cannot convert throws, which ends ConvertControls before anything is
// stored.
platform::TDateTime TimeOfBoxes(const std::string& hour, const std::string& minute, const std::string& ap)
{
    // A 24-hour editor has no AM/PM box.
    if (platform::FormatConventions().TwentyFourHour)
        return platform::StrToTime(hour + ":" + minute);
    return platform::StrToTime(hour + ":" + minute + " " + ap);
}

// Lists count their selection from 0 and the record's fields count from 1. No selection (-1)
// becomes 0, a value below every valid choice, and ControlsOf turns it back into -1.
std::int16_t Index1(int selected)
{
    return static_cast<std::int16_t>(selected + 1);
}

} // namespace

int EveryMinOf(const std::string& text, int maximum)
{
    // The text is converted before it is limited, so with a maximum of 59 "0" gives 1 and "75"
    // gives 59, while a text that is no number throws. std::clamp needs maximum to be at least 1;
    // EveryMinMaximumOf gives 23 or 59.
    return std::clamp(platform::StrToInt(text), 1, maximum);
}

TAlarmRecord ConvertControls(const AlarmControls& c, const TAlarmRecord& base)
{
    // Saving starts the alarm afresh: no pending stop, no started program.
    TAlarmRecord r;
    // The controls hold only the file-name part of the sound, so the full path has to come from
    // base.
    r.AlarmWav = base.AlarmWav;
    r.Kind = base.Kind;
    // Checked before the assignment, so a text too long for the field is refused with a message
    // and never reaches it.
    CheckAlarmTextFits(c.AlarmText);
    r.AlarmText = c.AlarmText;
    // The caption only tells whether there is a sound; its own text is never stored.
    if (c.AlarmWavCaption.empty())
        r.AlarmWav = NoSoundFile;
    r.STime = TimeOfBoxes(c.STimeHour, c.STimeMin, c.STimeAP);
    r.CTime = TimeOfBoxes(c.CTimeHour, c.CtimeMin, c.CTimeAP);
    // The first checked button in this order decides. With none checked the kind taken from base
    // stays, which may be KindEmpty; StoreEditedAlarm refuses that.
    if (c.OnceBtn)
        r.Kind = KindOnce;
    else if (c.RecursBtn)
        r.Kind = KindRecurs;
    else if (c.EveryBtn)
        r.Kind = KindEvery;
    else if (c.DailyBtn)
        r.Kind = KindDaily;
    // The date, both times and the count are converted for every kind, so a bad date text stops
    // the saving of a Daily alarm too.
    r.AlarmDate = DateOfFields(c.AMonth, c.ADay, c.AYear);
    r.RecursWhich = Index1(c.RecursWhich);
    r.RecursDay = Index1(c.RecursDay);
    // The limit is the one the controls carry and is not worked out again from EveryInterval, so
    // whoever changes the unit must keep EveryMinMaximum in step.
    r.EveryMin = static_cast<std::int16_t>(EveryMinOf(c.EveryMin, c.EveryMinMaximum));
    r.EveryInterval = Index1(c.EveryInterval);
    r.EveryDay = Index1(c.EveryDay);
    r.CTimeActive = c.CTimeActive;
    r.Active = c.Active;
    r.StartMin = c.StartMin;
    // Comes after the schedule fields are filled, because the next time is worked out from them.
    ComputeNextAt(r, false);
    return r;
}

void StoreEditedAlarm(const AlarmControls& controls, AlarmList& list)
{
    // The result goes into a local first, so a throw here leaves EditAlarm and the table
    // untouched.
    const TAlarmRecord stored = ConvertControls(controls, Alarms.EditAlarm);
    // Both refusals come before the old alarm goes; after it nothing can fail.
    if (stored.Kind == KindEmpty)
        throw platform::Exception(platform::Tr("AlarmTable", AlarmWithoutKindMessage));
    // Slots count from 1. With three alarms stored, a CurrentAlarm of 2 replaces the second, while
    // 0 or 4 means a new alarm.
    const bool replaces = Alarms.CurrentAlarm >= 1 && Alarms.CurrentAlarm <= Alarms.AlarmTable.Count();
    if (!replaces && Alarms.AlarmTable.Count() == TAlarmTable::Slots)
        throw platform::Exception(platform::Tr("AlarmTable", AlarmTableFullMessage));
    // The old alarm is removed and the new one inserted, not overwritten in its slot, because an
    // edit can change its place in the order. A full table is no obstacle to this, as the removal
    // frees a slot.
    DeleteCurrentAlarm(list);
    // InsertEditAlarm is handed only the list, so the record must already be in EditAlarm when it
    // runs.
    Alarms.EditAlarm = stored;
    InsertEditAlarm(list);
}

AlarmControls ControlsOf(const TAlarmRecord& r)
{
    AlarmControls c;
    c.AlarmText = r.AlarmText.str();
    c.AlarmWavCaption = FileNamePart(r.AlarmWav.str());
    const TimeTexts start = TimeToTexts(r.STime);
    c.STimeHour = start.hour;
    c.STimeMin = start.minute;
    c.STimeAP = start.ap;
    const TimeTexts stop = TimeToTexts(r.CTime);
    c.CTimeHour = stop.hour;
    c.CtimeMin = stop.minute;
    c.CTimeAP = stop.ap;
    c.CTimeActive = r.CTimeActive;
    c.OnceBtn = r.Kind == KindOnce;
    c.RecursBtn = r.Kind == KindRecurs;
    c.EveryBtn = r.Kind == KindEvery;
    c.DailyBtn = r.Kind == KindDaily;
    const platform::DateParts date = platform::DecodeDate(r.AlarmDate);
    c.AMonth = platform::IntToStr(date.month);
    c.ADay = platform::IntToStr(date.day);
    c.AYear = YearDigits(date.year);
    c.ADayName = WeekdayName(static_cast<std::int16_t>(platform::DayOfWeek(r.AlarmDate)));
    // Undoes Index1: a stored 0 becomes -1, nothing selected.
    c.RecursWhich = r.RecursWhich - 1;
    c.RecursDay = r.RecursDay - 1;
    c.EveryMin = platform::IntToStr(r.EveryMin);
    c.EveryInterval = r.EveryInterval - 1;
    // Takes the control's index, where hours are 1, not the record's field, where minutes are 1
    // and hours 2.
    c.EveryMinMaximum = EveryMinMaximumOf(c.EveryInterval);
    c.EveryDay = r.EveryDay - 1;
    c.Active = r.Active;
    c.StartMin = r.StartMin;
    c.NextLbl = NextLineText(r);
    return c;
}

AlarmControlStates StatesOf(const AlarmControls& c)
{
    // "Weekday" and "Weekend" follow the seven days in RecursDay's list.
    const bool weekly = c.RecursDay >= 7;
    AlarmControlStates s;
    s.NextLbl = c.Active;
    s.DateGroup = c.OnceBtn;
    s.RecursDay = c.RecursBtn;
    s.RecursWhich = c.RecursBtn && !weekly;
    // Index 0 is saved as RecursEveryMatch. For the other kinds the selection passes through
    // unchanged, even when RecursDay stands on "Weekday" or "Weekend".
    s.RecursWhichSelection = c.RecursBtn && weekly ? 0 : c.RecursWhich;
    s.EveryGroup = c.EveryBtn;
    s.StopTime = c.CTimeActive;
    return s;
}

int EveryMinMaximumOf(int everyInterval)
{
    return everyInterval == 1 ? 23 : 59;
}

std::string EveryMinForUnit(const std::string& text, int everyInterval)
{
    if (everyInterval != 1)
        return text;
    try {
        // A number within the limit returns as typed, so "08" keeps its 0. Numbers below 1 pass
        // too; EveryMinOf raises them when the alarm is saved.
        return platform::StrToInt(text) > 23 ? "23" : text;
    } catch (const platform::EConvertError&) {
        // A text that is no number stays as typed; EveryMinOf throws for it on saving.
        return text;
    }
}

int RowAfterDelete(int deleted, int rows)
{
    // With three rows left, deleting row 1 selects row 1 again, while deleting row 3, the last of
    // four, selects row 2.
    return rows == 0 ? -1 : std::min(deleted, rows - 1);
}

TimeTexts TimeToTexts(platform::TDateTime time)
{
    if (platform::FormatConventions().TwentyFourHour)
        return {platform::FormatDateTime("hh", time), platform::FormatDateTime("nn", time), ""};
    // The hour is formatted together with AM/PM to get the 12-hour count, then cut to its two
    // digits: 13:05 gives "01 PM" and so "01".
    return {platform::FormatDateTime("hh AM/PM", time).substr(0, 2), platform::FormatDateTime("nn", time),
        platform::FormatDateTime("AM/PM", time)};
}

std::string FileNamePart(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\:");
    // A path without a separator returns whole, so "NONE" shows as it is; one that ends in a
    // separator gives an empty name.
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string NextAtText(platform::TDateTime nextAt)
{
    // The US order keeps its month without a leading 0, as it always had.
    const std::string& date = platform::FormatConventions().ShortDateFormat;
    return platform::FormatDateTime(
        (date == "mm/dd/yy" ? "m/dd/yy" : date) + " " + platform::ClockTimePattern(), nextAt);
}

std::string NextLineText(const TAlarmRecord& record)
{
    const platform::TDateTime at = ComingAt(record, platform::Now());
    // NoNextAt is a marker and not a moment, so it is caught before it could be formatted as a
    // date.
    return at == NoNextAt ? std::string() : NextAtText(at);
}
