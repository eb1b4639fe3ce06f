#pragma once

#include "alarms/AlarmRecord.h"
#include "alarms/AlarmTable.h"
#include "clock/ProcessState.h"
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
};

// The record the controls describe, with its NextAt computed from the clock.
// From base it takes the sound file's path and the kind when no kind is
// chosen; StopAt and LaunchInstance are 0. An empty sound-file caption stores "NONE". Throws
// EConvertError on the first text that does not convert; nothing else changes.
TAlarmRecord ConvertControls(const AlarmControls& controls, const TAlarmRecord& base);

// Stores the alarm the controls describe: converts every control first, and
// only when all converted replaces the stored alarm CurrentAlarm (if any) by
// it, in order, with its list line; EditAlarm becomes the stored record and
// CurrentAlarm its slot. A new alarm into a full table is refused with
// AlarmTableFullMessage. On any failure the table, the list, EditAlarm and
// CurrentAlarm stay as they were.
void StoreEditedAlarm(const AlarmControls& controls, AlarmList& list);

// Texts of a time of day for the hour, minute and AM/PM boxes: 12:05 in the
// afternoon is "12", "05", "PM"; 00:30 is "12", "30", "AM".
struct TimeTexts {
    std::string hour, minute, ap;
};
TimeTexts TimeToTexts(platform::TDateTime time);

// The file-name part of a path: what follows the last "/", "\" or ":".
std::string FileNamePart(const std::string& path);

// NextAt as the editor shows it, "m/dd/yy h:nn AM/PM".
std::string NextAtText(platform::TDateTime nextAt);

// The spin edit's rule for EveryMin: a number outside 1..maximum becomes the
// nearer limit. Throws EConvertError for a text that is no integer.
int EveryMinOf(const std::string& text, int maximum);
