// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmRecord.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

namespace {

// A record whose every field differs from its neighbours, and the same record
// laid out byte by byte.
TAlarmRecord Sample()
{
    TAlarmRecord r;
    r.AlarmText = "Dentist";
    r.AlarmWav = "/snd/a.wav";
    r.STime = 0.375; // 09:00
    r.CTimeActive = true;
    r.CTime = 0.75; // 18:00
    r.LaunchInstanceHigh = 0x0012;
    r.Kind = 3;
    r.AlarmDate = 35034; // 1 December 1995
    r.RecursWhich = -2;
    r.RecursDay = 9;
    r.EveryMin = 0x0102;
    r.EveryInterval = 2;
    r.EveryDay = 10;
    r.NextAt = 35034.375; // 1 December 1995 09:00
    r.StopAt = -1.5;
    r.Active = true;
    r.StartMin = false;
    r.LaunchInstance = 0xABCD;
    return r;
}

void Put(AlarmRecordBytes& bytes, std::size_t offset, std::initializer_list<int> values)
{
    for (const int v : values)
        bytes[offset++] = static_cast<std::uint8_t>(v);
}

AlarmRecordBytes SampleBytes()
{
    AlarmRecordBytes b {};
    b[0] = 7;
    std::memcpy(&b[1], "Dentist", 7);
    b[101] = 10;
    std::memcpy(&b[102], "/snd/a.wav", 10);
    Put(b, 202, {0, 0, 0, 0, 0, 0, 0xd8, 0x3f});
    b[210] = 1;
    Put(b, 211, {0, 0, 0, 0, 0, 0, 0xe8, 0x3f});
    Put(b, 219, {0x12, 0x00});
    Put(b, 221, {0x03, 0x00});
    Put(b, 223, {0, 0, 0, 0, 0x40, 0x1b, 0xe1, 0x40});
    Put(b, 231, {0xfe, 0xff});
    Put(b, 233, {0x09, 0x00});
    Put(b, 235, {0x02, 0x01});
    Put(b, 237, {0x02, 0x00});
    Put(b, 239, {0x0a, 0x00});
    Put(b, 241, {0, 0, 0, 0, 0x4c, 0x1b, 0xe1, 0x40});
    Put(b, 249, {0, 0, 0, 0, 0, 0, 0xf8, 0xbf});
    b[257] = 1;
    b[258] = 0;
    Put(b, 259, {0xcd, 0xab});
    return b;
}

TEST(AlarmRecord, EncodesTheStoredLayoutByteForByte)
{
    EXPECT_EQ(EncodeAlarmRecord(Sample()), SampleBytes());
}

TEST(AlarmRecord, DecodesTheStoredLayout)
{
    EXPECT_EQ(DecodeAlarmRecord(SampleBytes()), Sample());
}

TEST(AlarmRecord, EmptyRecordIsAllZero)
{
    EXPECT_EQ(EncodeAlarmRecord(TAlarmRecord {}), AlarmRecordBytes {});
}

TEST(AlarmRecord, StartMinIsTheByteAfterActive)
{
    TAlarmRecord r;
    r.StartMin = true;
    const AlarmRecordBytes bytes = EncodeAlarmRecord(r);
    EXPECT_EQ(bytes[257], 0);
    EXPECT_EQ(bytes[258], 1);
}

TEST(AlarmRecord, AnyNonZeroBooleanByteReadsAsTrue)
{
    AlarmRecordBytes b {};
    b[210] = 2;
    b[257] = 0x80;
    b[258] = 0xff;
    const TAlarmRecord r = DecodeAlarmRecord(b);
    EXPECT_TRUE(r.CTimeActive);
    EXPECT_TRUE(r.Active);
    EXPECT_TRUE(r.StartMin);
}

TEST(AlarmRecord, TextBytesAfterTheLengthAreIgnoredAndAnOverlongLengthIsCut)
{
    AlarmRecordBytes b {};
    b[0] = 2;
    std::memcpy(&b[1], "OKjunk", 6);
    b[101] = 250; // more than the field holds
    std::memset(&b[102], 'x', 100);
    const TAlarmRecord r = DecodeAlarmRecord(b);
    EXPECT_EQ(r.AlarmText, "OK");
    EXPECT_EQ(r.AlarmWav.str(), std::string(100, 'x'));
    // Written back, the bytes after the text are zeros.
    EXPECT_EQ(EncodeAlarmRecord(r)[3], 0);
}

TEST(AlarmRecord, ALongerTextKeepsItsFirstHundredCharacters)
{
    TAlarmRecord r;
    r.AlarmText = std::string(130, 'a');
    const AlarmRecordBytes bytes = EncodeAlarmRecord(r);
    EXPECT_EQ(bytes[0], 100);
    EXPECT_EQ(bytes[100], 'a');
    EXPECT_EQ(bytes[101], 0);
}

TEST(AlarmRecord, TextsAreWindows1252InTheFileAndUtf8InMemory)
{
    AlarmRecordBytes b {};
    b[0] = 5;
    std::memcpy(&b[1], "Caf\xe9\x80", 5);
    TAlarmRecord r = DecodeAlarmRecord(b);
    EXPECT_EQ(r.AlarmText, "Caf\u00e9\u20ac");
    EXPECT_EQ(EncodeAlarmRecord(r), b);

    // Every byte comes back whole, the five the code page leaves unassigned too.
    for (int first = 0; first < 256; first += 100) {
        b = {};
        const int count = first + 100 > 256 ? 256 - first : 100;
        b[0] = static_cast<std::uint8_t>(count);
        for (int i = 0; i < count; ++i)
            b[1 + i] = static_cast<std::uint8_t>(first + i);
        EXPECT_EQ(EncodeAlarmRecord(DecodeAlarmRecord(b)), b) << "from byte " << first;
    }

    // A hundred characters, not a hundred bytes, of a text with accents.
    r.AlarmText = std::string(60, 'a') + [] {
        std::string accents;
        for (int i = 0; i < 50; ++i)
            accents += "\u00e9";
        return accents;
    }();
    const AlarmRecordBytes stored = EncodeAlarmRecord(r);
    EXPECT_EQ(stored[0], 100);
    EXPECT_EQ(stored[100], 0xE9);
    EXPECT_EQ(DecodeAlarmRecord(stored).AlarmText, r.AlarmText);
}

TEST(AlarmRecord, ACharacterWindows1252LacksIsRefusedByName)
{
    EXPECT_NO_THROW(CheckStorableInAlarm("Caf\u00e9 \u20ac5 \u0178"));
    try {
        CheckStorableInAlarm("Pay \u20b9 500");
        ADD_FAILURE() << "not refused";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(std::string(e.what()),
            "The character \"\u20b9\" (U+20B9) cannot be stored in an alarm, which keeps its texts in the "
            "Windows-1252 character set. Leave it out or write it another way.");
    }
}

TEST(AlarmRecord, ProcessIdIsSplitOverLaunchInstanceAndTheReservedField)
{
    struct Case {
        std::uint32_t process;
        std::uint16_t low, high;
    };
    for (const Case c :
        {Case {0x0012ABCD, 0xABCD, 0x0012}, Case {4242, 4242, 0}, Case {2, 2, 0}, Case {0xFFFFFFFF, 0xFFFF, 0xFFFF}}) {
        TAlarmRecord r;
        r.SetLaunchedProcess(c.process);
        EXPECT_EQ(r.LaunchInstance, c.low) << c.process;
        EXPECT_EQ(r.LaunchInstanceHigh, c.high) << c.process;
        const AlarmRecordBytes bytes = EncodeAlarmRecord(r);
        EXPECT_EQ(bytes[219] | bytes[220] << 8, c.high);
        EXPECT_EQ(bytes[259] | bytes[260] << 8, c.low);
        EXPECT_EQ(DecodeAlarmRecord(bytes).LaunchedProcess(), c.process);
    }
}

TEST(AlarmRecord, ZeroInTheReservedFieldKeepsLaunchInstanceAsTheWholeValue)
{
    AlarmRecordBytes b {};
    Put(b, 259, {0x92, 0x10}); // 4242
    EXPECT_EQ(DecodeAlarmRecord(b).LaunchedProcess(), 4242u);
}

} // namespace
