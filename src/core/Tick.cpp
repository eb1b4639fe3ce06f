// SPDX-License-Identifier: GPL-3.0-or-later
// The once-a-second tick: reads the clock, keeps the title bar, speaks and scans the alarms at a new minute.
#include "core/Tick.h"

#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/NextOccurrence.h"
#include "alarms/Snooze.h"
#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "titlebar/TitleBar.h"
#include "voice/Announcement.h"

#include <algorithm>
#include <cmath>

void ClockTick(TickWork& work)
{
    // Without it the clock would run on the design values, never speak and
    // never save its settings.
    if (!Clock.FirstActivationDone)
        work.CompleteFirstActivation();
    CurrentTimeText();
    const bool titleBar = Clock.Settings.TitleBarClock || Clock.Settings.TitleBarRes;
    if (titleBar)
        UpdateTitleBar();
    if (Clock.Settings.ShowSec || Clock.ClockMinute != Clock.LastMinute
        || Clock.Settings.ShowSec != Clock.LastShowSec) {
        Clock.LastShowSec = Clock.Settings.ShowSec;
        work.ShowTime(CurrentTimeText());
        if (titleBar)
            RefreshTitleCaption();
    }
    ShowDueSnoozes(Clock.LastReading);
    ExpectNextAnnouncement(Clock.ClockMinute);
    // The same minute of the hour after a jump of whole hours is a new minute too.
    const bool jumped = Alarms.LastScanMinute != 0 && Clock.MinuteStamp != Alarms.LastScanMinute;
    if (Clock.ClockMinute == Clock.LastMinute && !jumped)
        return;
    Clock.LastMinute = Clock.ClockMinute;
    work.RefitFace();
    AnnouncementStep(Clock.ClockHour, Clock.ClockMinute);
    // What the scans changed (a firing, a missed alarm) is on disk at once, so
    // a crash cannot make an occurrence ring again at the next start.
    const TAlarmTable before = Alarms.AlarmTable;
    if (Alarms.RecomputeAlarms) {
        // What the file's alarms missed while the clock was not running, before
        // the recomputation moves them on.
        RingMissedAlarms(Clock.MinuteStamp);
        RecomputeAllAlarms(Clock.Settings.AutoStart);
        Alarms.RecomputeAlarms = false;
    }
    ScanAlarms(Clock.MinuteStamp);
    if (!(Alarms.AlarmTable == before))
        SaveAlarms(SaveFailure::StandardError);
}

namespace {

// Past the second, so a tick never reads the second before it.
constexpr int TickMargin = 3;

// From the last reading to the next tick's moment.
int DueAfterReading()
{
    const platform::TimeParts now = platform::DecodeTime(Clock.LastReading);
    const int toNextSecond = 1000 - now.msec + TickMargin;
    // A first activation still to come may change every setting.
    if (!Clock.FirstActivationDone || Clock.Settings.ShowSec || Clock.Settings.TitleBarClock
        || Clock.Settings.TitleBarRes)
        return toNextSecond;
    std::int64_t due = 60000 - (now.second * 1000 + now.msec) + TickMargin;
    // A snoozed message at the tick of the second it is due in, as it came
    // when the clock ticked each second.
    const std::int64_t reading = std::llround(Clock.LastReading * platform::MSecsPerDay);
    for (const SnoozedMessage& message : Alarms.SnoozedMessages) {
        const std::int64_t second = (std::llround(message.due * platform::MSecsPerDay) + 999) / 1000 * 1000;
        due = std::min(due, std::max<std::int64_t>(toNextSecond, second - reading + TickMargin));
    }
    // The second before a spoken minute ticks, so the phrase is ready on time.
    if (now.second < 59 && AnnouncementAtNextMinute())
        due = std::min<std::int64_t>(due, 59000 - (now.second * 1000 + now.msec) + TickMargin);
    return static_cast<int>(due);
}

} // namespace

int MsToNextTick(std::int64_t sinceReading)
{
    return static_cast<int>(std::max<std::int64_t>(0, DueAfterReading() - sinceReading));
}

int MsToNextSecond(std::int64_t sinceReading)
{
    const std::int64_t intoSecond = platform::DecodeTime(Clock.LastReading).msec + sinceReading;
    return static_cast<int>(1000 - intoSecond % 1000) + TickMargin;
}
