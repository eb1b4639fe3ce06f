// SPDX-License-Identifier: GPL-3.0-or-later
// Message windows put off by Snooze, kept while the clock runs and shown again when their minute comes.
#include "alarms/Snooze.h"

#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Format.h"
#include "platform/Translate.h"

#include <algorithm>

namespace {

// A TDateTime counts days, so 36 minutes is 0.025; without the cast the integer division would
// give 0.
platform::TDateTime Minutes(int minutes)
{
    return minutes / static_cast<double>(platform::MinsPerDay);
}

} // namespace

std::string SnoozeMessage(const std::string& alarmWav, const std::string& text)
{
    const int minutes = std::clamp<int>(Clock.Settings.SnoozeMinutes, MinSnoozeMinutes, MaxSnoozeMinutes);
    const platform::TDateTime due = platform::Now() + Minutes(minutes);
    Alarms.SnoozedMessages.push_back({due, alarmWav, text});
    if (Alarms.NextAlarmChanged)
        Alarms.NextAlarmChanged();
    return platform::Tr("TMsgAlrm", "Snoozed until %1")
        .arg(platform::FormatDateTime(platform::ClockTimePattern(), due));
}

void ShowDueSnoozes(platform::TDateTime now)
{
    auto& snoozed = Alarms.SnoozedMessages;
    if (snoozed.empty())
        return;
    const auto due = [now](const SnoozedMessage& m) { return m.due <= now || m.due - now > Minutes(MaxSnoozeMinutes); };
    // Taken out first: a window opened here may snooze again at once.
    std::vector<SnoozedMessage> showing;
    std::copy_if(snoozed.begin(), snoozed.end(), std::back_inserter(showing), due);
    std::erase_if(snoozed, due);
    for (const SnoozedMessage& message : showing)
        OpenMessageWindow(message.alarmWav, message.text);
}
