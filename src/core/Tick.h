// SPDX-License-Identifier: GPL-3.0-or-later
// The once-a-second tick: reads the clock, keeps the title bar, speaks and scans the alarms at a new minute.
#pragma once

#include <cstdint>
#include <string>

// What a tick needs of the main window; every other step is the core's own.
class TickWork {
public:
    virtual ~TickWork() = default;
    // The first activation's work, for a shown window that no activation has
    // reached (focus-stealing prevention, no window manager); it sets
    // FirstActivationDone.
    virtual void CompleteFirstActivation() = 0;
    virtual void ShowTime(const std::string& text) = 0;
    // Refits the face to its current text at a new minute.
    virtual void RefitFace() = 0;
};

// One tick of the main window's timer: completes the first activation when
// none came, reads the clock once, keeps the title bar current, refreshes the
// face when its text can have changed, shows snoozed messages that are due
// and, at a new minute only, refits,
// speaks, recomputes the alarms once after start-up and scans them, writing the
// alarm file when that changed the table.
void ClockTick(TickWork& work);

// How long to wait for the next tick, sinceReading milliseconds after the
// last tick's reading: until just after the next second while something
// changes each second (the seconds, the title bar) or the first activation is
// still to come, else until just after the next minute or the moment a
// snoozed message comes back, whichever is first, and the second before a
// spoken minute, whose tick hands the phrase to the player ahead; no tick in
// between could change anything. Zero when that moment has passed.
int MsToNextTick(std::int64_t sinceReading);

// How long to wait, sinceReading milliseconds after the last tick's reading,
// for just after the next wall-clock second.
int MsToNextSecond(std::int64_t sinceReading);
