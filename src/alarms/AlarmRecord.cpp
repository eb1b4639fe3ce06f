// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm record and its stored form: the kinds, the schedule fields and its 261 stored bytes.
#include "alarms/AlarmRecord.h"

#include "platform/Errors.h"
#include "platform/Translate.h"

#include <bit>
#include <string>

namespace {

// Offsets of the fields in the stored record.
constexpr std::size_t OffAlarmText = 0;
// A stored string takes 101 bytes, one for its length and 100 for its text, so AlarmWav starts at
// 101 and STime at 202.
constexpr std::size_t OffAlarmWav = 101;
constexpr std::size_t OffSTime = 202;
// A Boolean takes a single byte, which puts CTime at the odd offset 211. The fields are packed
// without padding, so they are copied byte by byte and not through a struct laid over the buffer.
constexpr std::size_t OffCTimeActive = 210;
constexpr std::size_t OffCTime = 211;
// The two halves of the process id lie apart: the high one here, the low one at the end of the
// record.
constexpr std::size_t OffLaunchInstanceHigh = 219;
constexpr std::size_t OffKind = 221;
constexpr std::size_t OffAlarmDate = 223;
constexpr std::size_t OffRecursWhich = 231;
constexpr std::size_t OffRecursDay = 233;
constexpr std::size_t OffEveryMin = 235;
constexpr std::size_t OffEveryInterval = 237;
constexpr std::size_t OffEveryDay = 239;
constexpr std::size_t OffNextAt = 241;
constexpr std::size_t OffStopAt = 249;
constexpr std::size_t OffActive = 257;
constexpr std::size_t OffStartMin = 258;
constexpr std::size_t OffLaunchInstance = 259;
// The last field ends where the record does: 259 + 2 = 261.
static_assert(OffLaunchInstance + 2 == AlarmRecordSize);

// Writes the lowest byte first whatever the machine's own byte order: 0x0102 in two bytes becomes
// 02 01. Bits above width bytes are dropped.
void PutUnsigned(std::uint8_t* out, std::uint64_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetUnsigned(const std::uint8_t* in, std::size_t width)
{
    std::uint64_t value = 0;
    // Each byte is widened to 64 bits before the shift; as a plain int it could not be shifted by
    // the 32 to 56 bits that the upper half of a double needs.
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

void PutInt16(std::uint8_t* out, std::int16_t value)
{
    // Goes through the unsigned type of the same width, so -1 is stored as FF FF and GetInt16
    // reads it back as -1.
    PutUnsigned(out, static_cast<std::uint16_t>(value), 2);
}

std::int16_t GetInt16(const std::uint8_t* in)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(GetUnsigned(in, 2)));
}

void PutDouble(std::uint8_t* out, double value)
{
    // Stores the exact bits without rounding. The scans compare NextAt and StopAt with the minute
    // by ==, so a time must come back from the file unchanged.
    PutUnsigned(out, std::bit_cast<std::uint64_t>(value), 8);
}

double GetDouble(const std::uint8_t* in)
{
    return std::bit_cast<double>(GetUnsigned(in, 8));
}

} // namespace

void CheckAlarmTextFits(const std::string& text)
{
    // Counts the bytes of the stored form, not of the text passed in: "é" is two bytes in UTF-8
    // but one in Windows-1252. Exactly 100 bytes still fit; 103 are refused with the advice to
    // shorten by 3.
    const std::size_t bytes = platform::StoredText(text).size();
    if (bytes <= AlarmFieldBytes)
        return;
    throw platform::Exception(platform::Tr("AlarmRecord",
        "The alarm text is too long: it takes %1 bytes and an alarm keeps at most 100 (a letter outside the Western "
        "European alphabets takes two to four). Shorten it by %2 bytes.")
                                  .arg(static_cast<long long>(bytes))
                                  .arg(static_cast<long long>(bytes - AlarmFieldBytes)));
}

void CheckAlarmPathFits(const std::string& path, AlarmField field)
{
    // A program's path becomes part of the alarm text and is measured in that field's stored form;
    // a sound's path is kept as the file system's bytes, so its size counts as it is.
    const std::size_t bytes = field == AlarmField::Text ? platform::StoredText(path).size() : path.size();
    if (bytes <= AlarmFieldBytes)
        return;
    throw platform::Exception(platform::Tr("AlarmRecord",
        "The path %1 is too long: it takes %2 bytes and an alarm keeps at most 100. Choose a file in a folder with a "
        "shorter path.")
                                  .arg(path)
                                  .arg(static_cast<long long>(bytes)));
}

std::uint32_t TAlarmRecord::LaunchedProcess() const
{
    // The high half is widened before the shift, since a 16-bit value would be promoted to a
    // signed int and could overflow. Halves 1 and 0x86A0 give 0x186A0, which is 100000.
    return static_cast<std::uint32_t>(LaunchInstanceHigh) << 16 | LaunchInstance;
}

void TAlarmRecord::SetLaunchedProcess(std::uint32_t process)
{
    // Both halves must be set together; a new low half beside an old high one would name another
    // process.
    LaunchInstance = static_cast<std::uint16_t>(process & 0xFFFF);
    LaunchInstanceHigh = static_cast<std::uint16_t>(process >> 16);
}

AlarmRecordBytes EncodeAlarmRecord(const TAlarmRecord& r)
{
    AlarmRecordBytes bytes {};
    std::uint8_t* out = bytes.data();
    r.AlarmText.encode(out + OffAlarmText);
    r.AlarmWav.encode(out + OffAlarmWav);
    PutDouble(out + OffSTime, r.STime);
    // Written as 0 or 1, while decoding takes any non-zero byte as true. A stored 5 therefore
    // comes back as 1 after a round trip, with the same meaning.
    out[OffCTimeActive] = r.CTimeActive ? 1 : 0;
    PutDouble(out + OffCTime, r.CTime);
    PutUnsigned(out + OffLaunchInstanceHigh, r.LaunchInstanceHigh, 2);
    PutInt16(out + OffKind, r.Kind);
    PutDouble(out + OffAlarmDate, r.AlarmDate);
    PutInt16(out + OffRecursWhich, r.RecursWhich);
    PutInt16(out + OffRecursDay, r.RecursDay);
    PutInt16(out + OffEveryMin, r.EveryMin);
    PutInt16(out + OffEveryInterval, r.EveryInterval);
    PutInt16(out + OffEveryDay, r.EveryDay);
    PutDouble(out + OffNextAt, r.NextAt);
    PutDouble(out + OffStopAt, r.StopAt);
    out[OffActive] = r.Active ? 1 : 0;
    out[OffStartMin] = r.StartMin ? 1 : 0;
    PutUnsigned(out + OffLaunchInstance, r.LaunchInstance, 2);
    return bytes;
}

// The span's fixed size makes the length part of the type, so no length is checked here. Field
// values are not checked either: an unknown Kind passes through, and readers such as ScheduleText
// must cope with it.
TAlarmRecord DecodeAlarmRecord(std::span<const std::uint8_t, AlarmRecordSize> bytes)
{
    const std::uint8_t* in = bytes.data();
    TAlarmRecord r;
    // Decodes through the field's own type, because AlarmText and AlarmWav keep their bytes in
    // different encodings.
    r.AlarmText = decltype(r.AlarmText)::decode(in + OffAlarmText);
    r.AlarmWav = decltype(r.AlarmWav)::decode(in + OffAlarmWav);
    r.STime = GetDouble(in + OffSTime);
    r.CTimeActive = in[OffCTimeActive] != 0;
    r.CTime = GetDouble(in + OffCTime);
    r.LaunchInstanceHigh = static_cast<std::uint16_t>(GetUnsigned(in + OffLaunchInstanceHigh, 2));
    r.Kind = GetInt16(in + OffKind);
    r.AlarmDate = GetDouble(in + OffAlarmDate);
    r.RecursWhich = GetInt16(in + OffRecursWhich);
    r.RecursDay = GetInt16(in + OffRecursDay);
    r.EveryMin = GetInt16(in + OffEveryMin);
    r.EveryInterval = GetInt16(in + OffEveryInterval);
    r.EveryDay = GetInt16(in + OffEveryDay);
    r.NextAt = GetDouble(in + OffNextAt);
    r.StopAt = GetDouble(in + OffStopAt);
    r.Active = in[OffActive] != 0;
    r.StartMin = in[OffStartMin] != 0;
    r.LaunchInstance = static_cast<std::uint16_t>(GetUnsigned(in + OffLaunchInstance, 2));
    return r;
}
