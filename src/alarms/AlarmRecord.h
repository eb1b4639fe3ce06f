// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm record and its stored form: the kinds, the schedule fields and its 261 stored bytes.
#pragma once

#include "platform/DateTime.h"
#include "platform/ShortString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Kind of an alarm; 0 is an empty slot.
constexpr std::int16_t KindEmpty = 0;
constexpr std::int16_t KindOnce = 1;
constexpr std::int16_t KindRecurs = 2;
constexpr std::int16_t KindEvery = 3;
constexpr std::int16_t KindDaily = 4;

// RecursWhich: which of the month's matching days a Recurs alarm takes.
constexpr std::int16_t RecursEveryMatch = 1;
constexpr std::int16_t RecursFirst = 2; // 2..5: the first to the fourth
constexpr std::int16_t RecursFourth = 5;
constexpr std::int16_t RecursLast = 6;

// RecursDay and EveryDay: 1..7 are Sunday..Saturday.
constexpr std::int16_t DaySunday = 1;
constexpr std::int16_t DaySaturday = 7;
// RecursDay beyond the days of the week.
constexpr std::int16_t RecursWeekday = 8;
constexpr std::int16_t RecursWeekend = 9;
// EveryDay beyond the days of the week.
constexpr std::int16_t EveryAllDays = 8;
constexpr std::int16_t EveryWeekdays = 9;
constexpr std::int16_t EveryWeekends = 10;

// What AlarmWav holds when the alarm has no sound file.
inline constexpr const char* NoSoundFile = "NONE";

// The bytes an alarm keeps of its text and of its sound file's path.
constexpr std::size_t AlarmFieldBytes = 100;

// One alarm. In the alarm file each record is 261 bytes, little-endian, the
// fields one after another in this order (see EncodeAlarmRecord). AlarmText is
// in Windows-1252 when it fits, else UTF-8; AlarmWav is the file system's bytes.
// Either reads as UTF-8 when it is valid UTF-8 with a multi-byte sequence.
struct TAlarmRecord {
    platform::AnsiString<AlarmFieldBytes> AlarmText;
    platform::PathString<AlarmFieldBytes> AlarmWav; // NoSoundFile when none was chosen
    platform::TDateTime STime = 0;
    bool CTimeActive = false;
    platform::TDateTime CTime = 0;
    // Once reserved and written as 0; now the high 16 bits of the process id
    // of the program the alarm started, so a record with 0 keeps its meaning.
    std::uint16_t LaunchInstanceHigh = 0;
    std::int16_t Kind = KindEmpty;
    platform::TDateTime AlarmDate = 0;
    std::int16_t RecursWhich = 0;
    std::int16_t RecursDay = 0;
    std::int16_t EveryMin = 0;
    std::int16_t EveryInterval = 0;
    std::int16_t EveryDay = 0;
    platform::TDateTime NextAt = 0;
    platform::TDateTime StopAt = 0;
    bool Active = false;
    bool StartMin = false;
    std::uint16_t LaunchInstance = 0;

    // The whole value of the last program start: a process id, or an error
    // code below 32; 0 when the alarm has started nothing.
    std::uint32_t LaunchedProcess() const;
    void SetLaunchedProcess(std::uint32_t process);

    friend bool operator==(const TAlarmRecord&, const TAlarmRecord&) = default;
};

// Refuse, with platform::Exception saying by how much, an alarm text or a
// path longer than the bytes its field keeps (a chosen program goes into the
// text, a chosen sound into AlarmWav).
void CheckAlarmTextFits(const std::string& text);
enum class AlarmField { Text, Sound };
void CheckAlarmPathFits(const std::string& path, AlarmField field);

constexpr std::size_t AlarmRecordSize = 261;
using AlarmRecordBytes = std::array<std::uint8_t, AlarmRecordSize>;

AlarmRecordBytes EncodeAlarmRecord(const TAlarmRecord& record);
// Any non-zero Boolean byte reads as true; a string length above 100 reads as 100.
TAlarmRecord DecodeAlarmRecord(std::span<const std::uint8_t, AlarmRecordSize> bytes);
