// SPDX-License-Identifier: GPL-3.0-or-later
// What the options dialog's controls and sample show for a settings record, and the bevel names.
#pragma once

#include "clock/FaceLayout.h"
#include "clock/Settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "None", "Lowered" or "Raised" for the bevel values 0, 1 and 2; nullptr for
// any other value.
const char* BevelName(int value);
// The bevel value of one of those names, compared exactly; nothing for any
// other text.
std::optional<std::int16_t> BevelFromName(std::string_view name);

// The minutes of the options dialog's interval buttons, in their order.
constexpr std::int16_t SpeakIntervals[] = {1, 5, 10, 15, 30, 60};

// What the options dialog's controls and its sample show for a settings
// record. A value that no control offers checks none of its buttons, or
// leaves the sample as the layout made it (an empty optional or font name).
struct OptionControls {
    bool PlayVoice = false;
    int IntervalButton = -1; // an index of SpeakIntervals
    bool PlayWave = false;
    std::string WaveFileName;
    bool BeforeBtn = false, AfterBtn = false;
    bool RecordedVoice = false, SystemVoice = false;
    std::optional<std::int16_t> BevelOuter, BevelInner;
    std::int16_t BevelWidth = 0, BorderWidth = 0;
    std::int32_t FontColor = 0, DisplayColor = 0;
    std::string FontName;
    std::optional<FaceFontStyle> FontStyle;
    bool StayOnTop = false, AllShowHints = false, AutoStart = false, ShowSec = false;
    bool TitleRes = false, TitleClock = false;
    bool Notifications = false, TrayIcon = false, SpeakMessages = false;
    bool AllWin = false, ParentWin = false;
    bool QuietHours = false;
    std::string QuietFrom, QuietTo; // as the face shows times
    int QuietDays = -1; // the entry of the days list, -1 for none
    int VoiceVolume = 0, AlarmVolume = 0; // the sliders, in percent
    std::string AlarmFade;
    std::string SnoozeMinutes;
    int RoundMinutes = -1; // an index of RoundSteps
    int RoundMode = 0; // Up, Nearest, Down
    std::int16_t MinimumMinutes = 0;
};
OptionControls OptionControlsOf(const TClockSettings& settings);
// The billing step as the dialog lists it: "None" for 0, "1 minute",
// "6 minutes" and so on.
std::string RoundStepText(int minutes);
// A minimum typed into its box: a number that does not fit the setting keeps
// the nearer end of 0..32767. Throws EConvertError on a text that is no
// whole number.
std::int16_t MinimumMinutesFromText(std::string_view text);
