#include "support/ProcessState.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmScans.h"
#include "alarms/AlarmTable.h"
#include "alarms/ConsoleProgram.h"
#include "clock/ClockReading.h"
#include "clock/FaceLayout.h"
#include "clock/Program.h"
#include "clock/Settings.h"
#include "clock/Tick.h"
#include "options/DialogSettings.h"
#include "platform/Dispatch.h"
#include "titlebar/TitleBar.h"
#include "voice/Announcement.h"

namespace testing_support {

void ResetProcessState()
{
    platform::SetEnding(false);
    Settings = TClockSettings {};
    DialogSettings = TClockSettings {};
    LastMinute = 0;
    LastShowSec = false;
    FirstActivationDone = false;
    RecomputeAlarms = false;
    ProgramFolder.clear();
    ClockHour = 0;
    ClockMinute = 0;
    MinuteStamp = 0;
    LastReading = 0;
    FaceInnerHeight = 0;
    FaceInnerWidth = 0;
    AlarmTable.Clear();
    EditAlarm = TAlarmRecord {};
    CurrentAlarm = -1;
    AlarmChanged = false;
    TitleWindow = 0;
    SavedCaption.clear();
    ComposedCaption.clear();
    LastFreeResPercent = 0;
    CaptionSuffix.clear();
    SpeakNow = 0;
    PendingConsoleProgram.reset();
    InstallAlarmWindows(nullptr);
}

} // namespace testing_support
