// SPDX-License-Identifier: GPL-3.0-or-later
// The one-line summary of an alarm in the editor's list: start time, schedule, then the alarm's text.
#include "alarms/AlarmListLine.h"

#include "platform/Convert.h"
#include "platform/Format.h"
#include "platform/Translate.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace {

constexpr std::array<const char*, 6> WhichWords {QT_TRANSLATE_NOOP("AlarmListLine", "every"),
    QT_TRANSLATE_NOOP("AlarmListLine", "1st"), QT_TRANSLATE_NOOP("AlarmListLine", "2nd"),
    QT_TRANSLATE_NOOP("AlarmListLine", "3rd"), QT_TRANSLATE_NOOP("AlarmListLine", "4th"),
    QT_TRANSLATE_NOOP("AlarmListLine", "last")};
constexpr std::array<const char*, 9> RecursDayNames {QT_TRANSLATE_NOOP("AlarmListLine", "Sunday"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Monday"), QT_TRANSLATE_NOOP("AlarmListLine", "Tuesday"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Wednesday"), QT_TRANSLATE_NOOP("AlarmListLine", "Thursday"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Friday"), QT_TRANSLATE_NOOP("AlarmListLine", "Saturday"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Weekday"), QT_TRANSLATE_NOOP("AlarmListLine", "Weekend")};
constexpr std::array<const char*, 10> EveryDayWords {QT_TRANSLATE_NOOP("AlarmListLine", "Sun"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Mon"), QT_TRANSLATE_NOOP("AlarmListLine", "Tue"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Wed"), QT_TRANSLATE_NOOP("AlarmListLine", "Thu"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Fri"), QT_TRANSLATE_NOOP("AlarmListLine", "Sat"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Evry"), QT_TRANSLATE_NOOP("AlarmListLine", "Wday"),
    QT_TRANSLATE_NOOP("AlarmListLine", "Wend")};

constexpr std::size_t TimeColumns = 11;
constexpr std::size_t ScheduleColumns = 23;

// The translated word for a field value counted from 1; empty when out of range.
template <std::size_t N>
std::string Word(const std::array<const char*, N>& words, int value)
{
    return value >= 1 && value <= static_cast<int>(N)
        ? platform::Tr("AlarmListLine", words[static_cast<std::size_t>(value - 1)]).str()
        : std::string {};
}

// Padded with blanks or cut to exactly width characters (not bytes: a
// translation's letters may take several), never inside a letter.
std::string Fit(std::string text, std::size_t width)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (characters == width) {
            text.resize(i);
            return text;
        }
        ++characters;
    }
    text.append(width - characters, ' ');
    return text;
}

// None for an empty slot or an unknown kind.
std::optional<std::string> ScheduleText(const TAlarmRecord& r)
{
    switch (r.Kind) {
    case KindOnce: return platform::Tr("AlarmListLine", "once on %1").arg(platform::DateToStr(r.AlarmDate));
    case KindRecurs:
        return platform::Tr("AlarmListLine", "on %1 %2")
            .arg(Word(WhichWords, r.RecursWhich))
            .arg(Word(RecursDayNames, r.RecursDay));
    case KindEvery:
        return (r.EveryInterval == 1 ? platform::Tr("AlarmListLine", "every %1 min on %2")
                                     : platform::Tr("AlarmListLine", "every %1 hours on %2"))
            .arg(platform::IntToStr(r.EveryMin))
            .arg(Word(EveryDayWords, r.EveryDay));
    case KindDaily: return platform::Tr("AlarmListLine", "Daily");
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
    return n <= DaySaturday ? Word(RecursDayNames, n) : std::string {};
}
