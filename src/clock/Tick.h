#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <string>

// The work a tick hands out. The main window supplies it; the tick decides
// which of it runs and in what order.
class TickWork {
public:
    virtual ~TickWork() = default;
    // The first activation's work, for a shown window that no activation has
    // reached (focus-stealing prevention, no window manager); it sets
    // FirstActivationDone.
    virtual void CompleteFirstActivation() = 0;
    // Chooses this tick's title-bar target and builds its suffix.
    virtual void UpdateTitleBar() = 0;
    // Writes the target's caption again with this tick's suffix.
    virtual void RefreshTitleCaption() = 0;
    virtual void ShowTime(const std::string& text) = 0;
    // Refits the face to its current text at a new minute.
    virtual void RefitFace() = 0;
    virtual void Announce(std::uint16_t hour, std::uint16_t minute) = 0;
    virtual void RecomputeAllAlarms(bool autoStart) = 0;
    // Catch-up, stop and fire scans for the minute.
    virtual void ScanAlarms(platform::TDateTime minuteStamp) = 0;
};

// One tick of the main window's timer: completes the first activation when
// none came, reads the clock once, keeps the title
// bar current, refreshes the face when its text can have changed and, at a new
// minute only, refits, speaks, recomputes the alarms once after start-up and
// scans them.
void ClockTick(TickWork& work);
