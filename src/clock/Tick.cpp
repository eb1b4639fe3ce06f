#include "clock/Tick.h"

#include "alarms/AlarmScans.h"
#include "alarms/AlarmTable.h"
#include "alarms/NextOccurrence.h"
#include "alarms/Snooze.h"
#include "clock/ClockReading.h"
#include "clock/ProcessState.h"
#include "titlebar/TitleBar.h"
#include "voice/Announcement.h"

void ClockTick(TickWork& work)
{
    // Without it the clock would run on the design values, never speak and
    // never save its settings.
    if (!FirstActivationDone)
        work.CompleteFirstActivation();
    CurrentTimeText();
    const bool titleBar = Settings.TitleBarClock || Settings.TitleBarRes;
    if (titleBar)
        UpdateTitleBar();
    if (Settings.ShowSec || ClockMinute != LastMinute || Settings.ShowSec != LastShowSec) {
        LastShowSec = Settings.ShowSec;
        work.ShowTime(CurrentTimeText());
        if (titleBar)
            RefreshTitleCaption();
    }
    ShowDueSnoozes(LastReading);
    ExpectNextAnnouncement(ClockMinute);
    // The same minute of the hour after a jump of whole hours is a new minute too.
    const bool jumped = Process.LastScanMinute != 0 && MinuteStamp != Process.LastScanMinute;
    if (ClockMinute == LastMinute && !jumped)
        return;
    LastMinute = ClockMinute;
    work.RefitFace();
    AnnouncementStep(ClockHour, ClockMinute);
    // What the scans changed (a firing, a missed alarm) is on disk at once, so
    // a crash cannot make an occurrence ring again at the next start.
    const TAlarmTable before = AlarmTable;
    if (RecomputeAlarms) {
        // What the file's alarms missed while the clock was not running, before
        // the recomputation moves them on.
        RingMissedAlarms(MinuteStamp);
        RecomputeAllAlarms(Settings.AutoStart);
        RecomputeAlarms = false;
    }
    ScanAlarms(MinuteStamp);
    if (!(AlarmTable == before))
        SaveAlarms(SaveFailure::StandardError);
}
