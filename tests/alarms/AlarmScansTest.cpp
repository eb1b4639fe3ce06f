// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the scans at a new minute: what each alarm's text does, stopping, missed and late alarms.
#include "AlarmTesting.h"

#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/ConsoleProgram.h"
#include "alarms/NextOccurrence.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/launch/Processes.h"
#include "platform/launch/ShellWords.h"
#include "support/TestEnvironment.h"
#include "support/TestTools.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace alarm_testing;
namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// Runs ScanAlarms against a clock the tests set themselves and checks what it asks for and what it
// leaves in the alarm table. A test fills slots of Alarms.AlarmTable, moves the time with scanAt,
// and compares the requests noted by the fakes and by this recording window class, along with the
// changed settings. Alarms and Clock are global state, and a scan also depends on the minute of
// the scan before it, so the order of the scanAt calls is part of a test. Further tables check the
// classes of alarm text, the command keywords and the command line for console programs.
class RecordingAlarmWindows : public AlarmWindows {
public:
    void ShowMessageAlarm(const std::string& alarmWav, const std::string& text) override
    {
        log.push_back("message " + alarmWav + " | " + text);
    }
    void CloseClock() override { log.push_back("close clock"); }

    Log log;
};

// Standard error from its start to the first text().
class CapturedErrors {
public:
    CapturedErrors() { ::testing::internal::CaptureStderr(); }
    // Ends the capture even when the test never asked for the text or left early through a failed
    // assertion; googletest allows only one capture of standard error at a time.
    ~CapturedErrors() { text(); }
    const std::string& text()
    {
        // A capture can be fetched only once, so the first call keeps the text and later calls
        // return the same string.
        if (!taken_)
            text_ = ::testing::internal::GetCapturedStderr();
        taken_ = true;
        return text_;
    }

private:
    bool taken_ = false;
    std::string text_;
};

// $D in a text stands for the test's folder of files.
std::string Expand(std::string text, const std::string& folder)
{
    // Each search starts again from the beginning, so the folder's name must not itself contain
    // $D, or the loop would never end.
    for (std::size_t at; (at = text.find("$D")) != std::string::npos;)
        text.replace(at, 2, folder);
    return text;
}

class AlarmScans : public AlarmFixture {
protected:
    void SetUp() override
    {
        AlarmFixture::SetUp();
        // Short, since a text holds at most 100 characters.
        files = testing_support::NewFolder("f");
        // Names are joined to the folder with a slash of their own, so the last character of the
        // returned path is dropped.
        files.pop_back();
        // The files need only exist: the launcher and the sound service are fakes that note
        // requests. The names cover a blank, a quote and a text file; x.wav, used as a sound in
        // many cases, is left out on purpose of this list and is still requested by name.
        for (const char* name : {"chime.wav", "bell.oga", "prog", "my prog", "it's", "notes.txt"})
            std::ofstream(files + "/" + name) << "x";
        InstallAlarmWindows(&windows);
    }

    // Everything the scans asked of the services and windows, one entry each.
    Log Happened(const TClockSettings& before) const
    {
        // Entries are grouped by source: sounds, starts, closings, windows, the waiting console
        // program, then settings. Their order says nothing about which service was called first,
        // only about the order within one group.
        Log log;
        for (const auto& request : fakes.sound.requests) {
            // The alarm and fading flags are taken out and shown as words. What remains should be
            // exactly SND_ASYNC; anything else appears as a number and fails the comparison.
            const unsigned kind = request.flags & (platform::SND_ALARM | platform::SND_FADEIN);
            const unsigned flags = request.flags & ~kind;
            log.push_back("play " + request.name
                + (flags == platform::SND_ASYNC ? " async" : " flags " + std::to_string(flags))
                + (kind & platform::SND_ALARM ? " alarm" : "") + (kind & platform::SND_FADEIN ? " fading" : ""));
        }
        for (const auto& start : fakes.launcher.starts) {
            log.push_back("start " + start.commandLine
                + (start.showCommand == platform::SW_SHOWMINNOACTIVE ? " minimised" : " normal"));
        }
        for (const std::uint32_t process : fakes.desktop.closedProcesses)
            log.push_back("close " + std::to_string(process));
        log.insert(log.end(), windows.log.begin(), windows.log.end());
        if (Alarms.PendingConsoleProgram)
            log.push_back(
                "leave " + Alarms.PendingConsoleProgram->program + " | " + Alarms.PendingConsoleProgram->parameters);
        // A setting is listed only if its value differs from the copy taken before the scan, so a
        // keyword that sets what is already set leaves no entry.
        if (Clock.Settings.PlayVoice != before.PlayVoice)
            log.push_back(Clock.Settings.PlayVoice ? "PlayVoice on" : "PlayVoice off");
        if (Clock.Settings.PlayWave != before.PlayWave)
            log.push_back(Clock.Settings.PlayWave ? "PlayWave on" : "PlayWave off");
        if (Clock.Settings.HowOften != before.HowOften)
            log.push_back("HowOften " + std::to_string(Clock.Settings.HowOften));
        if (Clock.Settings.BeforeAfter != before.BeforeAfter)
            log.push_back("BeforeAfter " + std::to_string(Clock.Settings.BeforeAfter));
        return log;
    }

    Log Expanded(const Log& expected) const
    {
        Log log;
        for (const std::string& entry : expected)
            log.push_back(Expand(entry, files));
        return log;
    }

    void scanAt(int hour, int minute)
    {
        // The tick comes a few milliseconds into the minute.
        setNow(1995, 11, 15, hour, minute, 0, 5);
        // The scan is given the whole minute, while the clock behind it already stands slightly
        // later.
        ScanAlarms(Minute(1995, 11, 15, hour, minute));
    }

    std::string files;
    RecordingAlarmWindows windows;
};

// The three moments of one day: 09:00, when the alarm is due, 17:00, when it is to stop, and
// 12:00, when nothing should happen.
enum class At { Fire, Stop, Neither };

// The texts may contain $D, and the expected entries use the wording of Happened. The two flags
// come last so that most rows can leave them out.
struct ScanCase {
    const char* name;
    const char* text;
    const char* wav;
    At at;
    Log expected;
    bool startMin = false;
    bool settingsOn = false; // PlayVoice and PlayWave on before the scan
};

class AlarmScanTable : public AlarmScans, public ::testing::WithParamInterface<ScanCase> { };

TEST_P(AlarmScanTable, DoesWhatTheTextSaysAtItsMoment)
{
    const ScanCase& c = GetParam();
    // Daily 09:00 to 17:00; the stop moment belongs to today's firing.
    TAlarmRecord alarm = WithStop(Daily(9, 0), 17, 0);
    alarm.AlarmText = Expand(c.text, files);
    alarm.AlarmWav = Expand(c.wav, files);
    alarm.StartMin = c.startMin;
    // Unless the case is a firing, the alarm counts as having rung this morning, so its next time
    // is already tomorrow at 09:00.
    alarm.NextAt = c.at == At::Fire ? Minute(1995, 11, 15, 9, 0) : Minute(1995, 11, 16, 9, 0);
    if (c.at != At::Fire) {
        alarm.StopAt = Minute(1995, 11, 15, 17, 0);
        alarm.SetLaunchedProcess(4242);
        // A text that names no file, such as a message or a command, leaves process 4242 without a
        // program in the fake desktop.
        if (const auto file = AlarmFileOf(alarm.AlarmText))
            fakes.desktop.programs[4242] = *file;
        // As read from the alarm file, written after the program started.
        fakes.desktop.started[4242] = Minute(1995, 11, 15, 9, 0);
        Alarms.AlarmFileWritten = Minute(1995, 11, 15, 10, 0);
    }
    Alarms.AlarmTable[1] = alarm;
    Clock.Settings.HowOften = 60;
    // Switched on only for cases that must show something being switched off, since Happened
    // reports changes alone.
    Clock.Settings.PlayVoice = Clock.Settings.PlayWave = c.settingsOn;
    // The copy has to be taken after the settings are prepared and before the scan, or the
    // preparation itself would be listed.
    const TClockSettings before = Clock.Settings;

    scanAt(c.at == At::Fire ? 9 : c.at == At::Stop ? 17 : 12, 0);

    EXPECT_EQ(Happened(before), Expanded(c.expected));
    // The whole record is compared, so an unwanted change to any field fails. A firing moves
    // NextAt to tomorrow, sets today's stop, replaces an empty sound by NONE and, for a program,
    // keeps the id from the launcher; stopping and idle minutes change nothing in it.
    TAlarmRecord expected = alarm;
    if (c.at == At::Fire) {
        expected.NextAt = Minute(1995, 11, 16, 9, 0);
        expected.StopAt = Minute(1995, 11, 15, 17, 0);
        if (expected.AlarmWav.empty())
            expected.AlarmWav = "NONE";
        if (ClassOf(alarm.AlarmText) == AlarmClass::Program)
            expected.SetLaunchedProcess(fakes.launcher.result);
    }
    EXPECT_EQ(Alarms.AlarmTable[1], expected);
}

// A sound file that is itself the alarm fades in, while a sound that accompanies a program,
// command or console text does not. A message plays nothing here, because its sound is handed to
// the window. At the stop moment a command undoes only the switches it names: "cmd playvoice
// playwave 15min after" turns voice and wave off and leaves the interval and the order as they
// are.
INSTANTIATE_TEST_SUITE_P(Cases, AlarmScanTable,
    ::testing::Values(ScanCase {"SoundPlaysItselfNotItsWav", "$D/chime.wav", "$D/x.wav", At::Fire,
                          {"play $D/chime.wav async alarm fading"}},
        ScanCase {"OggSoundFile", "$D/bell.oga", "NONE", At::Fire, {"play $D/bell.oga async alarm fading"}},
        ScanCase {"ProgramWithItsSound", "$D/prog -v 'a b'", "$D/x.wav", At::Fire,
            {"play $D/x.wav async alarm", "start $D/prog -v 'a b' normal"}},
        ScanCase {"ProgramMinimised", "$D/prog", "NONE", At::Fire, {"start $D/prog minimised"}, true},
        ScanCase {"ProgramWithABlankInItsName", "$D/my prog", "NONE", At::Fire, {"start '$D/my prog' normal"}},
        ScanCase {"ProgramNamedAsWritten", "$D/it's -x", "NONE", At::Fire, {"start '$D/it'\\''s' -x normal"}},
        ScanCase {"Command", "cmd playvoice 15min", "$D/x.wav", At::Fire,
            {"play $D/x.wav async alarm", "PlayVoice on", "HowOften 15"}},
        ScanCase {"CommandWithEmptySound", "CMD 45MIN", "", At::Fire, {"HowOften 5"}},
        ScanCase {"Console", "DOS /opt/run.sh /ALL x", "$D/x.wav", At::Fire,
            {"play $D/x.wav async alarm", "close clock", "leave /opt/run.sh | /ALL x"}},
        ScanCase {
            "ConsoleWithoutParameters", "dos /opt/run.sh", "NONE", At::Fire, {"close clock", "leave /opt/run.sh | "}},
        ScanCase {
            "MessageLeavesTheSoundToItsWindow", "Call Anna", "$D/x.wav", At::Fire, {"message $D/x.wav | Call Anna"}},
        ScanCase {"EmptyMessageGetsNone", "", "", At::Fire, {"message NONE | "}},
        ScanCase {"MissingProgramIsAMessage", "$D/missing -x", "NONE", At::Fire, {"message NONE | $D/missing -x"}},
        ScanCase {"NotAFileButAFolder", "$D", "NONE", At::Fire, {"message NONE | $D"}},
        ScanCase {"ProgramClosed", "$D/prog -v", "$D/x.wav", At::Stop, {"close 4242"}},
        ScanCase {"SoundAlarmClosedAlike", "$D/chime.wav", "NONE", At::Stop, {"close 4242"}},
        ScanCase {"CommandSwitchesOff", "cmd playvoice playwave 15min after", "$D/x.wav", At::Stop,
            {"play $D/x.wav async alarm", "PlayVoice off", "PlayWave off"}, false, true},
        ScanCase {"CommandWithEmptySoundAtStop", "cmd playvoice", "", At::Stop, {"PlayVoice off"}, false, true},
        ScanCase {"ConsoleAtStop", "DOS /opt/run.sh", "$D/x.wav", At::Stop, {}},
        ScanCase {"MessageAtStop", "Call Anna", "$D/x.wav", At::Stop, {}},
        ScanCase {"SoundNeither", "$D/chime.wav", "NONE", At::Neither, {}},
        ScanCase {"ProgramNeither", "$D/prog", "$D/x.wav", At::Neither, {}},
        ScanCase {"CommandNeither", "cmd playvoice", "$D/x.wav", At::Neither, {}, false, true},
        ScanCase {"ConsoleNeither", "DOS /opt/run.sh", "NONE", At::Neither, {}},
        ScanCase {"MessageNeither", "Call Anna", "", At::Neither, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClassCase {
    const char* text;
    AlarmClass expected;
};

class AlarmClassTable : public AlarmScans, public ::testing::WithParamInterface<ClassCase> { };

// The order matters where a text fits two classes: "$D/prog play.FLAC" begins with an existing
// program but counts as a sound.
TEST_P(AlarmClassTable, DecidedInOrder)
{
    EXPECT_EQ(ClassOf(Expand(GetParam().text, files)), GetParam().expected) << GetParam().text;
}

// The file must exist, or the text is a message, as with chime.wav.missing. "$D/my prog" is found
// as a whole, but with " x" added neither the full text nor its first word is a file. CMD and DOS
// count only at the very start: "cmdx" is a command, while a leading blank makes a message.
INSTANTIATE_TEST_SUITE_P(Cases, AlarmClassTable,
    ::testing::Values(ClassCase {"$D/chime.wav", AlarmClass::Sound},
        ClassCase {"$D/chime.wav extra words", AlarmClass::Sound}, ClassCase {"$D/bell.oga", AlarmClass::Sound},
        ClassCase {"$D/prog play.FLAC", AlarmClass::Sound}, ClassCase {"$D/notes.txt", AlarmClass::Program},
        ClassCase {"$D/prog --flag", AlarmClass::Program}, ClassCase {"$D/my prog", AlarmClass::Program},
        ClassCase {"$D/my prog x", AlarmClass::Message}, ClassCase {"$D/chime.wav.missing", AlarmClass::Message},
        ClassCase {"CMD", AlarmClass::Command}, ClassCase {"cmdx 5min", AlarmClass::Command},
        ClassCase {"Dos prog", AlarmClass::Console}, ClassCase {" CMD 5MIN", AlarmClass::Message},
        ClassCase {"", AlarmClass::Message}, ClassCase {"Time for tea", AlarmClass::Message}));

TEST_F(AlarmScans, RelativeNamesAreTakenInTheCurrentFolderOnly)
{
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const fs::path before = fs::current_path();
    fs::current_path(files);
    EXPECT_EQ(ClassOf("prog -x"), AlarmClass::Program);
    EXPECT_EQ(ClassOf("chime.wav"), AlarmClass::Sound);
    fs::current_path(Clock.ProgramFolder);
    EXPECT_EQ(ClassOf("prog -x"), AlarmClass::Message);
    // No search path: a program in PATH named without its folder is a message.
    EXPECT_EQ(ClassOf("sh -c true"), AlarmClass::Message);
    fs::current_path(before);
}

// The four values are the settings expected after the text has been applied, including those it
// should leave alone.
struct CommandCase {
    const char* text;
    std::int16_t howOften;
    bool playVoice;
    bool playWave;
    std::int16_t beforeAfter;
};

class CommandTable : public AlarmScans, public ::testing::WithParamInterface<CommandCase> { };

TEST_P(CommandTable, FiringAppliesTheKeywords)
{
    const CommandCase& c = GetParam();
    // 30 is set by none of the texts, so finding it afterwards means that the interval was not
    // touched.
    Clock.Settings.HowOften = 30;
    Clock.Settings.BeforeAfter = 0;
    ApplyCommandFiring(c.text);
    EXPECT_EQ(Clock.Settings.HowOften, c.howOften);
    EXPECT_EQ(Clock.Settings.PlayVoice, c.playVoice);
    EXPECT_EQ(Clock.Settings.PlayWave, c.playWave);
    EXPECT_EQ(Clock.Settings.BeforeAfter, c.beforeAfter);
}

// 45MIN is not an interval of its own but contains 5MIN and gives 5, whereas 15MIN gives 15
// although it contains 5MIN as well. 7MIN matches nothing and keeps 30. With both words present,
// "after before" gives 2, so the order in the text does not decide.
INSTANTIATE_TEST_SUITE_P(Cases, CommandTable,
    ::testing::Values(CommandCase {"CMD 15MIN", 15, false, false, 0}, CommandCase {"CMD 45MIN", 5, false, false, 0},
        CommandCase {"cmd 1min 60min", 60, false, false, 0}, CommandCase {"CMD 10MIN", 10, false, false, 0},
        CommandCase {"CMD 7MIN", 30, false, false, 0}, CommandCase {"cmd playvoice", 30, true, false, 0},
        CommandCase {"cmd playwave before", 30, false, true, 1}, CommandCase {"cmd after before", 30, false, false, 2},
        CommandCase {"CMD", 30, false, false, 0}));

TEST_F(AlarmScans, StopLeavesTheIntervalAndOrderAlone)
{
    Clock.Settings = TClockSettings {};
    Clock.Settings.PlayVoice = Clock.Settings.PlayWave = true;
    Clock.Settings.HowOften = 15;
    Clock.Settings.BeforeAfter = 2;
    // Only playwave is a switch named in the text. Voice stays on because it is not named, and
    // 60min and before have no effect when stopping.
    ApplyCommandStop("cmd 60min before playwave");
    EXPECT_TRUE(Clock.Settings.PlayVoice);
    EXPECT_FALSE(Clock.Settings.PlayWave);
    EXPECT_EQ(Clock.Settings.HowOften, 15);
    EXPECT_EQ(Clock.Settings.BeforeAfter, 2);
}

TEST_F(AlarmScans, AReusedProcessIdIsNeverTouched)
{
    TAlarmRecord alarm = WithStop(Daily(9, 0, ""), 17, 0);
    alarm.AlarmText = files + "/prog";
    alarm.NextAt = Minute(1995, 11, 16, 9, 0);
    alarm.StopAt = Minute(1995, 11, 15, 17, 0);
    // More than 16 bits, so the id uses both halves of the record: 70000 is 1 times 65536 plus
    // 4464.
    alarm.SetLaunchedProcess(70000);
    Alarms.AlarmTable[1] = alarm;
    alarm.SetLaunchedProcess(31); // an error code, not a process
    Alarms.AlarmTable[2] = alarm;
    // Process 70000 now runs a different program. Process 31 runs the right one, but a value that
    // low is the result of a failed start, so neither may be closed.
    fakes.desktop.programs[70000] = "/usr/bin/other";
    fakes.desktop.programs[31] = files + "/prog";
    scanAt(17, 0);
    EXPECT_TRUE(fakes.desktop.closedProcesses.empty());
}

TEST_F(AlarmScans, OnlyActiveAlarmsActAndEveryAlarmsAreNeverStopped)
{
    TAlarmRecord every = WithStop(Every(1, 2, 8, 9, 0, ""), 17, 0);
    every.AlarmText = "cmd playvoice";
    every.StopAt = Minute(1995, 11, 15, 17, 0);
    // Firing and stopping fall in the same minute. The text would turn voice on at the one and off
    // at the other, so the final setting shows which of them took place.
    every.NextAt = Minute(1995, 11, 15, 17, 0);
    TAlarmRecord inactive = WithStop(Daily(17, 0, "Hidden"), 17, 0);
    inactive.Active = false;
    inactive.NextAt = inactive.StopAt = Minute(1995, 11, 15, 17, 0);
    Alarms.AlarmTable[1] = every;
    Alarms.AlarmTable[2] = inactive;
    Clock.Settings.PlayVoice = false;
    scanAt(17, 0);
    // The Every alarm fired (voice on) and was not switched off in the same minute.
    EXPECT_TRUE(Clock.Settings.PlayVoice);
    EXPECT_TRUE(windows.log.empty());
    // An inactive alarm is not even moved on: its next and stop times stay where they were.
    EXPECT_EQ(Alarms.AlarmTable[2], inactive);
}

// Matching id and program are not enough, since another copy may hold the id. For an alarm fired
// in this run the process must not be older than the firing; for one read from the file it must
// have started before the file was written. Ten seconds too early, at 08:59:50, is already a
// different copy.
TEST_F(AlarmScans, OnlyAProcessThisClockCouldHaveStartedIsClosed)
{
    struct Case {
        const char* what;
        bool firedNow; // fired in this run at 09:00, else read from a file written at 08:30
        std::optional<platform::TDateTime> started;
        bool closed;
    };
    const platform::TDateTime day = Minute(1995, 11, 15, 0, 0);
    const auto at
        = [&](int hour, int minute, int second) { return day + platform::EncodeTime(hour, minute, second, 0); };
    for (const Case& c : {
             Case {"started by the firing", true, at(9, 0, 0), true},
             Case {"a copy running before the firing", true, at(8, 59, 50), false},
             Case {"started before the file was written", false, at(8, 0, 0), true},
             Case {"started after the file was written", false, at(8, 40, 0), false},
             Case {"gone", false, std::nullopt, false},
         }) {
        // The cases share one fixture, so whatever an earlier case closed, started or noted has to
        // be cleared first.
        fakes.desktop.closedProcesses.clear();
        fakes.desktop.started.clear();
        Alarms.StartedThisRun.clear();
        Alarms.AlarmFileWritten = at(8, 30, 0);
        TAlarmRecord alarm = WithStop(Daily(9, 0, ""), 17, 0);
        alarm.AlarmText = files + "/prog";
        alarm.NextAt = Minute(1995, 11, 15, 9, 0);
        // A case read from the file needs the id in its record beforehand; a firing stores the
        // same id again through the launcher.
        alarm.SetLaunchedProcess(fakes.launcher.result);
        Alarms.AlarmTable[1] = alarm;
        if (c.firedNow)
            scanAt(9, 0);
        else
            Alarms.AlarmTable[1].StopAt = Minute(1995, 11, 15, 17, 0);
        fakes.desktop.programs[fakes.launcher.result] = files + "/prog";
        // A process without a start time stands for one that has ended.
        if (c.started)
            fakes.desktop.started[fakes.launcher.result] = *c.started;
        scanAt(17, 0);
        EXPECT_EQ(fakes.desktop.closedProcesses.size(), c.closed ? 1u : 0u) << c.what;
    }
}

TEST_F(AlarmScans, AllAlarmsOfOneMinuteActInSlotOrder)
{
    Alarms.AlarmTable[1] = Daily(9, 0, "First");
    TAlarmRecord program = Daily(9, 0, "");
    program.AlarmText = files + "/prog";
    Alarms.AlarmTable[2] = program;
    Alarms.AlarmTable[3] = Daily(9, 0, "Second");
    for (int slot = 1; slot <= 3; ++slot)
        Alarms.AlarmTable[slot].NextAt = Minute(1995, 11, 15, 9, 0);
    scanAt(9, 0);
    // The program in slot 2 goes to the launcher and not to a window, so the two messages follow
    // one another here.
    EXPECT_EQ(windows.log, (Log {"message NONE | First", "message NONE | Second"}));
    EXPECT_EQ(fakes.launcher.starts.size(), 1u);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(Alarms.AlarmTable[slot].NextAt, Minute(1995, 11, 16, 9, 0)) << slot;
}

TEST_F(AlarmScans, AStopAtTheStartMinuteNeverCloses)
{
    TAlarmRecord alarm = WithStop(Daily(9, 0, ""), 9, 0);
    alarm.AlarmText = files + "/prog";
    alarm.NextAt = Minute(1995, 11, 15, 9, 0);
    Alarms.AlarmTable[1] = alarm;
    fakes.desktop.programs[fakes.launcher.result] = files + "/prog";
    scanAt(9, 0);
    ASSERT_EQ(fakes.launcher.starts.size(), 1u);
    // The firing at 09:00 sets a stop in that same minute, and by 09:01 the minute has passed, so
    // the program keeps running.
    EXPECT_EQ(Alarms.AlarmTable[1].StopAt, Minute(1995, 11, 15, 9, 0));
    scanAt(9, 1);
    EXPECT_TRUE(fakes.desktop.closedProcesses.empty());
}

TEST_F(AlarmScans, AProgramThatCannotStartIsReportedAndNeverClosed)
{
    TAlarmRecord alarm = WithStop(Daily(9, 0, ""), 17, 0);
    alarm.AlarmText = files + "/notes.txt now";
    alarm.NextAt = Minute(1995, 11, 15, 9, 0);
    Alarms.AlarmTable[1] = alarm;
    // The launcher answers with an error value in place of a process id; 11 is reported as "not a
    // program".
    fakes.launcher.result = 11;
    {
        // The inner block ends the capture before the second scan.
        CapturedErrors errors;
        scanAt(9, 0);
        EXPECT_EQ(errors.text(),
            "horavox: alarm \"" + files + "/notes.txt now\" could not start its program: not a program\n");
    }
    // The error value stays in the record like an id, so stopping has to tell the two apart.
    // Giving process 11 the right program name below makes sure that the name alone does not get
    // it closed.
    EXPECT_EQ(Alarms.AlarmTable[1].LaunchedProcess(), 11u);
    EXPECT_TRUE(windows.log.empty());
    fakes.desktop.programs[11] = files + "/notes.txt";
    scanAt(17, 0);
    EXPECT_TRUE(fakes.desktop.closedProcesses.empty());
}

TEST_F(AlarmScans, AProgramNamedInWindows1252StartsByItsFileSystemName)
{
    // The file system's names are UTF-8; the alarm file says caf\xe9.sh.
    std::ofstream(files + "/caf\u00e9.sh") << "#!/bin/sh\n";
    const std::string named = files + "/caf\xe9.sh x";
    // The text is put in as raw file bytes after encoding, length included, because decoding is
    // what turns the single byte e9 into a character.
    AlarmRecordBytes bytes = EncodeAlarmRecord(WithStop(Daily(9, 0, ""), 17, 0));
    bytes[0] = static_cast<std::uint8_t>(named.size());
    std::memcpy(&bytes[1], named.data(), named.size());
    Alarms.AlarmTable[1] = DecodeAlarmRecord(bytes);
    Alarms.AlarmTable[1].NextAt = Minute(1995, 11, 15, 9, 0);
    scanAt(9, 0);
    ASSERT_EQ(fakes.launcher.starts.size(), 1u);
    // The launcher must receive the name in UTF-8, as the file system has it, and the parameter
    // unchanged behind it.
    EXPECT_EQ(fakes.launcher.starts[0].commandLine, platform::QuoteWord(files + "/caf\u00e9.sh") + " x");
    EXPECT_TRUE(windows.log.empty());
}

class MissedAlarms : public AlarmScans {
protected:
    // Hides the two-argument scanAt of the base class. The full date is needed because these tests
    // cross midnight and the days on which the clocks change.
    void scanAt(int year, int month, int day, int hour, int minute)
    {
        setNow(year, month, day, hour, minute, 0, 5);
        ScanAlarms(Minute(year, month, day, hour, minute));
    }
    void add(int slot, TAlarmRecord r)
    {
        // The next time is worked out from the current test time, so setNow has to come before
        // add.
        ComputeNextAt(r, false);
        Alarms.AlarmTable[slot] = r;
    }
    // The rest of the test in a zone with summer time.
    void InBerlin()
    {
        const char* zone = std::getenv("TZ");
        // Having a value also marks that the zone was changed; TearDown leaves the zone alone when
        // it is empty.
        savedZone_ = zone ? zone : "";
        setenv("TZ", "Europe/Berlin", 1);
        // The C library takes up a changed TZ for certain only after tzset.
        tzset();
    }
    void TearDown() override
    {
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
            tzset();
        }
    }

private:
    std::optional<std::string> savedZone_;
};

// At 10:00 the limit of 45 minutes reaches back to 09:15. The two alarms of 09:00 are listed, the
// one of 09:30 rings 30 minutes late, and the quarter-hourly one rings once for 09:45, its latest
// missed time, and again on time for 10:00. Late alarms come first, then the list, then what is
// due now.
TEST_F(MissedAlarms, AGapRingsEachAlarmOnceLateOrListsItBeyondTheLimit)
{
    Clock.Settings.LateLimit = 45;
    setNow(1995, 11, 15, 8, 58, 0, 5);
    add(1, Once(Day(1995, 11, 15), 9, 0, "Once"));
    add(2, Daily(9, 30, "Daily"));
    add(3, Every(15, 1, EveryAllDays, 9, 0, "Every"));
    TAlarmRecord program = Daily(9, 0);
    program.AlarmText = files + "/prog";
    add(4, program);
    add(5, Daily(11, 0, "Later"));
    scanAt(1995, 11, 15, 8, 59);
    // Suspended from 08:59 to 10:00.
    scanAt(1995, 11, 15, 10, 0);
    // Settings are compared with themselves, so only services and windows can appear. The missed
    // program is named in the list and has no start entry: it was not run.
    EXPECT_EQ(Happened(Clock.Settings),
        Expanded({"message NONE | Daily (late by 30 min)", "message NONE | Every (late by 15 min)",
            "message NONE | Missed alarms\n11/15/95 9:00 AM  Once\n11/15/95 9:00 AM  $D/prog",
            "message NONE | Every"}));
    EXPECT_EQ(Alarms.AlarmTable[2].NextAt, Minute(1995, 11, 16, 9, 30));
    EXPECT_EQ(Alarms.AlarmTable[3].NextAt, Minute(1995, 11, 15, 10, 15));
    EXPECT_EQ(Alarms.AlarmTable[4].NextAt, Minute(1995, 11, 16, 9, 0));
    EXPECT_EQ(Alarms.AlarmTable[5].NextAt, Minute(1995, 11, 15, 11, 0));
    windows.log.clear();
    scanAt(1995, 11, 15, 10, 1);
    EXPECT_TRUE(windows.log.empty()) << "rung twice: " << windows.log.front();

    // With no late limit nothing rings late.
    Clock.Settings.LateLimit = 0;
    // The 10:15 alarm is only five minutes late, but a limit of 0 sends it to the list.
    scanAt(1995, 11, 15, 10, 20);
    EXPECT_EQ(windows.log, (Log {"message NONE | Missed alarms\n11/15/95 10:15 AM  Every"}));
}

// The limit itself still rings late; one minute more is listed.
TEST_F(MissedAlarms, ExactlyTheLateLimitRingsAndOneMinuteMoreIsListed)
{
    Clock.Settings.LateLimit = 45;
    setNow(1995, 11, 15, 8, 58, 0, 5);
    // Seen from 10:00 these are 46, 45 and 44 minutes late.
    add(1, Daily(9, 14, "One more"));
    add(2, Daily(9, 15, "Exactly"));
    add(3, Daily(9, 16, "Within"));
    scanAt(1995, 11, 15, 8, 59);
    scanAt(1995, 11, 15, 10, 0);
    EXPECT_EQ(windows.log,
        (Log {"message NONE | Exactly (late by 45 min)", "message NONE | Within (late by 44 min)",
            "message NONE | Missed alarms\n11/15/95 9:14 AM  One more"}));
}

// A step back of one minute is the wall clock's own unsteadiness (a tick
// that read the minute early, a time service's nudge), not the user setting
// the clock back: what rang in the minute must not ring again. Two minutes
// back is a setting back, and every alarm is due from the new time.
TEST_F(MissedAlarms, OneMinuteBackKeepsWhatRangTwoMinutesBackRecomputes)
{
    Clock.Settings.LateLimit = 720;
    setNow(1995, 11, 15, 9, 58, 0, 5);
    add(1, Daily(10, 0, "Ten"));
    scanAt(1995, 11, 15, 9, 59);
    scanAt(1995, 11, 15, 10, 0);
    ASSERT_EQ(windows.log, (Log {"message NONE | Ten"}));
    windows.log.clear();
    // Going back to 09:59 keeps tomorrow as the next time, so the second 10:00 finds nothing due.
    scanAt(1995, 11, 15, 9, 59);
    scanAt(1995, 11, 15, 10, 0);
    EXPECT_TRUE(windows.log.empty()) << "rang again after a one-minute step back";
    EXPECT_EQ(Alarms.AlarmTable[1].NextAt, Minute(1995, 11, 16, 10, 0));

    scanAt(1995, 11, 15, 10, 1);
    // From 10:01 this is two minutes back, so the next time is worked out again and becomes today
    // at 10:00.
    scanAt(1995, 11, 15, 9, 59);
    EXPECT_EQ(Alarms.AlarmTable[1].NextAt, Minute(1995, 11, 15, 10, 0));
    scanAt(1995, 11, 15, 10, 0);
    EXPECT_EQ(windows.log, (Log {"message NONE | Ten"}));
}

// Suspended across the change back to winter time: the hour the clock gives
// back does not make an alarm later than the wall clock says.
TEST_F(MissedAlarms, ASuspendAcrossTheAutumnChangeIsLateByTheWallClock)
{
    InBerlin();
    // The limit lies between the two possible answers: at 85 minutes the alarm rings late, at 145
    // it would only be listed.
    Clock.Settings.LateLimit = 100;
    // 03:00 summer time is 02:00 winter time on 25 October 2026.
    setNow(2026, 10, 25, 1, 49, 0, 5);
    add(1, Daily(1, 55, "Before the change"));
    scanAt(2026, 10, 25, 1, 50);
    // Suspended until 03:20 winter time: 85 minutes on the wall, 145 in all.
    scanAt(2026, 10, 25, 3, 20);
    EXPECT_EQ(windows.log, (Log {"message NONE | Before the change (late by 85 min)"}));
}

// The first scan has no earlier one to measure from, so the time the file was written takes its
// place. What was due before Tuesday 18:00 is neither rung nor listed. 07:00 is 210 minutes before
// 10:30 and rings; 20:00 the evening before is 870 minutes back, over the limit of 720, and is
// listed.
TEST_F(MissedAlarms, AtStartUpWhatCameDueAfterTheFileWasWrittenRings)
{
    Clock.Settings.LateLimit = 720;
    // The last clock wrote the file on Tuesday at 18:00 and ended.
    Alarms.AlarmFileWritten = Minute(1995, 11, 14, 18, 0);
    // Puts in the next time as the file would hold it; add would work out a new one and lose what
    // was missed.
    const auto stored = [](TAlarmRecord r, platform::TDateTime nextAt) {
        r.NextAt = nextAt;
        return r;
    };
    Alarms.AlarmTable[1] = stored(Once(Day(1995, 11, 14), 17, 0, "seen before"), Minute(1995, 11, 14, 17, 0));
    Alarms.AlarmTable[2] = stored(Once(Day(1995, 11, 15), 7, 0, "this morning"), Minute(1995, 11, 15, 7, 0));
    Alarms.AlarmTable[3] = stored(Daily(20, 0, "last night"), Minute(1995, 11, 14, 20, 0));
    Alarms.AlarmTable[4] = stored(Daily(12, 0, "today at noon"), Minute(1995, 11, 15, 12, 0));
    scanAt(1995, 11, 15, 10, 30);
    EXPECT_EQ(windows.log,
        (Log {"message NONE | this morning (late by 210 min)",
            "message NONE | Missed alarms\n11/14/95 8:00 PM  last night"}));
    EXPECT_EQ(Alarms.AlarmTable[3].NextAt, Minute(1995, 11, 15, 20, 0));
    EXPECT_EQ(Alarms.AlarmTable[4].NextAt, Minute(1995, 11, 15, 12, 0));
}

TEST_F(MissedAlarms, TheSpringGapRingsOnceAtItsEndAndASetBackRecomputes)
{
    InBerlin();
    Clock.Settings.LateLimit = 720;
    // 02:00 to 03:00 does not exist on 29 March 2026.
    setNow(2026, 3, 29, 1, 58, 0, 5);
    add(1, Daily(2, 30, "In the gap"));
    add(2, Every(1, 1, EveryAllDays, 0, 0, "Each minute"));
    scanAt(2026, 3, 29, 1, 59);
    // Drops the ring of the minute alarm at 01:59, so that only what the jump causes is compared.
    windows.log.clear();
    scanAt(2026, 3, 29, 3, 0);
    // The minute after 01:59 is 03:00, so the 02:30 alarm rings there without being called late.
    // The minute alarm rings once, not once for each of the sixty minutes that never existed.
    EXPECT_EQ(windows.log, (Log {"message NONE | In the gap", "message NONE | Each minute"}));
    EXPECT_EQ(Alarms.AlarmTable[1].NextAt, Minute(2026, 3, 30, 2, 30));

    // Set back by half an hour: each minute is due again from the new time.
    scanAt(2026, 3, 29, 3, 1);
    windows.log.clear();
    scanAt(2026, 3, 29, 1, 30);
    EXPECT_EQ(windows.log, (Log {"message NONE | Each minute"}));
    // The next time had been 03:02; left as it was, the alarm would have stayed silent until the
    // clock got there again.
    EXPECT_EQ(Alarms.AlarmTable[2].NextAt, Minute(2026, 3, 29, 1, 31));
}

TEST_F(AlarmScans, OnlyTheFirstConsoleProgramOfAMinuteWaits)
{
    Alarms.AlarmTable[1] = Daily(9, 0, "DOS first");
    Alarms.AlarmTable[2] = Daily(9, 0, "DOS second");
    Alarms.AlarmTable[3] = Daily(9, 0, "DOS");
    for (int slot = 1; slot <= 3; ++slot)
        Alarms.AlarmTable[slot].NextAt = Minute(1995, 11, 15, 9, 0);
    // Both refusals go to standard error, which is why the capture begins before the scan.
    CapturedErrors errors;
    scanAt(9, 0);
    // An assertion that ends the test, since the lines below read through the optional.
    ASSERT_TRUE(Alarms.PendingConsoleProgram);
    EXPECT_EQ(Alarms.PendingConsoleProgram->program, "first");
    // The clock is asked to close once, for the program that waits, and not again for the two that
    // were turned down.
    EXPECT_EQ(windows.log, Log {"close clock"});
    EXPECT_NE(errors.text().find("\"DOS second\" not run"), std::string::npos) << errors.text();
    EXPECT_NE(errors.text().find("\"DOS\" names no program"), std::string::npos) << errors.text();
}

struct SplitCase {
    const char* text;
    const char* program;
    const char* parameters;
};

class ConsoleSplit : public ::testing::TestWithParam<SplitCase> { };

TEST_P(ConsoleSplit, ProgramAndParameters)
{
    const ConsoleProgram console = ConsoleProgramOf(GetParam().text);
    EXPECT_EQ(console.program, GetParam().program);
    EXPECT_EQ(console.parameters, GetParam().parameters);
}

// The word DOS and the one character after it are dropped, whether that is a blank or a colon. The
// program reaches to the next blank, and the rest is kept as written, including the double blank
// in "-l  /tmp".
INSTANTIATE_TEST_SUITE_P(Cases, ConsoleSplit,
    ::testing::Values(SplitCase {"DOS C:\\BACKUP\\RUN.EXE /ALL", "C:\\BACKUP\\RUN.EXE", "/ALL"},
        SplitCase {"DOS C:\\BACKUP\\RUN.EXE", "C:\\BACKUP\\RUN.EXE", ""},
        SplitCase {"dos:/bin/ls -l  /tmp", "/bin/ls", "-l  /tmp"}, SplitCase {"DOS", "", ""},
        SplitCase {"DOS ", "", ""}));

class ConsoleCommandTest : public AlarmScans {
protected:
    // A folder holding stand-ins of these programs, alone in PATH.
    void usePath(std::initializer_list<const char*> programs)
    {
        const std::string bin = Clock.ProgramFolder + "bin";
        fs::create_directories(bin);
        for (const char* program : programs) {
            std::ofstream(bin + "/" + program) << "#!/bin/sh\n";
            // Without the right to execute, a search through PATH would not accept the file.
            fs::permissions(bin + "/" + program, fs::perms::owner_all);
        }
        setenv("PATH", bin.c_str(), 1);
    }
    void SetUp() override
    {
        AlarmScans::SetUp();
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    std::string savedPath_;
};

TEST_F(ConsoleCommandTest, ATerminalWhenThereIsOneAndTheWordsOneByOne)
{
    // The parameters are split and unquoted by the rules of a shell but not expanded: 'two words'
    // becomes one word, while $HOME and * arrive literally.
    const ConsoleProgram console {"/opt/run", "/ALL 'two words' \"$HOME\" *"};
    usePath({"x-terminal-emulator", "xterm"});
    const std::string bin = Clock.ProgramFolder + "bin/";
    EXPECT_EQ(ConsoleCommand(console),
        (Log {bin + "x-terminal-emulator", "-e", "/opt/run", "/ALL", "two words", "$HOME", "*"}));
    // Taking the terminals away one by one shows the order of preference: x-terminal-emulator,
    // then xterm, then the program itself without a terminal.
    fs::remove(bin + "x-terminal-emulator");
    EXPECT_EQ(ConsoleCommand(console), (Log {bin + "xterm", "-e", "/opt/run", "/ALL", "two words", "$HOME", "*"}));
    fs::remove(bin + "xterm");
    EXPECT_EQ(ConsoleCommand(console), (Log {"/opt/run", "/ALL", "two words", "$HOME", "*"}));
    // A quote that is never closed gives an empty command, so nothing is run with half its words.
    EXPECT_EQ(ConsoleCommand({"/opt/run", "'unfinished"}), Log {});
}

TEST_F(ConsoleCommandTest, AGnomeTerminalIsToldToWaitForTheProgram)
{
    // Called without names it still creates the folder and points PATH at it; the terminal is
    // added below.
    usePath({});
    const std::string bin = Clock.ProgramFolder + "bin/";
    const std::string done = Clock.ProgramFolder + "done";
    // Like the real one, it hands the program on and returns at once unless told to wait.
    std::ofstream(bin + "gnome-terminal") << "#!/bin/sh\n"
                                             "if [ \"$1\" = --wait ]; then shift 2; exec \"$@\"; fi\n"
                                             "shift; \"$@\" &\n";
    fs::permissions(bin + "gnome-terminal", fs::perms::owner_all);
    // Only the link has the name that is searched for first. The link has to be followed to learn
    // that a gnome-terminal stands behind it and needs options of its own.
    fs::create_symlink(bin + "gnome-terminal", bin + "x-terminal-emulator");
    // The pause comes before the file is written, so a terminal that returned at once would leave
    // nothing to read. sleep is called by its full path because PATH holds only the test's folder.
    std::ofstream(Clock.ProgramFolder + "slow.sh") << "#!/bin/sh\n/bin/sleep 0.3\necho \"$1\" > " << done << "\n";
    fs::permissions(Clock.ProgramFolder + "slow.sh", fs::perms::owner_all);

    const std::vector<std::string> command = ConsoleCommand({Clock.ProgramFolder + "slow.sh", "'one word'"});
    EXPECT_EQ(command, (Log {bin + "gnome-terminal", "--wait", "--", Clock.ProgramFolder + "slow.sh", "one word"}));
    ASSERT_TRUE(platform::RunAndWait(command));
    EXPECT_EQ(testing_support::ReadFile(done), "one word\n") << "the terminal came back before the program ended";
}

} // namespace
