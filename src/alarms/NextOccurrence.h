// SPDX-License-Identifier: GPL-3.0-or-later
// When an alarm is next due (NextAt) and when its occurrence stops (StopAt), by kind and schedule.
#pragma once

#include "alarms/AlarmRecord.h"
#include "platform/DateTime.h"

#include <optional>
#include <string>

// NextAt of a record that has no next occurrence: an empty slot, an unknown
// kind, or schedule fields outside the editor's ranges (a damaged or foreign
// file). No minute equals it, so such a record never fires.
constexpr platform::TDateTime NoNextAt = 0;

// Sets record.NextAt to the minute at which the alarm next fires, from one
// reading of the clock. With startInWindow an alarm whose start time has passed
// today while its stop time has not yet come is due in the current minute
// (Every alarms ignore it). Changes no other field.
void ComputeNextAt(TAlarmRecord& record, bool startInWindow);

// The first occurrence of the record strictly after moment (NoNextAt for a
// record that has none); a Once alarm's only occurrence whatever the moment.
platform::TDateTime OccurrenceAfter(const TAlarmRecord& record, platform::TDateTime moment);

// Sets record.StopAt, the stop moment of the occurrence in record.NextAt: the
// same day at CTime, or the next day when CTime is earlier than STime. 0 (no
// stop) when STime or CTime is not a time of day.
void ComputeStopAt(TAlarmRecord& record);

// Midnight of the day after the date of the argument.
platform::TDateTime NextDay(platform::TDateTime date);

// The tick's recompute pass: ComputeNextAt for every slot 1 to 50, from just
// before the clock's minute, so an occurrence in that minute stays due. The
// tick itself tests and clears RecomputeAlarms.
void RecomputeAllAlarms(bool startInWindow);

// Run by the tick at every new minute, after the recompute pass and before the
// alarm scans: an active Recurs, Every or Daily alarm whose NextAt lies before
// minuteStamp missed its minute (suspend, a blocked tick, the clock set forward)
// and gets its next occurrence again, without firing late. A Once alarm in the
// past stays as it is.
void CatchUpMissedAlarms(platform::TDateTime minuteStamp);

// When the record rings next, seen at now: its NextAt while that is still to
// come (a minute after now's, or now's before its scan has run); once its
// minute's scan has run it rang (or passed it), and its occurrence after now's
// minute counts; NoNextAt when there is none (a Once alarm that has rung).
platform::TDateTime ComingAt(const TAlarmRecord& record, platform::TDateTime now);

// The slot of the alarm due first: the earliest ComingAt of the active
// alarms (the lowest slot of equals); none when no alarm is due.
std::optional<int> NextAlarmSlot(platform::TDateTime now);

// An alarm still to ring: when, and its text.
struct ComingAlarm {
    platform::TDateTime at = 0;
    std::string text;

    friend bool operator==(const ComingAlarm&, const ComingAlarm&) = default;
};

// What rings first from now: the alarm of NextAlarmSlot or a snoozed message,
// whichever comes first (the alarm of equals); none when nothing will.
std::optional<ComingAlarm> NextAlarm(platform::TDateTime now);
