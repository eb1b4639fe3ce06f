// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the alarm table and its file: loading, saving, foreign and damaged files, the editor's list.
#include "AlarmTesting.h"

#include "alarms/AlarmListLine.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <vector>

namespace {

using namespace alarm_testing;

// The editor's list as plain lines.
struct FakeList : AlarmList {
    void RemoveLine(int index) override { lines.erase(lines.begin() + index); }
    // An index equal to the number of lines appends, which is what an insertion behind the last
    // alarm comes to.
    void InsertLine(int index, const std::string& line) override { lines.insert(lines.begin() + index, line); }
    std::vector<std::string> lines;
};

// Builds the expected file image through EncodeAlarmRecord, 261 bytes for each record with nothing
// between them. The result is not padded to fifty records, so the tests can make short and
// overlong files.
std::string FileOf(const std::vector<TAlarmRecord>& records)
{
    std::string bytes;
    for (const TAlarmRecord& r : records) {
        const AlarmRecordBytes b = EncodeAlarmRecord(r);
        // The length is passed explicitly because the encoded bytes can contain zeros, which would
        // end a C string early.
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return bytes;
}

// n distinct alarms, as a file would hold them.
std::vector<TAlarmRecord> Numbered(int n)
{
    std::vector<TAlarmRecord> records;
    // The number in the text keeps records distinct, and the times wrap: alarm 23 starts at 23:23
    // but alarm 24 at 0:24. The result is therefore not in start order once n reaches 24.
    for (int i = 1; i <= n; ++i)
        records.push_back(Daily(i % 24, i % 60, ("alarm " + std::to_string(i)).c_str()));
    return records;
}

// Renders the used slots afresh, slot 1 first. Comparing this with the edited list shows whether
// the single-line changes kept the list in step with the table.
std::vector<std::string> LinesOfTable()
{
    std::vector<std::string> lines;
    for (int slot = 1; slot <= Alarms.AlarmTable.Count(); ++slot)
        lines.push_back(AlarmListLine(Alarms.AlarmTable[slot]));
    return lines;
}

class AlarmFile : public AlarmFixture {
protected:
    void writeFile(const std::string& bytes) { platform::WriteFileAtomically(AlarmFilePath(), bytes); }
    std::string readFile() const { return platform::ReadWholeFile(AlarmFilePath()); }
    // Counts the empty slots from first up to the last one. An empty slot must equal a
    // value-initialised record in full, so leftover data in a cleared slot would lower the count.
    int emptySlotsFrom(int first) const
    {
        int empty = 0;
        for (int slot = first; slot <= TAlarmTable::Slots; ++slot)
            empty += Alarms.AlarmTable[slot] == TAlarmRecord {} ? 1 : 0;
        return empty;
    }
};

TEST_F(AlarmFile, NoFileIsCreatedEmptyAndClosingWritesFiftyEmptyRecords)
{
    LoadAlarms();
    ASSERT_TRUE(platform::FileExists(AlarmFilePath()));
    EXPECT_EQ(readFile().size(), 0u);
    EXPECT_EQ(Alarms.AlarmTable.Count(), 0);
    EXPECT_TRUE(fakes.errors.messages.empty());

    ASSERT_TRUE(SaveAlarms());
    // Fifty records of 261 bytes make 13050, and an empty record is stored as all zeros.
    EXPECT_EQ(readFile(), std::string(13050, '\0'));
}

TEST_F(AlarmFile, ThreeRecordsFillSlotsOneToThreeAndComeBackAsFifty)
{
    const std::vector<TAlarmRecord> three = Numbered(3);
    writeFile(FileOf(three));
    LoadAlarms();
    ASSERT_EQ(Alarms.AlarmTable.Count(), 3);
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(Alarms.AlarmTable[slot], three[static_cast<std::size_t>(slot - 1)]);
    EXPECT_EQ(emptySlotsFrom(4), 47);

    ASSERT_TRUE(SaveAlarms());
    const std::string saved = readFile();
    ASSERT_EQ(saved.size(), 13050u);
    EXPECT_EQ(saved.substr(0, 3 * 261), FileOf(three));
    // Three records take 783 bytes, and the remaining 12267 are the 47 empty slots.
    EXPECT_EQ(saved.substr(3 * 261), std::string(47 * 261, '\0'));
}

TEST_F(AlarmFile, SixtyRecordsLoadTheFirstFiftyAndSaveExactlyFifty)
{
    const std::vector<TAlarmRecord> sixty = Numbered(60);
    writeFile(FileOf(sixty));
    LoadAlarms();
    EXPECT_EQ(Alarms.AlarmTable.Count(), 50);
    EXPECT_EQ(Alarms.AlarmTable[50], sixty[49]);
    EXPECT_TRUE(fakes.errors.messages.empty());

    ASSERT_TRUE(SaveAlarms());
    EXPECT_EQ(readFile(), FileOf(std::vector<TAlarmRecord>(sixty.begin(), sixty.begin() + 50)));
}

TEST_F(AlarmFile, APartialLastRecordIsReportedAndTheWholeOnesAreKept)
{
    const std::vector<TAlarmRecord> two = Numbered(2);
    // The file holds 522 bytes of whole records and then 100 bytes of another, which is where the
    // counts in the expected message come from.
    writeFile(FileOf(two) + FileOf(Numbered(3)).substr(0, 100));
    LoadAlarms();
    EXPECT_EQ(Alarms.AlarmTable.Count(), 2);
    EXPECT_EQ(Alarms.AlarmTable[2], two[1]);
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_NE(fakes.errors.messages[0].find(AlarmFilePath()), std::string::npos);
    EXPECT_NE(fakes.errors.messages[0].find("partial record (100 of 261 bytes)"), std::string::npos);

    ASSERT_TRUE(SaveAlarms());
    EXPECT_EQ(readFile().substr(0, 2 * 261), FileOf(two));
}

TEST_F(AlarmFile, APartialRecordAfterTheFiftiethIsNeverRead)
{
    // The three stray bytes begin at offset 13050. Loading stops after fifty records, so they
    // cause no message, unlike a partial record that falls inside the first fifty.
    writeFile(FileOf(Numbered(50)) + "xyz");
    LoadAlarms();
    EXPECT_EQ(Alarms.AlarmTable.Count(), 50);
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(AlarmFile, EmptyRecordsOfAForeignFileCloseUp)
{
    const std::vector<TAlarmRecord> two = Numbered(2);
    // The file's records 1 and 3 must land in slots 1 and 2, since Count and the list rely on the
    // used slots having no gap.
    writeFile(FileOf({two[0], TAlarmRecord {}, two[1]}));
    LoadAlarms();
    EXPECT_EQ(Alarms.AlarmTable.Count(), 2);
    EXPECT_EQ(Alarms.AlarmTable[2], two[1]);
    EXPECT_EQ(emptySlotsFrom(3), 48);
}

TEST_F(AlarmFile, AFileThatCannotBeReadIsReportedAndLeftAlone)
{
    // A directory at the file's path makes the read fail although something exists there, so this
    // is not the case of a missing file.
    std::filesystem::create_directory(AlarmFilePath());
    // Filling a slot first shows that a failed load empties the table rather than keeping what was
    // in it.
    Alarms.AlarmTable[1] = Daily(7, 0);
    LoadAlarms();
    EXPECT_EQ(Alarms.AlarmTable.Count(), 0);
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0].rfind("Alarms not loaded: ", 0), 0u);
    EXPECT_NE(fakes.errors.messages[0].find(AlarmFilePath()), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(AlarmFilePath()));

    // The close does not replace alarms it never saw with an empty table.
    std::filesystem::remove(AlarmFilePath());
    // An ordinary file now stands at the path, so nothing in the file system prevents a write. The
    // refusal has to come from the earlier failed load being remembered.
    writeFile("unread alarms");
    EXPECT_FALSE(SaveAlarms());
    EXPECT_EQ(readFile(), "unread alarms");
    ASSERT_EQ(fakes.errors.messages.size(), 2u);
    EXPECT_NE(fakes.errors.messages[1].find("kept as it was"), std::string::npos);
}

TEST_F(AlarmFile, AFileThatCannotBeWrittenIsReported)
{
    // This load succeeds, so the save is really attempted and fails at the write, not because of
    // an earlier failed load.
    LoadAlarms();
    // The load created an empty file, which has to go before a directory can take its name.
    std::filesystem::remove(AlarmFilePath());
    Alarms.AlarmTable[1] = Daily(7, 0);
    std::filesystem::create_directory(AlarmFilePath());
    EXPECT_FALSE(SaveAlarms());
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0].rfind("Alarms not saved: ", 0), 0u);
    EXPECT_NE(fakes.errors.messages[0].find(AlarmFilePath()), std::string::npos);
}

TEST_F(AlarmFile, ASaveThatRunsOutOfSpaceLeavesTheStoredAlarmsWhole)
{
    const std::vector<TAlarmRecord> three = Numbered(3);
    writeFile(FileOf(three));
    LoadAlarms();
    Alarms.AlarmTable[4] = Daily(6, 0, "new");

    // A file size limit below 13050 bytes stands in for a full disk.
    bool saved = true;
    testing_support::WithFileSizeLimit(4096, [&] { saved = SaveAlarms(); });

    EXPECT_FALSE(saved);
    EXPECT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_TRUE(readFile() == FileOf(three)) << "the stored alarms were replaced";
}

TEST_F(AlarmFile, APendingStopAndTheStartedProcessSurviveARestartByteForByte)
{
    TAlarmRecord r = WithStop(Daily(9, 0, "/usr/bin/xterm"), 17, 0);
    // The next start and the pending stop are set by hand to different days, so mixing up the two
    // fields would show.
    r.NextAt = Minute(1995, 11, 16, 9, 0);
    r.StopAt = Minute(1995, 11, 15, 17, 0);
    // The number needs more than 16 bits, so losing its upper part would be noticed.
    r.SetLaunchedProcess(0x00054321);
    Alarms.AlarmTable[1] = r;
    Alarms.AlarmTable[2] = Every(15, 1, 9, 8, 0, "every");
    ASSERT_TRUE(SaveAlarms());
    const std::string first = readFile();

    // Without this, the old contents could pass for loaded ones.
    Alarms.AlarmTable.Clear();
    LoadAlarms();
    EXPECT_EQ(Alarms.AlarmTable[1], r);
    EXPECT_EQ(Alarms.AlarmTable[1].LaunchedProcess(), 0x00054321u);
    ASSERT_TRUE(SaveAlarms());
    EXPECT_EQ(readFile(), first);
}

class AlarmTableEdits : public AlarmFixture {
protected:
    // Writes the slots directly, past the insertion order, and then rebuilds the list to match.
    // Slots beyond the given records are not cleared, so the table has to be empty beforehand.
    void fill(const std::vector<TAlarmRecord>& records)
    {
        for (std::size_t i = 0; i < records.size(); ++i)
            Alarms.AlarmTable[static_cast<int>(i) + 1] = records[i];
        list.lines = LinesOfTable();
    }
    void insert(const TAlarmRecord& record)
    {
        Alarms.EditAlarm = record;
        InsertEditAlarm(list);
    }

    FakeList list;
};

struct InsertCase {
    const char* name;
    std::vector<TAlarmRecord> table;
    TAlarmRecord added;
    int slot;
};

// The scan stops at the first slot whose kind is not smaller and whose time of day is not earlier
// than the new alarm's. With Once 9:00 and Daily 6:00 stored, Once 10:00 passes both, the second
// for its earlier time, and lands in slot 3. Daily 6:00 passes Once 10:00 because of the kind
// alone.
TEST_F(AlarmTableEdits, InsertionFollowsKindThenStartTime)
{
    const platform::TDateTime day = Day(1995, 11, 20);
    const std::vector<InsertCase> cases = {
        {"no later start follows slot 1", {Once(day, 9, 0), Daily(6, 0)}, Once(day, 10, 0), 3},
        {"an earlier start goes first", {Once(day, 9, 0), Daily(6, 0)}, Once(day, 8, 0), 1},
        {"a tie goes before", {Recurs(1, 2, 7, 0), Daily(7, 0)}, Recurs(1, 3, 7, 0), 1},
        {"smaller kinds are passed over", {Once(day, 10, 0)}, Daily(6, 0), 2},
        {"into an empty table", {}, Daily(6, 0), 1},
        {"the scan runs on into larger kinds", {Once(day, 9, 0), Recurs(1, 2, 8, 0), Daily(11, 0)}, Once(day, 10, 0),
            3},
        {"times of day only, whatever the date", {Once(Day(1995, 11, 1), 9, 0)}, Once(Day(1996, 1, 1), 8, 0), 1},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one global table, and a longer earlier case would leave records behind.
        Alarms.AlarmTable.Clear();
        fill(c.table);
        insert(c.added);
        EXPECT_EQ(Alarms.CurrentAlarm, c.slot);
        EXPECT_EQ(Alarms.AlarmTable.Count(), static_cast<int>(c.table.size()) + 1);
        EXPECT_EQ(Alarms.AlarmTable[c.slot], c.added);
        EXPECT_EQ(list.lines, LinesOfTable());
    }
}

TEST_F(AlarmTableEdits, DeletingAMiddleSlotMovesTheRestUp)
{
    const std::vector<TAlarmRecord> three = Numbered(3);
    fill(three);
    Alarms.CurrentAlarm = 2;
    DeleteCurrentAlarm(list);
    // The number stays at 2 and now refers to the alarm that was in slot 3.
    EXPECT_EQ(Alarms.CurrentAlarm, 2);
    EXPECT_EQ(Alarms.AlarmTable.Count(), 2);
    EXPECT_EQ(Alarms.AlarmTable[2], three[2]);
    for (int slot = 3; slot <= 50; ++slot)
        EXPECT_EQ(Alarms.AlarmTable[slot], TAlarmRecord {}) << slot;
    EXPECT_EQ(list.lines, LinesOfTable());
}

TEST_F(AlarmTableEdits, DeletingTheOnlyAlarmLeavesFiftyEmptySlots)
{
    fill(Numbered(1));
    Alarms.CurrentAlarm = 1;
    DeleteCurrentAlarm(list);
    EXPECT_EQ(Alarms.AlarmTable.Count(), 0);
    EXPECT_EQ(Alarms.AlarmTable[1], TAlarmRecord {});
    EXPECT_TRUE(list.lines.empty());
}

// Slot 50 has no successor to move up into it, so it must be emptied explicitly.
TEST_F(AlarmTableEdits, DeletingSlotFiftyOfAFullTableClearsIt)
{
    fill(Numbered(50));
    Alarms.CurrentAlarm = 50;
    DeleteCurrentAlarm(list);
    EXPECT_EQ(Alarms.AlarmTable.Count(), 49);
    EXPECT_EQ(Alarms.AlarmTable[50], TAlarmRecord {});
    EXPECT_EQ(list.lines, LinesOfTable());
}

TEST_F(AlarmTableEdits, DeletingWithNoStoredAlarmShownDoesNothing)
{
    fill(Numbered(2));
    // -1 is no slot at all, and 3 is the first empty slot behind two alarms. Both must leave table
    // and list untouched.
    for (const std::int16_t current : {std::int16_t {-1}, std::int16_t {3}}) {
        Alarms.CurrentAlarm = current;
        DeleteCurrentAlarm(list);
        EXPECT_EQ(Alarms.AlarmTable.Count(), 2);
        EXPECT_EQ(list.lines.size(), 2u);
    }
}

TEST_F(AlarmTableEdits, AFullTableRefusesANewAlarmAndLosesNothing)
{
    const std::vector<TAlarmRecord> fifty = Numbered(50);
    fill(fifty);
    Alarms.CurrentAlarm = -1;
    // A one-time alarm at midnight would belong in slot 1, so a shift begun before the check for
    // room would disturb every slot.
    Alarms.EditAlarm = Once(Day(1995, 12, 1), 0, 0, "one too many");
    try {
        InsertEditAlarm(list);
        FAIL() << "a full table took a 51st alarm";
    } catch (const platform::Exception& e) {
        EXPECT_STREQ(e.what(), AlarmTableFullMessage);
    }
    for (int slot = 1; slot <= 50; ++slot)
        EXPECT_EQ(Alarms.AlarmTable[slot], fifty[static_cast<std::size_t>(slot - 1)]) << slot;
    // The refusal comes before the current alarm is changed, so the -1 set above is still there.
    EXPECT_EQ(Alarms.CurrentAlarm, -1);
    EXPECT_EQ(list.lines, LinesOfTable());
}

TEST_F(AlarmTableEdits, FortyNineSmallerKindsLeaveSlotFiftyForTheNewAlarm)
{
    std::vector<TAlarmRecord> once;
    // The starts run from 23:00 to 23:48, all later than the new 6:00, yet the smaller kind makes
    // the scan pass all 49.
    for (int i = 0; i < 49; ++i)
        once.push_back(Once(Day(1995, 12, 1), 23, i));
    fill(once);
    insert(Daily(6, 0));
    EXPECT_EQ(Alarms.CurrentAlarm, 50);
    EXPECT_EQ(Alarms.AlarmTable[49], once[48]);
    EXPECT_EQ(list.lines, LinesOfTable());
}

TEST_F(AlarmTableEdits, InsertingFirstIntoFortyNineMovesAllDownWithoutLoss)
{
    const std::vector<TAlarmRecord> forty = Numbered(49);
    fill(forty);
    insert(Once(Day(1995, 12, 1), 0, 0));
    EXPECT_EQ(Alarms.CurrentAlarm, 1);
    // Each old alarm moves down by one, so the former slot 49 ends in slot 50, the last free
    // place.
    for (int slot = 2; slot <= 50; ++slot)
        EXPECT_EQ(Alarms.AlarmTable[slot], forty[static_cast<std::size_t>(slot - 2)]) << slot;
}

TEST_F(AlarmTableEdits, SavingAnEditedAlarmAgainDropsItsPendingStop)
{
    TAlarmRecord fired = WithStop(Daily(9, 0), 17, 0);
    fired.StopAt = Minute(1995, 11, 15, 17, 0);
    fired.SetLaunchedProcess(77777);
    fill({fired});
    // The editor's record never carries StopAt or LaunchInstance.
    Alarms.CurrentAlarm = 1;
    // Saving an edit is a deletion followed by an insertion. The fired record leaves the table
    // whole, and nothing of it is merged into the new one.
    DeleteCurrentAlarm(list);
    insert(WithStop(Daily(9, 0), 17, 0));
    EXPECT_EQ(Alarms.AlarmTable[1].StopAt, 0);
    EXPECT_EQ(Alarms.AlarmTable[1].LaunchedProcess(), 0u);
}

// A record without a kind is equal to an empty slot, so storing it would leave a gap among the
// used slots. The exception must come before table or list changes.
TEST_F(AlarmTableEdits, ARecordWithoutAKindIsRefused)
{
    fill(Numbered(2));
    Alarms.EditAlarm = TAlarmRecord {};
    EXPECT_THROW(InsertEditAlarm(list), platform::Exception);
    EXPECT_EQ(Alarms.AlarmTable.Count(), 2);
    EXPECT_EQ(list.lines.size(), 2u);
}

// Slots are numbered from 1, so index 0 is as invalid as 51, and both throw instead of reaching
// outside the table.
TEST(AlarmTableSlots, OnlyOneToFiftyExist)
{
    EXPECT_THROW(Alarms.AlarmTable[0], std::out_of_range);
    EXPECT_THROW(Alarms.AlarmTable[51], std::out_of_range);
    EXPECT_NO_THROW(Alarms.AlarmTable[50]);
}

} // namespace
