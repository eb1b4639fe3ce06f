#include "clock/Tick.h"

#include "clock/ClockReading.h"
#include "clock/ProcessState.h"
#include "clock/Settings.h"

void ClockTick(TickWork& work)
{
    // Without it the clock would run on the design values, never speak and
    // never save its settings.
    if (!FirstActivationDone)
        work.CompleteFirstActivation();
    CurrentTimeText();
    const bool titleBar = Settings.TitleBarClock || Settings.TitleBarRes;
    if (titleBar)
        work.UpdateTitleBar();
    if (Settings.ShowSec || ClockMinute != LastMinute || Settings.ShowSec != LastShowSec) {
        LastShowSec = Settings.ShowSec;
        work.ShowTime(CurrentTimeText());
        if (titleBar)
            work.RefreshTitleCaption();
    }
    if (ClockMinute == LastMinute)
        return;
    LastMinute = ClockMinute;
    work.RefitFace();
    work.Announce(ClockHour, ClockMinute);
    if (RecomputeAlarms) {
        work.RecomputeAllAlarms(Settings.AutoStart);
        RecomputeAlarms = false;
    }
    work.ScanAlarms(MinuteStamp);
}
