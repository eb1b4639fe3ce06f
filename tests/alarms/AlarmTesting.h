// SPDX-License-Identifier: GPL-3.0-or-later
// What the alarm tests share: readable records and moments, sample records, the alarm fixture.
#pragma once

#include "alarms/AlarmRecord.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Readable records in failure messages.
void PrintTo(const TAlarmRecord& record, std::ostream* out);

namespace alarm_testing {

platform::TDateTime Day(int year, int month, int day);
platform::TDateTime Minute(int year, int month, int day, int hour, int minute);
// A time of day as the editor stores it.
platform::TDateTime TimeOfDay(int hour, int minute);
// "yyyy-mm-dd hh:nn:ss.zzz", for readable failures.
std::string Show(platform::TDateTime moment);

// Records as the editor saves them: active, stop time at noon and off.
TAlarmRecord Once(platform::TDateTime date, int hour, int minute, const char* text = "");
TAlarmRecord Recurs(int which, int day, int hour, int minute, const char* text = "");
TAlarmRecord Every(int count, int interval, int day, int hour, int minute, const char* text = "");
TAlarmRecord Daily(int hour, int minute, const char* text = "");
TAlarmRecord WithStop(TAlarmRecord record, int hour, int minute, bool active = true);

// Fake services, the short date format of the main window, a fresh program
// folder and an empty table with the editor's state reset.
class AlarmFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void setNow(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0);

    testing_support::FakeServices fakes;
};

} // namespace alarm_testing
