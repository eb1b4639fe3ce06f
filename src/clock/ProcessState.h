#pragma once

#include "alarms/AlarmRecord.h"
#include "alarms/AlarmTable.h"
#include "alarms/ConsoleProgram.h"
#include "alarms/Snooze.h"
#include "clock/Settings.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "voice/Announcement.h"
#include "voice/Phrase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class AlarmWindows;

// Every process-wide record of the clock, each with its value at program
// start. They live for the whole run; windows read and write them directly.
struct ProcessState {
    // The user's settings (the settings file), and the options dialog's
    // working copy of them, copied back whole on OK.
    TClockSettings Settings;
    TClockSettings DialogSettings;

    // The folder of the program file (see platform::ProgramFileFolder), ending
    // in a separator; the alarm file and the timers' rate list live there. Set
    // when the main window is created.
    std::string ProgramFolder;
    // Set when the main window is created; the first tick that sees a new
    // minute recomputes when every alarm is next due, then clears it.
    bool RecomputeAlarms = false;

    // The tick, kept from tick to tick. LastMinute is 100 after the first
    // activation: no minute has it.
    std::uint16_t LastMinute = 0;
    bool LastShowSec = false;
    bool FirstActivationDone = false;

    // The last reading of the clock, refreshed by CurrentTimeText: the hour on
    // the 12-hour dial (1..12) and the minute (0..59); MinuteStamp is today's
    // date plus that hour and minute, seconds zero, equal with == to every
    // alarm moment of the same minute; LastReading is the whole reading, for
    // timing the next tick without reading the clock again.
    std::uint16_t ClockHour = 0;
    std::uint16_t ClockMinute = 0;
    platform::TDateTime MinuteStamp = 0;
    platform::TDateTime LastReading = 0;

    // Space left for the time text inside the face's bevels and border; set by
    // ComputeFaceArea, may be zero or negative.
    std::int16_t FaceInnerHeight = 0;
    std::int16_t FaceInnerWidth = 0;

    // Set to 1 by the interval rule for the current minute; 0 outside the
    // announcement step.
    std::int16_t SpeakNow = 0;
    // A spoken minute waiting for the screen reader to fall silent.
    std::optional<SpokenMinute> HeldAnnouncement;

    // The title bar: the window whose caption was last written (0 for none);
    // its caption without the suffix, at most CaptionLimit characters; that
    // caption followed by the suffix, as last written; the free-resources
    // percentage at the last write and at this tick; this tick's suffix, such
    // as " - 10:15 AM (62%)".
    platform::WindowId TitleWindow = 0;
    std::string SavedCaption;
    std::string ComposedCaption;
    std::uint16_t LastFreeResPercent = 0;
    std::uint16_t FreeResPercent = 0;
    std::string CaptionSuffix;

    // The 50 alarms; the alarm editor's working record, the slot it shows (-1
    // for a new alarm not yet saved) and whether its controls hold unsaved
    // changes. All outlive the editor's windows.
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
    // The timers that run, as their windows report them; none until the
    // timer windows install the report.
    std::function<std::vector<RunningTimer>()> RunningTimers;
    // Grabs the "Speak now" key (Qt's portable text, empty for none) for the
    // whole desktop: why it cannot, in words, else none. Installed by the
    // program where the desktop has keys to grab.
    std::function<std::optional<std::string>(const std::string&)> GrabSpeakKey;
    // Told the text of every alarm as it fires; nothing until installed.
    std::function<void(const std::string&)> AlarmFired;
    // Set by a "DOS" alarm; run once the clock has closed.
    std::optional<ConsoleProgram> PendingConsoleProgram;
    // Message windows put off by Snooze, in the order they were put off.
    std::vector<SnoozedMessage> SnoozedMessages;
};

extern ProcessState Process;

// Puts every record back as at program start.
void ResetProcessState();

// The records by the names the code uses.
inline TClockSettings& Settings = Process.Settings;
inline TClockSettings& DialogSettings = Process.DialogSettings;
inline std::string& ProgramFolder = Process.ProgramFolder;
inline bool& RecomputeAlarms = Process.RecomputeAlarms;
inline std::uint16_t& LastMinute = Process.LastMinute;
inline bool& LastShowSec = Process.LastShowSec;
inline bool& FirstActivationDone = Process.FirstActivationDone;
inline std::uint16_t& ClockHour = Process.ClockHour;
inline std::uint16_t& ClockMinute = Process.ClockMinute;
inline platform::TDateTime& MinuteStamp = Process.MinuteStamp;
inline platform::TDateTime& LastReading = Process.LastReading;
inline std::int16_t& FaceInnerHeight = Process.FaceInnerHeight;
inline std::int16_t& FaceInnerWidth = Process.FaceInnerWidth;
inline std::int16_t& SpeakNow = Process.SpeakNow;
inline std::optional<SpokenMinute>& HeldAnnouncement = Process.HeldAnnouncement;
inline platform::WindowId& TitleWindow = Process.TitleWindow;
inline std::string& SavedCaption = Process.SavedCaption;
inline std::string& ComposedCaption = Process.ComposedCaption;
inline std::uint16_t& LastFreeResPercent = Process.LastFreeResPercent;
inline std::string& CaptionSuffix = Process.CaptionSuffix;
inline TAlarmTable& AlarmTable = Process.AlarmTable;
inline TAlarmRecord& EditAlarm = Process.EditAlarm;
inline std::int16_t& CurrentAlarm = Process.CurrentAlarm;
inline bool& AlarmChanged = Process.AlarmChanged;
inline std::function<std::vector<RunningTimer>()>& RunningTimers = Process.RunningTimers;
inline std::optional<ConsoleProgram>& PendingConsoleProgram = Process.PendingConsoleProgram;
