// SPDX-License-Identifier: GPL-3.0-or-later
// What the alarm tests share: readable records and moments, sample records, the alarm fixture.
#include "AlarmTesting.h"

#include "alarms/AlarmListLine.h"
#include "alarms/AlarmTable.h"
#include "clock/ClockState.h"
#include "platform/Format.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <cstdio>

// Builds alarm records and moments from plain numbers, so that a test reads like the alarm it
// describes. The four record makers start from one complete Base record and overwrite the fields
// of their own kind, and WithStop then adjusts the stop time of a copy. A moment is a day number
// plus a fraction of a day, so a date and a time of day are simply added. The fixture puts the
// shared state, date format, folder and fake clock in place before each test body runs.
void PrintTo(const TAlarmRecord& record, std::ostream* out)
{
    *out << "[" << AlarmListLine(record) << "| next " << alarm_testing::Show(record.NextAt) << " stop "
         << alarm_testing::Show(record.StopAt) << " process " << record.LaunchedProcess() << "]";
}

namespace alarm_testing {

using platform::TDateTime;

TDateTime Day(int year, int month, int day)
{
    return platform::EncodeDate(year, month, day);
}

TDateTime Minute(int year, int month, int day, int hour, int minute)
{
    return Day(year, month, day) + platform::EncodeTime(hour, minute, 0, 0);
}

TDateTime TimeOfDay(int hour, int minute)
{
    return platform::EncodeTime(hour, minute, 0, 0);
}

std::string Show(TDateTime moment)
{
    const platform::DateParts d = platform::DecodeDate(moment);
    const platform::TimeParts t = platform::DecodeTime(moment);
    // The text takes 23 characters and its terminator, so 40 leaves room to spare; snprintf cuts a
    // longer result instead of writing past the end.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year, d.month, d.day, t.hour, t.minute,
        t.second, t.msec);
    return text;
}

namespace {

TAlarmRecord Base(std::int16_t kind, int hour, int minute, const char* text)
{
    TAlarmRecord r;
    r.Kind = kind;
    r.AlarmText = text;
    r.AlarmWav = "NONE";
    r.STime = TimeOfDay(hour, minute);
    r.CTime = TimeOfDay(12, 0);
    // A Wednesday, which agrees with day number 4 in RecursDay and EveryDay below. Fields of the
    // other kinds hold valid values too, so a test that damages one field knows it is the only bad
    // one.
    r.AlarmDate = Day(1995, 11, 15);
    r.RecursWhich = 1;
    r.RecursDay = 4;
    r.EveryMin = 1;
    r.EveryInterval = 2;
    r.EveryDay = 4;
    r.Active = true;
    return r;
}

} // namespace

TAlarmRecord Once(TDateTime date, int hour, int minute, const char* text)
{
    TAlarmRecord r = Base(KindOnce, hour, minute, text);
    r.AlarmDate = date;
    return r;
}

TAlarmRecord Recurs(int which, int day, int hour, int minute, const char* text)
{
    TAlarmRecord r = Base(KindRecurs, hour, minute, text);
    r.RecursWhich = static_cast<std::int16_t>(which);
    r.RecursDay = static_cast<std::int16_t>(day);
    return r;
}

TAlarmRecord Every(int count, int interval, int day, int hour, int minute, const char* text)
{
    TAlarmRecord r = Base(KindEvery, hour, minute, text);
    r.EveryMin = static_cast<std::int16_t>(count);
    r.EveryInterval = static_cast<std::int16_t>(interval);
    r.EveryDay = static_cast<std::int16_t>(day);
    return r;
}

TAlarmRecord Daily(int hour, int minute, const char* text)
{
    return Base(KindDaily, hour, minute, text);
}

TAlarmRecord WithStop(TAlarmRecord record, int hour, int minute, bool active)
{
    record.CTime = TimeOfDay(hour, minute);
    // With active false the stop time is still stored, and the tests of the window rule rely on
    // that.
    record.CTimeActive = active;
    return record;
}

void AlarmFixture::SetUp()
{
    // The reset comes first so that the format, folder and time set below are what the test sees.
    testing_support::ResetProcessState();
    platform::FormatConventions().ShortDateFormat = "mm/dd/yy";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Clock.ProgramFolder = testing_support::NewFolder(std::string(test->test_suite_name()) + "." + test->name());
    setNow(1995, 11, 15, 10, 30, 20);
}

void AlarmFixture::setNow(int year, int month, int day, int hour, int minute, int second, int msec)
{
    fakes.clock.set(year, month, day, hour, minute, second, msec);
}

} // namespace alarm_testing
