#include "clock/Tick.h"

#include "alarms/AlarmScans.h"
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
    if (ClockMinute == LastMinute)
        return;
    LastMinute = ClockMinute;
    work.RefitFace();
    AnnouncementStep(ClockHour, ClockMinute);
    if (RecomputeAlarms) {
        RecomputeAllAlarms(Settings.AutoStart);
        RecomputeAlarms = false;
    }
    ScanAlarms(MinuteStamp);
}
