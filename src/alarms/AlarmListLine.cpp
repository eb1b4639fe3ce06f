// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line summary of an alarm in the editor's list: start time, schedule, then the alarm's text.
#include "alarms/AlarmListLine.h"

#include "platform/Convert.h"
#include "platform/Format.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> WhichWords {"every", "1st", "2nd", "3rd", "4th", "last"};
constexpr std::array<std::string_view, 9> RecursDayNames {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Weekday", "Weekend"};
constexpr std::array<std::string_view, 10> EveryDayWords {
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Evry", "Wday", "Wend"};

constexpr std::size_t TimeColumns = 11;
constexpr std::size_t ScheduleColumns = 23;

// The word for a field value counted from 1; empty when out of range.
template <std::size_t N>
std::string_view Word(const std::array<std::string_view, N>& words, int value)
{
    return value >= 1 && value <= static_cast<int>(N) ? words[static_cast<std::size_t>(value - 1)]
                                                      : std::string_view {};
}

// Padded with blanks or cut to exactly width characters.
std::string Fit(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

// None for an empty slot or an unknown kind.
std::optional<std::string> ScheduleText(const TAlarmRecord& r)
{
    switch (r.Kind) {
    case KindOnce: return "once on " + platform::DateToStr(r.AlarmDate);
    case KindRecurs:
        return "on " + std::string(Word(WhichWords, r.RecursWhich)) + " "
            + std::string(Word(RecursDayNames, r.RecursDay));
    case KindEvery:
        return "every " + platform::IntToStr(r.EveryMin) + (r.EveryInterval == 1 ? " min" : " hours") + " on "
            + std::string(Word(EveryDayWords, r.EveryDay));
    case KindDaily: return "Daily";
    default: return std::nullopt;
    }
}

} // namespace

std::string AlarmListLine(const TAlarmRecord& record)
{
    std::string line = Fit(platform::FormatDateTime(platform::ColumnTimePattern(), record.STime), TimeColumns);
    if (const auto schedule = ScheduleText(record))
        line += Fit(*schedule, ScheduleColumns);
    // At most 11 + 23 + 100 characters, well within a short string.
    return line + record.AlarmText.str();
}

std::string WeekdayName(std::int16_t n)
{
    // The first seven names of RecursDay are the days of the week.
    return n <= DaySaturday ? std::string(Word(RecursDayNames, n)) : std::string {};
}
