// SPDX-License-Identifier: GPL-3.0-or-later
// The alarms at a new minute: missed ones rung or listed, then the stop scan and the fire scan.
#pragma once

#include "alarms/AlarmRecord.h"
#include "platform/DateTime.h"

#include <QtGlobal>

#include <optional>
#include <string>

// What an alarm's text asks for, decided in this order.
enum class AlarmClass {
    Sound, // a file alarm naming a sound file
    Program, // any other file alarm: the text is the command line
    Command, // "CMD ...": changes the clock's settings
    Console, // "DOS ...": leaves to run a console program
    Message, // anything else, the empty text too
};

// The file a file alarm names: the part of the text before its first blank
// when that is an existing file, else the whole text when it is one. Names are
// taken as written, relative ones against the current folder.
std::optional<std::string> AlarmFileOf(const std::string& text);
AlarmClass ClassOf(const std::string& text);

// The keyword table of "CMD" alarms applied to Settings.
void ApplyCommandFiring(const std::string& text);
void ApplyCommandStop(const std::string& text);

// The first line of the list of alarms missed beyond the late limit.
constexpr const char* MissedAlarmsTitle = QT_TRANSLATE_NOOP("AlarmScans", "Missed alarms");

// What the scans need of the windows: the core opens none itself.
class AlarmWindows {
public:
    virtual ~AlarmWindows() = default;
    // A new message window; earlier ones stay open.
    virtual void ShowMessageAlarm(const std::string& alarmWav, const std::string& text) = 0;
    // Closes the main window the normal way once the running tick is over.
    virtual void CloseClock() = 0;
    // One window listing the alarms missed beyond the late limit.
    virtual void ShowMissedAlarms(const std::string& list) { ShowMessageAlarm(NoSoundFile, list); }
};
// Without windows a message alarm or a console program is reported on
// standard error and nothing else happens.
void InstallAlarmWindows(AlarmWindows* windows);
// A message window through the installed windows, as a message alarm opens it.
void OpenMessageWindow(const std::string& alarmWav, const std::string& text);

// For every active Once, Recurs or Daily alarm whose StopAt is minuteStamp:
// a file alarm's started program is asked to close its windows (only when the
// process still runs the alarm's program and started when the alarm could
// have started it), a "CMD" alarm switches its voice settings off and plays its sound.
void StopScan(platform::TDateTime minuteStamp);

// For every active alarm whose NextAt is minuteStamp, in slot order: the
// alarm moves on to its next occurrence, then its text is carried out.
void FireScan(platform::TDateTime minuteStamp);

// The alarms whose moment passed since the last scan (at start-up: since the
// alarm file was written) without a scan of their minute: a suspend, the clock
// not running or set forward, a clock change skipping the hour. Each rings
// once, now, as its kind does: on time when only a clock change skipped it,
// else late, a message with "(late by N min)"; one later than Settings.LateLimit
// minutes rings not but is listed in one "Missed alarms" window. Of several
// missed occurrences the latest counts. After the clock was set back by more
// than a minute every alarm is due from the new time instead. Each minute is
// looked at once, so nothing rings twice.
void RingMissedAlarms(platform::TDateTime minuteStamp);

// The tick's alarm work at a new minute: missed alarms rung and the rest
// caught up, then the stop scan, then the fire scan.
void ScanAlarms(platform::TDateTime minuteStamp);
