// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the editor's list line of each kind of alarm, column by column.
#include "AlarmTesting.h"

#include "alarms/AlarmListLine.h"

#include <vector>

namespace {

using namespace alarm_testing;

// Feeds alarm records to AlarmListLine and compares the complete strings, so that a shifted column
// fails as surely as a wrong word. One test goes through the kinds of schedule and values out of
// range, another measures the column positions by length, and the last checks WeekdayName without
// any record. The fixture class adds nothing to AlarmFixture; it only gives the tests of the line
// their group name.
class ListLine : public AlarmFixture { };

TEST_F(ListLine, ColumnsOfEachKind)
{
    // The record comes in by value and goes back changed, so a row can hold values put in after
    // its builder has finished.
    const auto with = [](TAlarmRecord r, auto change) {
        change(r);
        return r;
    };
    struct Case {
        TAlarmRecord record;
        const char* line;
    };
    // The time and its blanks take 11 columns and the schedule 23, which puts the text in column
    // 35. The longest schedule, "every 23 hours on Wend", has 22 characters and still leaves one
    // blank.
    const std::vector<Case> cases = {
        {Once(Day(1995, 12, 1), 8, 30, "Dentist"), "08:30 AM   once on 12/01/95       Dentist"},
        {Daily(0, 5, "x"), "12:05 AM   Daily                  x"},
        {Daily(12, 0, "noon"), "12:00 PM   Daily                  noon"},
        {Daily(23, 59, "late"), "11:59 PM   Daily                  late"},
        {Recurs(3, 3, 9, 0, "r"), "09:00 AM   on 2nd Tuesday         r"},
        {Recurs(1, 4, 9, 0, "r"), "09:00 AM   on every Wednesday     r"},
        {Recurs(6, 9, 9, 0, "r"), "09:00 AM   on last Weekend        r"},
        {Every(2, 2, 8, 9, 0, "e"), "09:00 AM   every 2 hours on Evry  e"},
        {Every(15, 1, 9, 9, 0, "e"), "09:00 AM   every 15 min on Wday   e"},
        {Every(23, 2, 10, 9, 0, "e"), "09:00 AM   every 23 hours on Wend e"},
        {Every(5, 7, 1, 9, 0, "e"), "09:00 AM   every 5 hours on Sun   e"},
        // Words of fields out of range are empty.
        {with(Recurs(1, 4, 9, 0, "r"),
             [](TAlarmRecord& r) {
                 r.RecursWhich = 9;
                 r.RecursDay = 0;
             }),
            "09:00 AM   on                     r"},
        {with(Every(5, 1, 11, 9, 0, "e"), [](TAlarmRecord& r) { r.EveryDay = 11; }),
            "09:00 AM   every 5 min on         e"},
        // An empty slot or an unknown kind has no schedule: the text starts in column 12.
        {with(Daily(9, 0, "t"), [](TAlarmRecord& r) { r.Kind = 0; }), "09:00 AM   t"},
        {with(Daily(9, 0, "t"), [](TAlarmRecord& r) { r.Kind = 7; }), "09:00 AM   t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlarmListLine(c.record), c.line);
}

TEST_F(ListLine, TheAlarmTextStartsInColumnThirtyFive)
{
    const std::string line = AlarmListLine(Recurs(1, 4, 9, 0, ""));
    EXPECT_EQ(line.size(), 34u) << "an empty text ends after column 34 with blanks";
    // Wednesday has nine letters, so its last one stands 8 after the position found.
    EXPECT_EQ(line.find_last_not_of(' '), line.find("Wednesday") + 8);

    const std::string hundred(100, 'z');
    EXPECT_EQ(
        AlarmListLine(Once(Day(1995, 12, 1), 8, 30, hundred.c_str())), "08:30 AM   once on 12/01/95       " + hundred);
}

TEST(WeekdayName, NamesOneToSevenAndNothingElse)
{
    // A recurring schedule prints day 9 as Weekend, yet 9 has no name here: only 1 to 7 are single
    // weekdays.
    const std::vector<std::pair<std::int16_t, const char*>> cases = {{1, "Sunday"}, {2, "Monday"}, {3, "Tuesday"},
        {4, "Wednesday"}, {5, "Thursday"}, {6, "Friday"}, {7, "Saturday"}, {0, ""}, {8, ""}, {-1, ""}, {9, ""}};
    for (const auto& [n, name] : cases)
        EXPECT_EQ(WeekdayName(n), name) << n;
}

} // namespace
