// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the alarm editor's rules: controls to record and back, saving, deleting, a full table.
#include "AlarmTesting.h"

#include "alarms/AlarmEditing.h"
#include "alarms/AlarmListLine.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/NextOccurrence.h"
#include "platform/Errors.h"

#include <string>
#include <vector>

namespace {

using namespace alarm_testing;

// Stands in for the editor's list box. Indexes count from 0 and go straight to the vector, so a
// line asked for outside the list is undefined behaviour and not a clean failure.
struct Lines : AlarmList {
    void RemoveLine(int index) override { lines.erase(lines.begin() + index); }
    void InsertLine(int index, const std::string& line) override { lines.insert(lines.begin() + index, line); }
    std::vector<std::string> lines;
};

// The controls of a Daily alarm at the given start time, stop at noon and off.
AlarmControls DailyControls(
    const std::string& hour, const std::string& minute, const std::string& ap, const std::string& text)
{
    // A complete, valid set of controls, so a test changes just the fields it is about and any
    // error comes from that change.
    AlarmControls c;
    c.AlarmText = text;
    c.STimeHour = hour;
    c.STimeMin = minute;
    c.STimeAP = ap;
    c.CTimeHour = "12";
    c.CtimeMin = "00";
    c.CTimeAP = "PM";
    c.DailyBtn = true;
    c.AMonth = "11";
    c.ADay = "15";
    c.AYear = "95";
    // The Recurs and Every choices are selections in a list, counted from 0; the record stores
    // them one higher. Here 3 stands for a stored 4.
    c.RecursWhich = 0;
    c.RecursDay = 3;
    c.EveryMin = "1";
    c.EveryInterval = 1;
    c.EveryDay = 3;
    c.Active = true;
    return c;
}

class Editing : public AlarmFixture {
protected:
    // The table and the editor's list holding the given alarms, slot 1 shown.
    void store(const std::vector<TAlarmRecord>& records)
    {
        // Fills the table through the editor's own insertion, so that table and list start out in
        // step instead of being set up separately.
        for (const TAlarmRecord& r : records) {
            Alarms.EditAlarm = r;
            InsertEditAlarm(list);
        }
        // Tests that need another slot, or none, set CurrentAlarm after calling this.
        Alarms.CurrentAlarm = 1;
    }
    // What the list should show, made afresh from the table. Slots count from 1 and lines from 0,
    // so slot 1 is the first line. Comparing it with the list finds a line that is missing, stale
    // or out of order.
    std::vector<std::string> linesOfTable() const
    {
        std::vector<std::string> lines;
        for (int slot = 1; slot <= Alarms.AlarmTable.Count(); ++slot)
            lines.push_back(AlarmListLine(Alarms.AlarmTable[slot]));
        return lines;
    }

    Lines list;
};

TEST_F(Editing, ControlsBecomeTheRecordWithItsNextOccurrence)
{
    // The small "am" checks that the marker is read without regard to case.
    AlarmControls c = DailyControls("08", "30", "am", "Dentist");
    c.DailyBtn = false;
    c.RecursBtn = true;
    // Selection 5 is stored as 6, the last one in the month, and the day selection 5 as 6, Friday.
    c.RecursWhich = 5;
    c.RecursDay = 5;
    // 12:05 AM is five minutes past midnight, so the stored hour must be 0 and not 12.
    c.CTimeHour = "12";
    c.CtimeMin = "05";
    c.CTimeAP = "AM";
    c.CTimeActive = true;
    // The first of December 1995 is a Friday too, but lies after the expected occurrence. It must
    // be stored, yet must not decide when a Recurs alarm is next due.
    c.AMonth = "12";
    c.ADay = "1";
    c.AYear = "95";
    // Above the maximum for minutes, so 59 is stored.
    c.EveryMin = "75";
    c.EveryInterval = 0;
    c.EveryDay = 7;
    c.StartMin = true;
    c.AlarmWavCaption = "bell.oga";
    TAlarmRecord base;
    // The controls show just the file's name. Its directory has to come from the record being
    // edited, whose name matches the caption.
    base.AlarmWav = "/home/me/sounds/bell.oga";
    // Left over from an earlier ringing. The converted record must come back with both cleared, as
    // checked at the end.
    base.StopAt = 5;
    base.LaunchInstance = 77;

    const TAlarmRecord r = ConvertControls(c, base);
    EXPECT_EQ(r.AlarmText.str(), "Dentist");
    EXPECT_EQ(r.AlarmWav.str(), "/home/me/sounds/bell.oga");
    EXPECT_EQ(r.STime, TimeOfDay(8, 30));
    EXPECT_EQ(r.CTime, TimeOfDay(0, 5));
    EXPECT_TRUE(r.CTimeActive);
    EXPECT_EQ(r.Kind, KindRecurs);
    EXPECT_EQ(r.AlarmDate, Day(1995, 12, 1));
    EXPECT_EQ(r.RecursWhich, 6);
    EXPECT_EQ(r.RecursDay, 6);
    EXPECT_EQ(r.EveryMin, 59);
    EXPECT_EQ(r.EveryInterval, 1);
    EXPECT_EQ(r.EveryDay, 8);
    EXPECT_TRUE(r.Active);
    EXPECT_TRUE(r.StartMin);
    // The last Friday of November at 08:30.
    EXPECT_EQ(r.NextAt, Minute(1995, 11, 24, 8, 30));
    EXPECT_EQ(r.StopAt, 0);
    EXPECT_EQ(r.LaunchedProcess(), 0u);
}

TEST_F(Editing, NoSoundFileStoresNoneAndTheEveryCountIsForcedIntoRange)
{
    // The count is raised to 1 at the least and cut to the maximum of its unit, so "45" is stored
    // as 23 for hours and unchanged for minutes.
    struct Case {
        const char* text;
        int maximum;
        int stored;
    };
    for (const Case& c : {Case {"0", 59, 1}, Case {"-5", 23, 1}, Case {"45", 23, 23}, Case {"45", 59, 45}}) {
        AlarmControls controls = DailyControls("12", "00", "PM", "");
        controls.EveryMin = c.text;
        controls.EveryMinMaximum = c.maximum;
        TAlarmRecord base;
        // With no caption in the controls the path of the old record must not survive.
        base.AlarmWav = "/stale/path.wav";
        const TAlarmRecord r = ConvertControls(controls, base);
        EXPECT_EQ(r.EveryMin, c.stored) << c.text;
        EXPECT_EQ(r.AlarmWav.str(), "NONE");
    }
}

TEST_F(Editing, ABadTextShowsItsErrorAndLosesNothing)
{
    // Each case spoils one control of a valid set and names the exact message expected. The
    // message quotes the time or date as put together from its parts, so an error in the hour
    // alone still shows "1x:00 PM".
    struct Case {
        void (*spoil)(AlarmControls&);
        const char* message;
    };
    const Case cases[] = {
        {[](AlarmControls& c) { c.STimeHour = "1x"; }, "'1x:00 PM' is not a valid time"},
        {[](AlarmControls& c) { c.CtimeMin = "75"; }, "'12:75 PM' is not a valid time"},
        {[](AlarmControls& c) {
             c.ADay = "31";
             c.AMonth = "02";
         },
            "'02/31/95' is not a valid date"},
        {[](AlarmControls& c) { c.EveryMin = ""; }, "'' is not a valid integer value"},
    };
    store({Daily(6, 0, "first"), Daily(7, 0, "second"), Daily(8, 0, "third")});
    // Runs each case for a stored alarm, slot 2, and for a new one, -1. The stored one is the
    // harder case: had it been taken out before the texts were read, the error would lose it.
    for (const int current : {2, -1}) {
        for (const Case& c : cases) {
            Alarms.CurrentAlarm = static_cast<std::int16_t>(current);
            Alarms.EditAlarm = Alarms.AlarmTable[2];
            // Copies taken before the attempt, so that afterwards the table, the record and the
            // list can be compared with what they were.
            const TAlarmTable table = Alarms.AlarmTable;
            const TAlarmRecord edited = Alarms.EditAlarm;
            const std::vector<std::string> lines = list.lines;
            AlarmControls controls = DailyControls("09", "00", "PM", "changed");
            c.spoil(controls);
            try {
                StoreEditedAlarm(controls, list);
                ADD_FAILURE() << "stored despite " << c.message;
            } catch (const platform::EConvertError& e) {
                // The editor shows this text to the user, so the wording is compared and not just
                // the type of the exception.
                EXPECT_STREQ(e.what(), c.message);
            }
            EXPECT_EQ(list.lines, lines) << c.message;
            EXPECT_EQ(list.lines, linesOfTable());
            EXPECT_EQ(Alarms.CurrentAlarm, current);
            EXPECT_EQ(Alarms.EditAlarm, edited);
            // Goes through every slot and not just the three in use, so a record left behind
            // further up would be found.
            for (int slot = 1; slot <= TAlarmTable::Slots; ++slot)
                EXPECT_EQ(Alarms.AlarmTable[slot], table[slot]) << "slot " << slot;
        }
    }
}

TEST_F(Editing, SavingMovesTheAlarmToItsPlaceWithItsLine)
{
    // The first alarm moves from 6:00 to 7:30. Taking it out lets "second" slide to slot 1, and it
    // goes back in at slot 2, before "third" at 8:00.
    store({Daily(6, 0, "first"), Daily(7, 0, "second"), Daily(8, 0, "third")});
    Alarms.CurrentAlarm = 1;
    Alarms.EditAlarm.AlarmWav = "/sounds/a.wav";
    AlarmControls moved = DailyControls("07", "30", "AM", "moved");
    moved.AlarmWavCaption = "a.wav";
    StoreEditedAlarm(moved, list);
    // The selection follows the alarm to its new slot. Had it stayed at 1, the next save would
    // overwrite "second".
    EXPECT_EQ(Alarms.CurrentAlarm, 2);
    EXPECT_EQ(Alarms.AlarmTable.Count(), 3);
    EXPECT_EQ(Alarms.AlarmTable[1].AlarmText.str(), "second");
    EXPECT_EQ(Alarms.AlarmTable[2].AlarmText.str(), "moved");
    EXPECT_EQ(Alarms.AlarmTable[2].AlarmWav.str(), "/sounds/a.wav");
    EXPECT_EQ(Alarms.AlarmTable[3].AlarmText.str(), "third");
    // The record being edited must equal the stored one, so that another save starts from what the
    // table holds.
    EXPECT_EQ(Alarms.EditAlarm, Alarms.AlarmTable[2]);
    EXPECT_EQ(list.lines, linesOfTable());
}

TEST_F(Editing, ANewAlarmIntoAFullTableIsRefusedAndAStoredOneCanStillChange)
{
    // Fifty alarms one minute apart, 0:00 to 0:49, already in order, so alarm i + 1 lands in slot
    // i + 1.
    std::vector<TAlarmRecord> fifty;
    for (int i = 0; i < TAlarmTable::Slots; ++i)
        fifty.push_back(Daily(i / 60, i % 60, ("alarm " + std::to_string(i + 1)).c_str()));
    store(fifty);
    const TAlarmTable table = Alarms.AlarmTable;

    // -1 stands for a new alarm, which frees no slot of its own.
    Alarms.CurrentAlarm = -1;
    try {
        StoreEditedAlarm(DailyControls("11", "00", "PM", "fifty-first"), list);
        ADD_FAILURE() << "a 51st alarm was stored";
    } catch (const platform::Exception& e) {
        EXPECT_STREQ(e.what(), AlarmTableFullMessage);
    }
    // The refusal leaves the new alarm unsaved but still being edited, with nothing in the table
    // moved.
    EXPECT_EQ(Alarms.CurrentAlarm, -1);
    EXPECT_EQ(list.lines.size(), 50u);
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot)
        EXPECT_EQ(Alarms.AlarmTable[slot], table[slot]) << "slot " << slot;

    // No line selected: nothing was removed, so nothing is put back.
    Alarms.CurrentAlarm = 0;
    EXPECT_THROW(StoreEditedAlarm(DailyControls("11", "00", "PM", "fifty-first"), list), platform::Exception);
    EXPECT_EQ(list.lines, linesOfTable());

    // Changing a stored alarm works in a full table because its own slot is given up first. At 11
    // PM it is later than the other 49 and so returns to slot 50.
    Alarms.CurrentAlarm = 50;
    StoreEditedAlarm(DailyControls("11", "00", "PM", "last, changed"), list);
    EXPECT_EQ(Alarms.CurrentAlarm, 50);
    EXPECT_EQ(Alarms.AlarmTable[50].AlarmText.str(), "last, changed");
    EXPECT_EQ(Alarms.AlarmTable[49], table[49]);
    EXPECT_EQ(list.lines, linesOfTable());
}

TEST_F(Editing, AKindlessAlarmIsRefusedBeforeTheOldOneGoes)
{
    store({Daily(6, 0, "first"), Daily(7, 0, "second")});
    AlarmControls kindless = DailyControls("09", "00", "PM", "changed");
    // With the Daily button off no kind is checked, so the kind can come only from the record
    // being edited.
    kindless.DailyBtn = false;
    for (const int current : {2, -1}) {
        Alarms.CurrentAlarm = static_cast<std::int16_t>(current);
        // An empty record has kind 0 and so offers no kind to fall back on.
        Alarms.EditAlarm = TAlarmRecord {};
        const TAlarmTable table = Alarms.AlarmTable;
        const std::vector<std::string> lines = list.lines;
        try {
            StoreEditedAlarm(kindless, list);
            ADD_FAILURE() << "a record of kind 0 was stored";
        } catch (const platform::Exception& e) {
            EXPECT_STREQ(e.what(), AlarmWithoutKindMessage);
        }
        // For slot 2 this shows that the refusal comes before the stored alarm is removed; its
        // line is still there.
        EXPECT_EQ(list.lines, lines);
        EXPECT_EQ(Alarms.CurrentAlarm, current);
        EXPECT_EQ(Alarms.EditAlarm, TAlarmRecord {});
        for (int slot = 1; slot <= TAlarmTable::Slots; ++slot)
            EXPECT_EQ(Alarms.AlarmTable[slot], table[slot]) << "slot " << slot;
    }
    // No button checked, the kind of the record being edited stays.
    Alarms.CurrentAlarm = 2;
    // The same controls now succeed, since the record brings its kind, Daily. At 9 PM it still
    // sorts after "first" and keeps slot 2.
    Alarms.EditAlarm = Alarms.AlarmTable[2];
    StoreEditedAlarm(kindless, list);
    EXPECT_EQ(Alarms.AlarmTable[2].Kind, KindDaily);
    EXPECT_EQ(Alarms.AlarmTable[2].AlarmText.str(), "changed");
    EXPECT_EQ(list.lines, linesOfTable());
}

TEST_F(Editing, ARecordShowsInTheControlsAsSavingThemGivesItBack)
{
    // The samples cover the four kinds, both Every units, a stop time, a sound file and an alarm
    // that is off.
    TAlarmRecord once = WithStop(Once(Day(1996, 2, 29), 0, 30, "leap day"), 12, 5);
    once.AlarmWav = "/home/me/sounds/bell.oga";
    TAlarmRecord recurs = Recurs(RecursLast, 6, 12, 5, "last Friday");
    recurs.StartMin = true;
    TAlarmRecord minutes = Every(45, 1, EveryWeekends, 23, 59, "minutes");
    minutes.Active = false;
    for (TAlarmRecord r : {once, recurs, minutes, Every(23, 2, EveryAllDays, 9, 0, "hours"), Daily(7, 0, "daily")}) {
        // Conversion works out the next occurrence, and the comparison below takes in the whole
        // record. Without this step the two would differ in NextAt.
        ComputeNextAt(r, false);
        // The record is also passed as the base, because the controls can't carry everything: of
        // the sound file they show the name without its directory.
        EXPECT_EQ(ConvertControls(ControlsOf(r), r), r) << r.AlarmText.str();
    }
}

TEST_F(Editing, ARecordsFieldsBecomeTheControlsTexts)
{
    // Half past midnight and five past noon are the hours where the 12-hour dial is easily got
    // wrong: hour 0 shows as 12 AM and hour 12 as 12 PM. The leap day does the same for the date.
    TAlarmRecord r = WithStop(Once(Day(1996, 2, 29), 0, 30, "leap day"), 12, 5, false);
    r.AlarmWav = "/home/me/sounds/bell.oga";
    r.NextAt = Minute(1996, 2, 29, 0, 30);
    r.StartMin = true;
    const AlarmControls c = ControlsOf(r);
    EXPECT_EQ(c.AlarmText, "leap day");
    EXPECT_EQ(c.AlarmWavCaption, "bell.oga");
    EXPECT_EQ(c.STimeHour + ":" + c.STimeMin + " " + c.STimeAP, "12:30 AM");
    EXPECT_EQ(c.CTimeHour + ":" + c.CtimeMin + " " + c.CTimeAP, "12:05 PM");
    // The stop time is still shown while it is switched off, so switching it on again brings the
    // old time back.
    EXPECT_FALSE(c.CTimeActive);
    EXPECT_EQ(c.AMonth + "/" + c.ADay + "/" + c.AYear, "2/29/96");
    EXPECT_EQ(c.ADayName, "Thursday");
    EXPECT_EQ(c.NextLbl, "2/29/96 12:30 AM");
    EXPECT_TRUE(c.Active);
    EXPECT_TRUE(c.StartMin);

    // Each kind checks its own button and no other. The last case, 7, is no known kind and must
    // leave all four unchecked.
    struct Case {
        std::int16_t kind;
        bool once, recurs, every, daily;
    };
    for (const Case& k : {Case {KindOnce, true, false, false, false}, Case {KindRecurs, false, true, false, false},
             Case {KindEvery, false, false, true, false}, Case {KindDaily, false, false, false, true},
             Case {7, false, false, false, false}}) {
        r.Kind = k.kind;
        const AlarmControls shown = ControlsOf(r);
        EXPECT_EQ((std::vector<bool> {shown.OnceBtn, shown.RecursBtn, shown.EveryBtn, shown.DailyBtn}),
            (std::vector<bool> {k.once, k.recurs, k.every, k.daily}))
            << "kind " << k.kind;
    }

    // Selections are the fields less one, out of range as well; the count's
    // maximum follows the unit.
    struct Selections {
        // One value is put into four fields at once. 2 selects entry 1 and, as the unit, means
        // hours with a maximum of 23. 0 gives -1, no selection, and 12 gives 11 without being
        // forced into range.
        std::int16_t field;
        int selected;
        int maximum;
    };
    for (const Selections& f : {Selections {1, 0, 59}, {2, 1, 23}, {0, -1, 59}, {12, 11, 59}}) {
        r.RecursWhich = r.RecursDay = r.EveryInterval = r.EveryDay = f.field;
        r.EveryMin = 45;
        const AlarmControls shown = ControlsOf(r);
        EXPECT_EQ((std::vector<int> {shown.RecursWhich, shown.RecursDay, shown.EveryInterval, shown.EveryDay}),
            std::vector<int>(4, f.selected))
            << f.field;
        EXPECT_EQ(shown.EveryMinMaximum, f.maximum) << f.field;
        EXPECT_EQ(shown.EveryMin, "45");
    }
}

TEST_F(Editing, TheKindAndTheCheckBoxesEnableTheirControls)
{
    // What the table shows: the next-due caption follows Active and the stop time its own check
    // box, whatever the kind, while the date needs Once and the Every controls need Every.
    struct Case {
        const char* kind;
        int recursDay;
        bool active, stop;
        // Enabled: next-due caption, date, RecursDay, RecursWhich, Every's, stop time.
        std::vector<bool> enabled;
        // Starts at 4 in each case and must stay there, except where a weekday or weekend choice
        // puts it back to 0.
        int whichSelected;
    };
    const Case cases[] = {
        {"Once", 3, true, false, {true, true, false, false, false, false}, 4},
        {"Recurs", 3, false, true, {false, false, true, true, false, true}, 4},
        {"Recurs", 6, true, false, {true, false, true, true, false, false}, 4},
        {"Recurs", -1, true, false, {true, false, true, true, false, false}, 4},
        {"Recurs", 7, true, false, {true, false, true, false, false, false}, 0}, // Weekday
        {"Recurs", 8, true, false, {true, false, true, false, false, false}, 0}, // Weekend
        {"Every", 8, true, true, {true, false, false, false, true, true}, 4},
        {"Daily", 8, false, false, {false, false, false, false, false, false}, 4},
        {"none", 3, true, true, {true, false, false, false, false, true}, 4},
    };
    for (const Case& c : cases) {
        AlarmControls controls = DailyControls("12", "00", "PM", "");
        // "none" matches no button and so stands for an alarm whose kind hasn't been chosen.
        const std::string kind = c.kind;
        controls.OnceBtn = kind == "Once";
        controls.RecursBtn = kind == "Recurs";
        controls.EveryBtn = kind == "Every";
        controls.DailyBtn = kind == "Daily";
        // Day 8 also appears with Every and Daily, where it must change nothing: the selection
        // counts only under Recurs.
        controls.RecursDay = c.recursDay;
        controls.RecursWhich = 4;
        controls.Active = c.active;
        controls.CTimeActive = c.stop;
        const AlarmControlStates s = StatesOf(controls);
        EXPECT_EQ((std::vector<bool> {s.NextLbl, s.DateGroup, s.RecursDay, s.RecursWhich, s.EveryGroup, s.StopTime}),
            c.enabled)
            << c.kind << " " << c.recursDay;
        EXPECT_EQ(s.RecursWhichSelection, c.whichSelected) << c.kind << " " << c.recursDay;
    }
}

TEST_F(Editing, HoursCountToTwentyThreeAtTheMost)
{
    // The argument is the unit's selection, counted from 0: minutes, then hours. With nothing
    // selected, -1, the maximum is that of minutes.
    EXPECT_EQ(EveryMinMaximumOf(0), 59);
    EXPECT_EQ(EveryMinMaximumOf(1), 23);
    EXPECT_EQ(EveryMinMaximumOf(-1), 59);
    struct Case {
        const char* text;
        int unit;
        const char* shown;
    };
    // Switching to hours cuts just a readable number above 23. Text that is negative, unreadable
    // or empty stays as typed, to be raised or refused on saving, and under minutes even "75" is
    // left alone.
    for (const Case& c : {Case {"45", 1, "23"}, {"24", 1, "23"}, {"23", 1, "23"}, {"5", 1, "5"}, {"-5", 1, "-5"},
             {"4x", 1, "4x"}, {"", 1, ""}, {"45", 0, "45"}, {"75", 0, "75"}, {"45", -1, "45"}})
        EXPECT_EQ(EveryMinForUnit(c.text, c.unit), c.shown) << c.text << " " << c.unit;
}

TEST_F(Editing, AfterADeleteTheLineThatTookItsPlaceOrTheOneAboveIsShown)
{
    struct Case {
        int deleted, rows, shown;
    };
    // The second number is the rows left after the delete. Deleting row 1 with two left shows row
    // 1, the line that moved up; deleting the last, row 2, shows 1. With none left the answer is
    // -1, no selection.
    for (const Case& c : {Case {0, 2, 0}, {1, 2, 1}, {2, 2, 1}, {0, 0, -1}, {0, 1, 0}, {1, 1, 0}, {49, 49, 48}})
        EXPECT_EQ(RowAfterDelete(c.deleted, c.rows), c.shown) << c.deleted << " of " << c.rows;
}

TEST_F(Editing, TimesShowOnTheTwelveHourDial)
{
    struct Case {
        int hour, minute;
        TimeTexts texts;
    };
    // Takes in both sides of noon and midnight, and an hour below ten, which the editor's field
    // shows with two digits.
    const Case cases[] = {{12, 5, {"12", "05", "PM"}}, {0, 30, {"12", "30", "AM"}}, {23, 59, {"11", "59", "PM"}},
        {9, 0, {"09", "00", "AM"}}};
    for (const Case& c : cases) {
        const TimeTexts t = TimeToTexts(TimeOfDay(c.hour, c.minute));
        EXPECT_EQ(t.hour + ":" + t.minute + " " + t.ap, c.texts.hour + ":" + c.texts.minute + " " + c.texts.ap);
    }
}

TEST_F(Editing, FileNamePartAndNextAtText)
{
    // The name starts after the last slash, backslash or drive colon, so paths in either style
    // work. A text with none of them, like "NONE", is returned whole.
    EXPECT_EQ(FileNamePart("/home/me/sounds/bell.oga"), "bell.oga");
    EXPECT_EQ(FileNamePart("C:\\WINDOWS\\CHIMES.WAV"), "CHIMES.WAV");
    EXPECT_EQ(FileNamePart("A:TADA.WAV"), "TADA.WAV");
    EXPECT_EQ(FileNamePart("NONE"), "NONE");
    // The hour has no leading zero here, unlike the editor's hour field, while the day keeps two
    // digits.
    EXPECT_EQ(NextAtText(Minute(1995, 12, 1, 9, 5)), "12/01/95 9:05 AM");
    EXPECT_EQ(NextAtText(Minute(1995, 11, 16, 0, 0)), "11/16/95 12:00 AM");
}

} // namespace
