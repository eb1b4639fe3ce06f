// SPDX-License-Identifier: GPL-3.0-or-later
// One reset that puts every subsystem's process-wide records back as at program start.
#include "core/ProcessState.h"

#include "alarms/AlarmState.h"
#include "clock/ClockState.h"
#include "options/OptionsState.h"
#include "remote/RemoteState.h"
#include "timers/TimerState.h"
#include "titlebar/TitleBarState.h"
#include "voice/VoiceState.h"

void ResetProcessState()
{
    Clock = {};
    Options = {};
    Alarms = {};
    Voice = {};
    TitleBar = {};
    Timers = {};
    Remote = {};
}
