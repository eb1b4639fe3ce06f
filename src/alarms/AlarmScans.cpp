// SPDX-License-Identifier: GPL-3.0-or-later
// The alarms at a new minute: missed ones rung or listed, then the stop scan and the fire scan.
#include "alarms/AlarmScans.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/ConsoleProgram.h"
#include "alarms/NextOccurrence.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/Translate.h"
#include "platform/launch/Processes.h"
#include "platform/launch/ShellWords.h"
#include "platform/sound/SoundPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// Changes ASCII letters only, whatever the locale; all other bytes stay as they are. It makes the
// keyword and file-ending tests ignore case.
std::string Upper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool Contains(const std::string& text, const char* word)
{
    return text.find(word) != std::string::npos;
}

// The sound files the player decodes.
bool NamesSoundFile(const std::string& upper)
{
    // An ending counts anywhere in the text, not just at its end.
    for (const std::string_view ending : platform::DecodedSoundEndings) {
        if (Contains(upper, Upper(std::string(ending)).c_str()))
            return true;
    }
    return false;
}

// An existing file goes before the prefixes: a text starting with "CMD" that names a file is a
// Sound or Program alarm. The prefixes are compared without the blank, so "CMDX" is a Command too.
AlarmClass Classify(const std::string& text, const std::optional<std::string>& file)
{
    const std::string upper = Upper(text);
    if (file)
        return NamesSoundFile(upper) ? AlarmClass::Sound : AlarmClass::Program;
    if (upper.starts_with("CMD"))
        return AlarmClass::Command;
    if (upper.starts_with("DOS"))
        return AlarmClass::Console;
    return AlarmClass::Message;
}

void PlayAlarmWav(const std::string& wav)
{
    if (!wav.empty() && wav != NoSoundFile)
        platform::sndPlaySound(wav, platform::SND_ASYNC | platform::SND_ALARM);
}

void StartProgram(TAlarmRecord& r, const std::string& file)
{
    const std::string& text = r.AlarmText;
    // The program is the file found, as written (a whole text naming a file
    // with blanks in its name too); only the parameters are split into words.
    const std::string commandLine = platform::QuoteWord(file) + text.substr(file.size());
    const int show = r.StartMin ? platform::SW_SHOWMINNOACTIVE : platform::SW_SHOWNORMAL;
    const platform::TDateTime before = platform::Now();
    const std::uint32_t result = platform::services().launcher->winExec(commandLine, show);
    r.SetLaunchedProcess(result);
    if (result > 31)
        Alarms.StartedThisRun[result] = before;
    if (result < 32)
        platform::Warn(platform::Tr("AlarmScans", "alarm \"%1\" could not start its program: %2")
                           .arg(text)
                           .arg(platform::StartErrorText(result))
                           .str());
}

void LeaveToRun(const std::string& text)
{
    const ConsoleProgram console = ConsoleProgramOf(text);
    if (console.program.empty()) {
        platform::Warn(platform::Tr("AlarmScans", "alarm \"%1\" names no program to run").arg(text).str());
        return;
    }
    if (Alarms.PendingConsoleProgram) {
        platform::Warn(
            platform::Tr("AlarmScans", "alarm \"%1\" not run: another console program is waiting").arg(text).str());
        return;
    }
    if (!Alarms.InstalledAlarmWindows) {
        platform::Warn(platform::Tr("AlarmScans", "alarm \"%1\" not run: no clock window to close").arg(text).str());
        return;
    }
    Alarms.PendingConsoleProgram = console;
    Alarms.InstalledAlarmWindows->CloseClock();
}

void Fire(TAlarmRecord& r, const std::string& late = {})
{
    ComputeStopAt(r);
    ComputeNextAt(r, false);
    if (r.AlarmWav.empty())
        r.AlarmWav = NoSoundFile;
    const std::string& text = r.AlarmText;
    if (Alarms.AlarmFired)
        Alarms.AlarmFired(text);
    const std::optional<std::string> file = AlarmFileOf(text);
    switch (Classify(text, file)) {
    case AlarmClass::Sound:
        platform::sndPlaySound(text, platform::SND_ASYNC | platform::SND_ALARM | platform::SND_FADEIN);
        break;
    case AlarmClass::Program:
        PlayAlarmWav(r.AlarmWav);
        StartProgram(r, *file);
        break;
    case AlarmClass::Command:
        ApplyCommandFiring(text);
        PlayAlarmWav(r.AlarmWav);
        break;
    case AlarmClass::Console:
        PlayAlarmWav(r.AlarmWav);
        LeaveToRun(text);
        break;
    case AlarmClass::Message: OpenMessageWindow(r.AlarmWav, r.AlarmText.str() + late); break;
    }
}

// The process may be the program an alarm started, not the user's own copy
// under a process id the system has given again: started after this run
// started it, or before the alarm file that named it was written. The start
// is known to within a second, so two seconds of slack.
bool StartedByAnAlarm(std::uint32_t process)
{
    const std::optional<platform::TDateTime> started = platform::services().desktop->processStartTime(process);
    if (!started)
        return false;
    constexpr platform::TDateTime Slack = 2.0 / 86400;
    const auto thisRun = Alarms.StartedThisRun.find(process);
    if (thisRun != Alarms.StartedThisRun.end())
        return *started >= thisRun->second - Slack;
    return *started <= Alarms.AlarmFileWritten + Slack;
}

void Stop(const TAlarmRecord& r)
{
    const std::string& text = r.AlarmText;
    const std::optional<std::string> file = AlarmFileOf(text);
    switch (Classify(text, file)) {
    case AlarmClass::Sound:
    case AlarmClass::Program: {
        const std::uint32_t process = r.LaunchedProcess();
        // Values up to 31 are error codes or "nothing started". Both classes here come only from a
        // file that was found, so file holds a value.
        platform::Desktop& desktop = *platform::services().desktop;
        // A process id that now belongs to another program is left alone.
        if (process > 31 && desktop.processRuns(process, *file) && StartedByAnAlarm(process))
            desktop.closeWindowsOf(process);
        break;
    }
    case AlarmClass::Command:
        ApplyCommandStop(text);
        PlayAlarmWav(r.AlarmWav);
        break;
    case AlarmClass::Console:
    case AlarmClass::Message: break;
    }
}

} // namespace

// The result is always the start of the text or all of it, which StartProgram needs. A text
// beginning with a blank has no first part and is tried only as a whole.
std::optional<std::string> AlarmFileOf(const std::string& text)
{
    const std::size_t blank = text.find(' ');
    if (blank != std::string::npos && blank > 0 && platform::FileExists(text.substr(0, blank)))
        return text.substr(0, blank);
    if (!text.empty() && platform::FileExists(text))
        return text;
    return std::nullopt;
}

AlarmClass ClassOf(const std::string& text)
{
    return Classify(text, AlarmFileOf(text));
}

void ApplyCommandFiring(const std::string& text)
{
    const std::string upper = Upper(text);
    static constexpr std::pair<const char*, std::int16_t> intervals[]
        = {{"60MIN", 60}, {"30MIN", 30}, {"15MIN", 15}, {"10MIN", 10}, {"5MIN", 5}, {"1MIN", 1}};
    for (const auto& [keyword, minutes] : intervals) {
        if (Contains(upper, keyword)) {
            Clock.Settings.HowOften = minutes;
            break;
        }
    }
    if (Contains(upper, "PLAYVOICE"))
        Clock.Settings.PlayVoice = true;
    if (Contains(upper, "PLAYWAVE"))
        Clock.Settings.PlayWave = true;
    if (Contains(upper, "BEFORE"))
        Clock.Settings.BeforeAfter = 1;
    if (Contains(upper, "AFTER"))
        Clock.Settings.BeforeAfter = 2;
}

void ApplyCommandStop(const std::string& text)
{
    const std::string upper = Upper(text);
    if (Contains(upper, "PLAYVOICE"))
        Clock.Settings.PlayVoice = false;
    if (Contains(upper, "PLAYWAVE"))
        Clock.Settings.PlayWave = false;
}

void InstallAlarmWindows(AlarmWindows* windows)
{
    Alarms.InstalledAlarmWindows = windows;
}

void StopScan(platform::TDateTime minuteStamp)
{
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        const TAlarmRecord& r = Alarms.AlarmTable[slot];
        if (r.Kind != KindEmpty && r.Active && r.Kind != KindEvery && r.StopAt == minuteStamp)
            Stop(r);
    }
}

void FireScan(platform::TDateTime minuteStamp)
{
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        TAlarmRecord& r = Alarms.AlarmTable[slot];
        if (r.Kind != KindEmpty && r.Active && r.NextAt == minuteStamp)
            Fire(r);
    }
}

namespace {

constexpr platform::TDateTime OneMinute = 1.0 / platform::MinsPerDay;

// Rounded, not cut, because a span of five minutes may come out as 4.9999999 after the
// floating-point subtraction.
int WholeMinutes(platform::TDateTime span)
{
    return static_cast<int>(std::lround(span * platform::MinsPerDay));
}

// The latest occurrence of r before minuteStamp, from r.NextAt on; older ones
// than the late limit allows are skipped unwalked.
platform::TDateTime LatestOccurrenceBefore(const TAlarmRecord& r, platform::TDateTime minuteStamp)
{
    platform::TDateTime latest = r.NextAt;
    const platform::TDateTime windowStart = minuteStamp - (Clock.Settings.LateLimit + 1) * OneMinute;
    if (latest < windowStart) {
        const platform::TDateTime within = OccurrenceAfter(r, windowStart);
        if (within != NoNextAt && within > latest && within < minuteStamp)
            latest = within;
    }
    for (;;) {
        const platform::TDateTime next = OccurrenceAfter(r, latest);
        if (next == NoNextAt || next <= latest || next >= minuteStamp)
            return latest;
        latest = next;
    }
}

} // namespace

void RingMissedAlarms(platform::TDateTime minuteStamp)
{
    const platform::TDateTime last = Alarms.LastScanMinute;
    const int offset = platform::UtcOffsetMinutes(minuteStamp);
    const int shift = last == 0 ? 0 : offset - Alarms.LastUtcOffset;
    Alarms.LastScanMinute = minuteStamp;
    Alarms.LastUtcOffset = offset;
    if (last == minuteStamp)
        return;
    // Just before this minute, so that an alarm due in it still fires in it.
    const platform::TDateTime justBefore = minuteStamp - 1.0 / platform::MSecsPerDay;
    // Set back: every alarm is due from the new time. One minute back is the
    // wall clock's own unsteadiness (a tick that read the minute early, a
    // time service's nudge), and must not ring again what rang in the minute.
    if (last != 0 && WholeMinutes(minuteStamp - last) - shift < -1) {
        for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
            TAlarmRecord& r = Alarms.AlarmTable[slot];
            if (r.Kind != KindEmpty)
                r.NextAt = OccurrenceAfter(r, justBefore);
        }
        return;
    }
    const platform::TDateTime gapStart = last != 0 ? last : Alarms.AlarmFileWritten;
    std::string missed;
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        TAlarmRecord& r = Alarms.AlarmTable[slot];
        if (r.Kind == KindEmpty || !r.Active || r.NextAt == NoNextAt || r.NextAt <= gapStart || r.NextAt >= minuteStamp)
            continue;
        r.NextAt = LatestOccurrenceBefore(r, minuteStamp);
        // The occurrence of this minute, if any, is the fire scan's.
        const platform::TDateTime next = OccurrenceAfter(r, justBefore);
        // A clock change that skipped the hour made it no later than this;
        // where the series has a moment now anyway, that one rings.
        const int late = WholeMinutes(minuteStamp - r.NextAt) - std::max(0, shift);
        if (late <= 0 && next != minuteStamp)
            Fire(r);
        else if (late > 0 && late <= Clock.Settings.LateLimit)
            Fire(r, platform::Tr("AlarmScans", " (late by %1 min)").arg(late));
        else if (late > 0)
            missed += "\n" + NextAtText(r.NextAt) + "  " + r.AlarmText.str();
        r.NextAt = next;
    }
    if (missed.empty())
        return;
    if (Alarms.InstalledAlarmWindows)
        Alarms.InstalledAlarmWindows->ShowMissedAlarms(platform::Tr("AlarmScans", MissedAlarmsTitle).str() + missed);
    else
        platform::Warn(platform::Tr("AlarmScans", MissedAlarmsTitle).str() + missed);
}

// Stopping comes before firing because Fire overwrites StopAt and the process id. An alarm that
// ends and rings again in the same minute would otherwise lose track of the program to close.
void ScanAlarms(platform::TDateTime minuteStamp)
{
    RingMissedAlarms(minuteStamp);
    CatchUpMissedAlarms(minuteStamp);
    StopScan(minuteStamp);
    FireScan(minuteStamp);
}

void OpenMessageWindow(const std::string& alarmWav, const std::string& text)
{
    if (Alarms.InstalledAlarmWindows)
        Alarms.InstalledAlarmWindows->ShowMessageAlarm(alarmWav, text);
    else
        platform::Warn(platform::Tr("AlarmScans", "message alarm not shown: %1").arg(text).str());
}
