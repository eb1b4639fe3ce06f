// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor's rules without widgets: its controls to a record and back, which controls are enabled.
#pragma once

#include "alarms/AlarmRecord.h"
#include "alarms/AlarmTable.h"
#include "platform/DateTime.h"

#include <string>

// What the editor's controls hold, as texts, selected indexes (from 0, -1 for
// none) and check states.
struct AlarmControls {
    std::string AlarmText;
    std::string AlarmWavCaption;
    std::string STimeHour, STimeMin, STimeAP;
    std::string CTimeHour, CtimeMin, CTimeAP;
    bool CTimeActive = false;
    bool OnceBtn = false, RecursBtn = false, EveryBtn = false, DailyBtn = false;
    std::string AMonth, ADay, AYear;
    int RecursWhich = -1, RecursDay = -1;
    std::string EveryMin;
    int EveryMinMaximum = 59;
    int EveryInterval = -1, EveryDay = -1;
    bool Active = false, StartMin = false;
    // Shown only, filled by ControlsOf: the weekday of the date and when the
    // alarm is next due.
    std::string ADayName;
    std::string NextLbl;
};

// The controls showing a stored record: the mirror of ConvertControls. A kind
// outside 1..4 checks no kind button; the selections are the record's fields
// less 1, whatever their range.
AlarmControls ControlsOf(const TAlarmRecord& record);

// Which controls are enabled, from the kind chosen and the check boxes. The
// date group is for Once alarms, the day and which-day choices for Recurs
// ones, the count, unit and days for Every ones; the stop time follows its
// check box and the next-due caption the Active one.
struct AlarmControlStates {
    bool NextLbl = false;
    bool DateGroup = false;
    bool RecursDay = false;
    // Off for "Weekday" and "Weekend" too: those recur every week.
    bool RecursWhich = false;
    // RecursWhich's selection: "every" (0) for a Recurs alarm on "Weekday" or
    // "Weekend", else the one shown.
    int RecursWhichSelection = -1;
    bool EveryGroup = false;
    bool StopTime = false;
};
AlarmControlStates StatesOf(const AlarmControls& controls);

// The 23-hour rule: a count of hours (EveryInterval 1) goes to 23 at the
// most, a count of minutes to 59.
int EveryMinMaximumOf(int everyInterval);

// EveryMin's text once the unit changes to everyInterval: hours bring a
// number above 23 down to "23"; any other text stays.
std::string EveryMinForUnit(const std::string& text, int everyInterval);

// The list line shown after line deleted (from 0) went, rows lines being
// left: the line that moved into its place, or the one above when the last
// line went; -1 when the list is empty.
int RowAfterDelete(int deleted, int rows);

// The record the controls describe, with its NextAt computed from the clock.
// From base it takes the sound file's path and the kind when no kind is
// chosen; StopAt and LaunchInstance are 0. An empty sound-file caption stores "NONE". Throws
// EConvertError on the first text that does not convert, platform::Exception
// for an alarm text the record cannot hold (CheckAlarmTextFits); nothing else changes.
TAlarmRecord ConvertControls(const AlarmControls& controls, const TAlarmRecord& base);

// Stores the alarm the controls describe: converts every control first, and
// only when all converted replaces the stored alarm CurrentAlarm (if any) by
// it, in order, with its list line; EditAlarm becomes the stored record and
// CurrentAlarm its slot. Refused before anything changes: a record without a
// kind (no kind button checked, none in EditAlarm), and a new alarm into a
// full table (AlarmTableFullMessage). On any failure the table, the list,
// EditAlarm and CurrentAlarm stay as they were.
void StoreEditedAlarm(const AlarmControls& controls, AlarmList& list);

// Texts of a time of day for the hour, minute and AM/PM boxes: 12:05 in the
// afternoon is "12", "05", "PM"; 00:30 is "12", "30", "AM".
struct TimeTexts {
    std::string hour, minute, ap;
};
TimeTexts TimeToTexts(platform::TDateTime time);

// The file-name part of a path: what follows the last "/", "\" or ":".
std::string FileNamePart(const std::string& path);

// NextAt as the editor shows it, "m/dd/yy h:nn AM/PM" under the US
// conventions, else the short date and the clock's time of day.
std::string NextAtText(platform::TDateTime nextAt);
// The editor's "Next:" line for the record: when it rings next (ComingAt),
// as NextAtText gives it; empty when it never will again.
std::string NextLineText(const TAlarmRecord& record);

// The spin edit's rule for EveryMin: a number outside 1..maximum becomes the
// nearer limit. Throws EConvertError for a text that is no integer.
int EveryMinOf(const std::string& text, int maximum);
