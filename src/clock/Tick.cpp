#include "clock/Tick.h"

#include "clock/ClockReading.h"
#include "clock/Program.h"
#include "clock/Settings.h"

std::uint16_t LastMinute = 0;
bool LastShowSec = false;
bool FirstActivationDone = false;

void ClockTick(TickWork& work)
{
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
