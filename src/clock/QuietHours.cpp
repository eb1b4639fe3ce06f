// SPDX-License-Identifier: GPL-3.0-or-later
// Quiet hours: whether a moment lies in the range and days set, when neither time nor sound is heard.
#include "clock/QuietHours.h"

#include "clock/Settings.h"
#include "platform/Convert.h"
#include "platform/Format.h"

namespace {

// Decides whether a moment is quiet by comparing whole minutes of the day, then testing the
// weekday on which the range began. QuietNow feeds the settings into that test, and the remaining
// functions convert between such minutes and text.
constexpr int Sunday = 1;
constexpr int Saturday = 7;

bool DayApplies(int days, int dayOfWeek)
{
    const bool weekend = dayOfWeek == Sunday || dayOfWeek == Saturday;
    switch (days) {
    case QuietWeekdays: return !weekend;
    case QuietWeekends: return weekend;
    // A value outside the enum counts as every day.
    default: return true;
    }
}

platform::TDateTime TimeOfMinutes(int minutes)
{
    return platform::EncodeTime(minutes / 60, minutes % 60, 0, 0);
}

} // namespace

bool InQuietHours(const QuietRange& range, platform::TDateTime moment)
{
    // Without this, equal ends would reach the midnight branches below and make the whole day
    // quiet.
    if (range.from == range.to)
        return false;
    const platform::TimeParts t = platform::DecodeTime(moment);
    const int minute = t.hour * 60 + t.minute;
    int startDay = platform::DayOfWeek(moment);
    if (range.from < range.to) {
        if (minute < range.from || minute >= range.to)
            return false;
    } else if (minute < range.to) {
        // The small hours of a night that began the day before.
        startDay = startDay == Sunday ? Saturday : startDay - 1;
    } else if (minute < range.from) {
        return false;
    }
    return DayApplies(range.days, startDay);
}

bool QuietNow(const TClockSettings& settings, platform::TDateTime moment)
{
    return settings.QuietHours && InQuietHours({settings.QuietFrom, settings.QuietTo, settings.QuietDays}, moment);
}

std::string StoredQuietTime(int minutes)
{
    return platform::FormatDateTime("hh:nn", TimeOfMinutes(minutes));
}

std::string ShownQuietTime(int minutes)
{
    return platform::FormatDateTime(platform::ClockTimePattern(), TimeOfMinutes(minutes));
}

int QuietTimeFromText(std::string_view text)
{
    const platform::TimeParts t = platform::DecodeTime(platform::StrToTime(text));
    return t.hour * 60 + t.minute;
}
