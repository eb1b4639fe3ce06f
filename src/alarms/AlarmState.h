// SPDX-License-Identifier: GPL-3.0-or-later
// The alarms' process-wide records: the table, the editor's record and slot, the scans' memory, snoozes.
#pragma once

#include "alarms/AlarmRecord.h"
#include "alarms/AlarmTable.h"
#include "alarms/ConsoleProgram.h"
#include "alarms/Snooze.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class AlarmWindows;

// The alarms' process-wide records, each with its value at program start.
// They outlive the editor's windows.
struct AlarmState {
    // Set when the main window is created; the first tick that sees a new
    // minute recomputes when every alarm is next due, then clears it.
    bool RecomputeAlarms = false;

    // The 50 alarms; the alarm editor's working record, the slot it shows (-1
    // for a new alarm not yet saved) and whether its controls hold unsaved
    // changes.
    TAlarmTable AlarmTable;
    TAlarmRecord EditAlarm;
    std::int16_t CurrentAlarm = -1;
    bool AlarmChanged = false;
    // The alarm file was there but could not be read: it holds alarms we never
    // saw, so the save leaves it alone rather than replace it with an empty table.
    bool KeepUnreadAlarmFile = false;
    // When the alarm file read at start-up was written (0 for none): a process
    // id read from it belongs to a program started before then. The programs
    // the alarms started in this run, each with the moment just before.
    platform::TDateTime AlarmFileWritten = 0;
    std::map<std::uint32_t, platform::TDateTime> StartedThisRun;
    // The minute of the last alarm scan (0 before the first) and the local
    // time zone's offset from UTC then, in minutes: what a new minute's scan
    // compares with to see a gap (suspend, the clock set) or a clock change.
    platform::TDateTime LastScanMinute = 0;
    int LastUtcOffset = 0;
    // What opens the alarms' windows; none until the main window installs itself.
    AlarmWindows* InstalledAlarmWindows = nullptr;
    // Told the text of every alarm as it fires; nothing until installed.
    std::function<void(const std::string&)> AlarmFired;
    // Told when the next alarm may have changed between ticks (the table
    // saved, a message snoozed); nothing until installed.
    std::function<void()> NextAlarmChanged;
    // Set by a "DOS" alarm; run once the clock has closed.
    std::optional<ConsoleProgram> PendingConsoleProgram;
    // Message windows put off by Snooze, in the order they were put off.
    std::vector<SnoozedMessage> SnoozedMessages;
};

inline AlarmState Alarms;
