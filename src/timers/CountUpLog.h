// SPDX-License-Identifier: GPL-3.0-or-later
// The log of finished count-ups, Timeup.csv: one CSV line a run, appended durably.
#pragma once

#include "platform/DateTime.h"
#include "timers/Billing.h"
#include "timers/Stopwatch.h"

#include <cstdint>
#include <string>
#include <string_view>

// The log of finished count-ups in the program folder: CSV as RFC 4180 has
// it, UTF-8, a header line, one line a run.
inline constexpr const char* CountUpLogName = "Timeup.csv";
inline constexpr const char* CountUpLogHeader = "start,end,seconds,hours,billed_seconds,rate,amount,description\r\n";

// One finished run: when counting first started and last stopped (local
// time), the seconds counted without the pauses, the seconds billed after
// the rounding rules, the hourly rate and what was timed.
struct CountUpRun {
    platform::TDateTime Start = 0;
    platform::TDateTime End = 0;
    std::int64_t Seconds = 0;
    std::int64_t BilledSeconds = 0;
    double Rate = 0;
    std::string Description;
};

// What a count-up's stopwatch has counted up to now, billed by rules; a
// stopwatch never started counted nothing, from now to now.
CountUpRun CountedRun(
    const Stopwatch& watch, platform::TDateTime now, double rate, const BillingRules& rules, std::string description);

// A field as RFC 4180 writes it: in double quotes, with its quotes doubled,
// when it holds a comma, a quote or a line break; as it is otherwise.
std::string CsvField(std::string_view text);

// The run's line, ended by CR LF: start and end in ISO 8601 with the local
// offset, hours to 4 places, the amount of the billed seconds to 2, numbers
// with "." in every locale.
std::string CountUpLogLine(const CountUpRun& run);

// Appends the run's line to the log at path, durably; a new log gets the
// header first. Throws EInOutError.
void AppendCountUpLog(const std::string& path, const CountUpRun& run);

// The run as one pastes it: "hh:mm:ss, $amount at $rate/h, description",
// the real time and the billed amount; no description, no last part.
std::string CountUpSummary(const CountUpRun& run);
