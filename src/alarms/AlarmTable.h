// SPDX-License-Identifier: GPL-3.0-or-later
// The 50 alarm slots, packed from slot 1; the alarm file they are loaded from and saved to.
#pragma once

#include "alarms/AlarmRecord.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The 50 alarm slots, numbered 1 to 50. The occupied slots are always 1 to n
// with no empty slot between them, so the editor's list line k shows slot k + 1.
class TAlarmTable {
public:
    static constexpr int Slots = 50;

    // Throws std::out_of_range for a slot outside 1..50.
    TAlarmRecord& operator[](int slot);
    const TAlarmRecord& operator[](int slot) const;

    // The number of occupied slots, n.
    int Count() const;
    // Every slot empty and all zero.
    void Clear();

    friend bool operator==(const TAlarmTable&, const TAlarmTable&) = default;

private:
    static std::size_t Index(int slot);

    std::array<TAlarmRecord, Slots> slots_ {};
};

// The editor's list of alarms, one line per occupied slot in slot order.
class AlarmList {
public:
    virtual ~AlarmList() = default;
    // Lines are counted from 0.
    virtual void RemoveLine(int index) = 0;
    virtual void InsertLine(int index, const std::string& line) = 0;
};

constexpr const char* AlarmFileName = "Alarm.REc";
// ProgramFolder + AlarmFileName.
std::string AlarmFilePath();

// Fills AlarmTable from the alarm file; called once at start-up after
// ProgramFolder is set. A missing file is created empty. A file that cannot be
// read, or that ends in a partial record, is reported in the error box: the
// whole records before it are kept and the program goes on. Empty records of a
// foreign file are dropped so that the occupied slots stay 1 to n.
void LoadAlarms();

// Where SaveAlarms reports a failure: the error box, or (for the writes of
// the tick, where nobody asked for one) standard error.
enum class SaveFailure { ErrorBox, StandardError };

// Writes all 50 slots (13050 bytes) in one atomic replacement of the file. A
// failure is reported and the old file stays whole; false then. A file that
// could not be read at start-up is kept, said in the error box only.
bool SaveAlarms(SaveFailure report = SaveFailure::ErrorBox);

// Removes the alarm in slot CurrentAlarm and its line of the list; the slots
// below move up and slot 50 is cleared. CurrentAlarm itself is left for the
// caller. Does nothing when CurrentAlarm names no stored alarm.
void DeleteCurrentAlarm(AlarmList& list);

// Stores a copy of EditAlarm at its place in the order (by kind, then by start
// time, a tie going before), inserts its list line at the same place and sets
// CurrentAlarm to its slot. A full table (AlarmTableFullMessage) or a record of
// kind 0 (AlarmWithoutKindMessage) is refused with platform::Exception before
// anything changes.
void InsertEditAlarm(AlarmList& list);

constexpr const char* AlarmWithoutKindMessage
    = QT_TRANSLATE_NOOP("AlarmTable", "An alarm without a kind cannot be stored.");
constexpr const char* AlarmTableFullMessage = QT_TRANSLATE_NOOP(
    "AlarmTable", "The alarm table is full: 50 alarms are stored. Delete an alarm before adding a new one.");
