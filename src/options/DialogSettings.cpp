// SPDX-License-Identifier: GPL-3.0-or-later
// What the options dialog's controls and sample show for a settings record, and the bevel names.
#include "options/DialogSettings.h"
#include "clock/QuietHours.h"
#include "platform/Convert.h"
#include "platform/Translate.h"

#include <algorithm>
#include <iterator>

namespace {

// The index is the stored bevel value, and TOption casts the same number to BevelPanel::Bevel, so
// a new order here would change what saved settings mean.
constexpr const char* BevelNames[] = {"None", "Lowered", "Raised"};

} // namespace

const char* BevelName(int value)
{
    return value >= 0 && value <= 2 ? BevelNames[value] : nullptr;
}

std::optional<std::int16_t> BevelFromName(std::string_view name)
{
    for (std::int16_t value = 0; value <= 2; ++value) {
        if (name == BevelNames[value])
            return value;
    }
    return std::nullopt;
}

OptionControls OptionControlsOf(const TClockSettings& s)
{
    OptionControls c;
    c.PlayVoice = s.PlayVoice;
    // Looks for the button by its minutes: a HowOften of 15 gives index 3, while 7 matches nothing
    // and leaves -1, so no button is checked.
    for (int i = 0; i < static_cast<int>(std::size(SpeakIntervals)); ++i) {
        if (s.HowOften == SpeakIntervals[i])
            c.IntervalButton = i;
    }
    c.PlayWave = s.PlayWave;
    c.WaveFileName = s.WaveFile.str();
    c.BeforeBtn = s.BeforeAfter == 1;
    c.AfterBtn = s.BeforeAfter == 2;
    c.RecordedVoice = !s.SystemVoice;
    c.SystemVoice = s.SystemVoice;
    // A number without a name leaves the optional empty, and the sample then keeps the bevel it
    // has.
    if (BevelName(s.BevelOuter))
        c.BevelOuter = s.BevelOuter;
    if (BevelName(s.BevelInner))
        c.BevelInner = s.BevelInner;
    c.BevelWidth = s.BevelWidth;
    c.BorderWidth = s.BorderWidth;
    c.FontColor = s.FontColor;
    c.DisplayColor = s.DisplayColor;
    c.FontName = s.FontName.str();
    c.FontStyle = FontStyleFromText(s.FontStyle.str());
    c.StayOnTop = s.StayOnTop;
    c.AllShowHints = s.ShowHints;
    c.AutoStart = s.AutoStart;
    c.ShowSec = s.ShowSec;
    c.TitleRes = s.TitleBarRes;
    c.TitleClock = s.TitleBarClock;
    c.Notifications = s.Notifications;
    c.TrayIcon = s.TrayIcon;
    c.SpeakMessages = s.SpeakMessages;
    // Unlike BeforeAfter above, which can leave both buttons off, any value other than 1 counts as
    // ParentWin, so one of the two is set.
    c.AllWin = s.AllWindows == 1;
    c.ParentWin = !c.AllWin;
    c.QuietHours = s.QuietHours;
    c.QuietFrom = ShownQuietTime(s.QuietFrom);
    c.QuietTo = ShownQuietTime(s.QuietTo);
    if (s.QuietDays >= QuietEveryDay && s.QuietDays <= QuietWeekends)
        c.QuietDays = s.QuietDays;
    c.VoiceVolume = std::clamp<int>(s.VoiceVolume, 0, MaxVolume);
    c.AlarmVolume = std::clamp<int>(s.AlarmVolume, 0, MaxVolume);
    c.AlarmFade = std::to_string(s.AlarmFade);
    c.SnoozeMinutes = std::to_string(s.SnoozeMinutes);
    // The same search as for the intervals: a step that is not in RoundSteps leaves -1, an empty
    // choice.
    for (int i = 0; i < static_cast<int>(std::size(RoundSteps)); ++i) {
        if (s.Billing.RoundMinutes == RoundSteps[i])
            c.RoundMinutes = i;
    }
    // The mode's number is used directly as the list index, so the enum and the list must keep the
    // same order.
    c.RoundMode = static_cast<int>(s.Billing.Mode);
    c.MinimumMinutes = s.Billing.MinimumMinutes;
    return c;
}

std::string RoundStepText(int minutes)
{
    if (minutes == 0)
        return platform::Tr("TOption", "None");
    return (minutes == 1 ? platform::Tr("TOption", "%1 minute") : platform::Tr("TOption", "%1 minutes")).arg(minutes);
}

std::int16_t MinimumMinutesFromText(std::string_view text)
{
    // The clamp comes before the narrowing cast, so 40000 gives 32767 and -5 gives 0 instead of a
    // wrapped number.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(platform::StrToInt(text), 0, INT16_MAX));
}
