// SPDX-License-Identifier: GPL-3.0-or-later
// The 50 alarm slots, packed from slot 1; the alarm file they are loaded from and saved to.
#include "alarms/AlarmTable.h"

#include "alarms/AlarmListLine.h"
#include "alarms/AlarmState.h"
#include "clock/ClockState.h"
#include "platform/Dispatch.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Translate.h"

#include <stdexcept>

namespace {

// The kind alone decides; a record with times or text but kind 0 counts as empty.
bool Occupied(const TAlarmRecord& record)
{
    return record.Kind != KindEmpty;
}

} // namespace

// Turns slot numbers from 1 into array positions from 0, slot 50 into 49. Both operators go
// through here, so slot 0 or 51 throws before the array is touched.
std::size_t TAlarmTable::Index(int slot)
{
    if (slot < 1 || slot > Slots)
        throw std::out_of_range("alarm slot " + std::to_string(slot) + " is not 1 to 50");
    return static_cast<std::size_t>(slot - 1);
}

TAlarmRecord& TAlarmTable::operator[](int slot)
{
    return slots_[Index(slot)];
}

const TAlarmRecord& TAlarmTable::operator[](int slot) const
{
    return slots_[Index(slot)];
}

// Counts up to the first empty slot, so the result is right only while the slots stay packed: with
// 1 to 3 and 5 filled it would give 3. In a full table the bound ends the loop before position 50
// is read.
int TAlarmTable::Count() const
{
    int n = 0;
    while (n < Slots && Occupied(slots_[static_cast<std::size_t>(n)]))
        ++n;
    return n;
}

void TAlarmTable::Clear()
{
    slots_.fill(TAlarmRecord {});
}

// The two parts are joined as they are, so ProgramFolder has to end in its separator.
std::string AlarmFilePath()
{
    return Clock.ProgramFolder + AlarmFileName;
}

void LoadAlarms()
{
    // Emptied first, so the early return below leaves no alarms of an earlier load behind.
    Alarms.AlarmTable.Clear();
    Alarms.KeepUnreadAlarmFile = false;
    const std::string path = AlarmFilePath();
    const std::optional<double> written = platform::FileWriteTime(path);
    // Taken before a missing file is created below, so the time of that creation is not recorded.
    Alarms.AlarmFileWritten = written ? platform::LocalMoment(*written) : 0;
    std::string contents;
    try {
        bool missing = false;
        // One byte more than the table holds tells a longer file; nothing
        // beyond that is read, however big the file.
        contents = platform::ReadFileStart(path, TAlarmTable::Slots * AlarmRecordSize + 1, &missing);
        if (missing)
            platform::WriteFileAtomically(path, {});
    } catch (const platform::EInOutError& e) {
        platform::ReportError(platform::Tr("AlarmTable", "Alarms not loaded: %1").arg(e.what()));
        // From here on SaveAlarms refuses to write, until another load resets the flag.
        Alarms.KeepUnreadAlarmFile = true;
        return;
    }

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    // Whole records only; 13050 bytes for 50 slots makes 261 each, so a file of 600 bytes gives 2
    // records and 78 bytes over.
    const std::size_t records = contents.size() / AlarmRecordSize;
    const std::size_t read = records < TAlarmTable::Slots ? records : TAlarmTable::Slots;
    int slot = 0;
    for (std::size_t i = 0; i < read; ++i) {
        const TAlarmRecord record = DecodeAlarmRecord(
            std::span<const std::uint8_t, AlarmRecordSize>(bytes + i * AlarmRecordSize, AlarmRecordSize));
        // The slot advances only for an occupied record: records 1 and 3 of a file whose second is
        // empty land in slots 1 and 2. Afterwards slot is the number of alarms loaded.
        if (Occupied(record))
            Alarms.AlarmTable[++slot] = record;
    }

    const std::size_t partial = contents.size() % AlarmRecordSize;
    // A longer file was read to 13051 bytes, which leaves 1 byte over 50 full records; the first
    // test keeps that byte from being reported as a partial record.
    if (records < TAlarmTable::Slots && partial != 0)
        platform::ReportError(platform::Tr("AlarmTable",
            "The alarm file %1 ends in a partial record (%2 of %3 bytes); it was skipped and the %4 alarms before it "
            "were loaded.")
                                  .arg(path)
                                  .arg(static_cast<long long>(partial))
                                  .arg(static_cast<long long>(AlarmRecordSize))
                                  .arg(slot));
}

bool SaveAlarms(SaveFailure report)
{
    // Every change of the table is saved: what is next may have changed.
    if (Alarms.NextAlarmChanged)
        Alarms.NextAlarmChanged();
    if (Alarms.KeepUnreadAlarmFile) {
        if (report == SaveFailure::ErrorBox)
            platform::ReportError(
                platform::Tr("AlarmTable", "Alarms not saved: %1 could not be read at start-up and is kept as it was.")
                    .arg(AlarmFilePath()));
        return false;
    }
    std::string contents;
    contents.reserve(TAlarmTable::Slots * AlarmRecordSize);
    // Empty slots are written too, so the file's size does not depend on the number of alarms;
    // LoadAlarms drops them again.
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        const AlarmRecordBytes bytes = EncodeAlarmRecord(Alarms.AlarmTable[slot]);
        contents.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    try {
        platform::WriteFileAtomically(AlarmFilePath(), contents);
        return true;
    } catch (const platform::EInOutError& e) {
        const std::string message = platform::Tr("AlarmTable", "Alarms not saved: %1").arg(e.what());
        if (report == SaveFailure::ErrorBox)
            platform::ReportError(message);
        else
            platform::Warn(message);
        return false;
    }
}

void DeleteCurrentAlarm(AlarmList& list)
{
    const int current = Alarms.CurrentAlarm;
    // Also covers -1, the value for a new alarm not yet saved.
    if (current < 1 || current > Alarms.AlarmTable.Count())
        return;
    list.RemoveLine(current - 1);
    // Runs upwards so that each record is copied before it is overwritten: deleting slot 3 of 5
    // moves 4 to 3, then 5 to 4, then the empty 6 to 5.
    for (int i = current; i < TAlarmTable::Slots; ++i)
        Alarms.AlarmTable[i] = Alarms.AlarmTable[i + 1];
    // In a table that was full, the last alarm would otherwise stand in both 49 and 50.
    Alarms.AlarmTable[TAlarmTable::Slots] = TAlarmRecord {};
}

void InsertEditAlarm(AlarmList& list)
{
    // An empty record among the occupied slots would break their order.
    if (!Occupied(Alarms.EditAlarm))
        throw platform::Exception(platform::Tr("AlarmTable", AlarmWithoutKindMessage));
    const int count = Alarms.AlarmTable.Count();
    if (count == TAlarmTable::Slots)
        throw platform::Exception(platform::Tr("AlarmTable", AlarmTableFullMessage));

    // Slot count + 1 is empty, so both scans stop there at the latest and the
    // move below never reaches past it.
    int i = 1;
    // Stops at the first record of the same or a higher kind, or at count + 1.
    while (i <= count && Alarms.AlarmTable[i].Kind < Alarms.EditAlarm.Kind)
        ++i;
    int j = i;
    while (j <= count && Alarms.AlarmTable[j].STime < Alarms.EditAlarm.STime)
        ++j;
    // Runs downwards for the same reason the deletion runs upwards: with 5 alarms and j = 3, 5
    // goes to 6, 4 to 5, 3 to 4. With j = count + 1 nothing moves.
    for (int k = count; k >= j; --k)
        Alarms.AlarmTable[k + 1] = Alarms.AlarmTable[k];
    Alarms.AlarmTable[j] = Alarms.EditAlarm;
    Alarms.CurrentAlarm = static_cast<std::int16_t>(j);
    list.InsertLine(j - 1, AlarmListLine(Alarms.EditAlarm));
}
