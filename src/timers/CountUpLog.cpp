// SPDX-License-Identifier: GPL-3.0-or-later
// The log of finished count-ups, Timeup.csv: one CSV line a run, appended durably.
#include "timers/CountUpLog.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Translate.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// A whole number of units as a decimal with that many places; exact, and
// with "." whatever the locale says.
std::string Decimal(double units, int places)
{
    // The largest double has 309 digits before the point, so any finite number fits.
    char digits[400];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::fabs(units), std::chars_format::fixed, 0).ptr;
    std::string text(digits, end);
    // Zeros go in front until a digit stands before the point: 5 with 2 places becomes 005, then
    // 0.05.
    if (static_cast<int>(text.size()) <= places)
        text.insert(0, static_cast<std::size_t>(places + 1) - text.size(), '0');
    text.insert(text.size() - static_cast<std::size_t>(places), ".");
    return (units < 0 ? "-" : "") + text;
}

// Seconds as hours to 4 places, rounded half up, in whole numbers only.
std::string HoursText(std::int64_t seconds)
{
    // seconds / 3600 in ten-thousandths is seconds * 25 / 9.
    const std::int64_t tenThousandths = (seconds * 50 + 9) / 18;
    // One second gives 59 / 18 = 3, shown as 0.0003; 3600 seconds give 10000, shown as 1.0000.
    return Decimal(static_cast<double>(tenThousandths), 4);
}

// The shortest text that reads back as the same number.
std::string RateText(double rate)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, rate).ptr);
}

} // namespace

CountUpRun CountedRun(
    const Stopwatch& watch, platform::TDateTime now, double rate, const BillingRules& rules, std::string description)
{
    CountUpRun run;
    // The same now serves the start, the end and the seconds, so the figures of a watch still
    // running agree with each other.
    run.Start = watch.started() ? watch.startedAt() : now;
    run.End = watch.started() ? watch.stoppedAt(now) : now;
    run.Seconds = watch.elapsedMs(now) / 1000;
    run.BilledSeconds = BilledSeconds(run.Seconds, rules);
    run.Rate = rate;
    run.Description = std::move(description);
    return run;
}

std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

std::string CountUpLogLine(const CountUpRun& run)
{
    // The order of the fields must follow CountUpLogHeader. The description is free text, so it
    // goes through CsvField; a comma in it would otherwise shift the columns.
    return platform::FormatIsoLocal(run.Start) + ',' + platform::FormatIsoLocal(run.End) + ','
        + std::to_string(run.Seconds) + ',' + HoursText(run.Seconds) + ',' + std::to_string(run.BilledSeconds) + ','
        + RateText(run.Rate) + ',' + Decimal(BillCents(run.Rate, run.BilledSeconds), 2) + ','
        + CsvField(run.Description) + "\r\n";
}

void AppendCountUpLog(const std::string& path, const CountUpRun& run)
{
    platform::AppendFileDurably(path, CountUpLogLine(run), CountUpLogHeader);
}

std::string CountUpSummary(const CountUpRun& run)
{
    std::string text = platform::Tr("CountUpLog", "%1, %2 at %3/h")
                           .arg(ElapsedText(run.Seconds))
                           .arg(AmountText(BillAmount(run.Rate, run.BilledSeconds)))
                           .arg(AmountText(run.Rate));
    if (!run.Description.empty())
        text += ", " + run.Description;
    return text;
}
