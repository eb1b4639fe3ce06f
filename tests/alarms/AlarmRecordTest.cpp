// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the alarm record's stored layout, byte for byte, and of damaged records read back.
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
    // Negative, so that the sign is covered too: as a 16-bit two's complement number, low byte
    // first, -2 is fe ff.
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

// Writes the low byte of each value to consecutive places. The offset is the function's own copy,
// and the caller must keep offset plus count within the array.
void Put(AlarmRecordBytes& bytes, std::size_t offset, std::initializer_list<int> values)
{
    for (const int v : values)
        bytes[offset++] = static_cast<std::uint8_t>(v);
}

AlarmRecordBytes SampleBytes()
{
    // Starting from zeros fills the unused part of both texts. A text is a length byte and 100
    // bytes of room, so the first takes 0 to 100, the second 101 to 201, and the numbers begin at
    // 202 without padding.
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
    // The same day as at 223 with 09:00 added: the fraction 0.375 changes just one byte of the
    // double, 0x40 to 0x4c.
    Put(b, 241, {0, 0, 0, 0, 0x4c, 0x1b, 0xe1, 0x40});
    Put(b, 249, {0, 0, 0, 0, 0, 0, 0xf8, 0xbf});
    b[257] = 1;
    b[258] = 0;
    Put(b, 259, {0xcd, 0xab});
    return b;
}

// Encoding and decoding are each compared with the handwritten bytes. A round trip alone would
// miss a mistake made the same way in both directions.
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
    // Active stays false, so the two neighbouring flags would show up if they were exchanged.
    TAlarmRecord r;
    r.StartMin = true;
    const AlarmRecordBytes bytes = EncodeAlarmRecord(r);
    EXPECT_EQ(bytes[257], 0);
    EXPECT_EQ(bytes[258], 1);
}

TEST(AlarmRecord, AnyNonZeroBooleanByteReadsAsTrue)
{
    AlarmRecordBytes b {};
    // 2 and 0x80 have a clear lowest bit and none of the three values is 1, so a test of that bit
    // or a comparison with 1 would fail here.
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
    // Taken at its word, a length of 250 would read on through the numbers that start at 202.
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
    // Byte 101 is the length of the next text, which is empty; a 101st character would have landed
    // there.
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
        // One field holds 100 bytes, so the 256 values go in three runs: 0 to 99, 100 to 199 and
        // 200 to 255. The first run includes a zero byte, which must not end the text.
        b = {};
        const int count = first + 100 > 256 ? 256 - first : 100;
        b[0] = static_cast<std::uint8_t>(count);
        // In rising order a continuation byte never follows a lead byte, so no run can be taken
        // for UTF-8.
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
    // The text was given 60 plain and 50 accented letters, 110 characters. 60 and 40 of them are
    // stored, one byte each, so byte 100 is still an accented letter.
    const AlarmRecordBytes stored = EncodeAlarmRecord(r);
    EXPECT_EQ(stored[0], 100);
    EXPECT_EQ(stored[100], 0xE9);
    EXPECT_EQ(DecodeAlarmRecord(stored).AlarmText, r.AlarmText);
}

TEST(AlarmRecord, ATextWindows1252LacksIsStoredAsUtf8AndReadBackWhole)
{
    struct Case {
        std::string text;
        std::string stored;
    };
    const std::string cyrillic = "\u0411\u0443\u0434\u0438\u043b\u044c\u043d\u0438\u043a";
    // The first literal is split because the 5 would otherwise be read as another digit of the
    // escape \x80.
    const Case cases[] = {
        {"Caf\u00e9 \u20ac5 \u0178",
            "Caf\xe9 \x80"
            "5 \x9f"},
        {"Pay \u20b9 500", "Pay \u20b9 500"},
        {cyrillic, cyrillic},
        {"\u65e5\u672c\U0001F600", "\u65e5\u672c\U0001F600"},
        // Fits Windows-1252, but those bytes would read as UTF-8 ("\u00e9").
        {"\u00c3\u00a9", "\u00c3\u00a9"},
    };
    for (const Case& c : cases) {
        TAlarmRecord r;
        r.AlarmText = c.text;
        // The same text goes into both fields because they are stored by different rules: the
        // alarm text in Windows-1252 where possible, the sound's path in UTF-8 even when it would
        // fit.
        r.AlarmWav = c.text;
        const AlarmRecordBytes bytes = EncodeAlarmRecord(r);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[1]), bytes[0]), c.stored) << c.text;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[102]), bytes[101]), c.text) << "a path as it is";
        const TAlarmRecord back = DecodeAlarmRecord(bytes);
        EXPECT_EQ(back.AlarmText.str(), c.text);
        EXPECT_EQ(back.AlarmWav.str(), c.text);
    }
}

TEST(AlarmRecord, BytesThatAreNotMultiByteUtf8ReadAsWindows1252)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"caf\xe9", "caf\u00e9"}, {"\xc3", "\u00c3"}, // a lead byte at the end
        {"\xc0\xaf", "\u00c0\u00af"}, // an overlong form
        {"\xed\xa0\x80", "\u00ed\u00a0\u20ac"}, // a surrogate
        {"\xf4\x90\x80\x80", "\u00f4\u0090\u20ac\u20ac"}, // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        AlarmRecordBytes b {};
        b[0] = static_cast<std::uint8_t>(c.bytes.size());
        std::memcpy(&b[1], c.bytes.data(), c.bytes.size());
        const TAlarmRecord r = DecodeAlarmRecord(b);
        EXPECT_EQ(r.AlarmText.str(), c.text) << c.bytes;
        // The bytes must also survive being written again, so text read as Windows-1252 may not
        // turn into UTF-8 on the way back.
        EXPECT_EQ(EncodeAlarmRecord(r), b) << c.bytes;
    }
    // UTF-8 another program wrote reads as UTF-8, and goes back in
    // Windows-1252 when it fits, as every text does.
    AlarmRecordBytes b {};
    b[0] = 5;
    std::memcpy(&b[1], "\xc3\xa9t\xc3\xa9", 5);
    const TAlarmRecord r = DecodeAlarmRecord(b);
    EXPECT_EQ(r.AlarmText.str(), "\u00e9t\u00e9");
    const AlarmRecordBytes back = EncodeAlarmRecord(r);
    // Five bytes have become three, since each accented letter now takes one byte instead of two.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&back[1]), back[0]), "\xe9t\xe9");
}

TEST(AlarmRecord, TheFieldsKeepAHundredBytesCutAtAWholeCharacter)
{
    TAlarmRecord r;
    // 49 Cyrillic letters and one of CJK: 101 bytes, cut before the CJK one.
    std::string text;
    for (int i = 0; i < 49; ++i)
        text += "\u0436";
    // 49 letters of two bytes make 98 and the last takes three. Cutting at byte 100 would leave
    // two thirds of it, so the text ends at 98.
    r.AlarmText = text + "\u65e5";
    EXPECT_EQ(r.AlarmText.str(), text);
    r.AlarmText = "ab" + text + "\u65e5";
    EXPECT_EQ(r.AlarmText.str(), "ab" + text);
    EXPECT_EQ(EncodeAlarmRecord(r)[0], 100);
    EXPECT_NO_THROW(CheckAlarmTextFits(r.AlarmText));
    // Assignment cuts silently, whereas the check throws: 3 and 98 bytes are 101, one too many for
    // a text that needs UTF-8.
    EXPECT_THROW(CheckAlarmTextFits("abc" + text), platform::Exception);
    // A hundred accented Western letters fit, a byte each.
    std::string accents;
    for (int i = 0; i < 100; ++i)
        accents += "\u00e9";
    EXPECT_NO_THROW(CheckAlarmTextFits(accents));
    // The same 100 letters take 100 bytes as a text in Windows-1252 but 200 as a path in UTF-8, so
    // the field named in the call decides the outcome.
    EXPECT_NO_THROW(CheckAlarmPathFits(accents, AlarmField::Text));
    EXPECT_THROW(CheckAlarmPathFits(accents, AlarmField::Sound), platform::Exception);
}

// The low 16 bits go to LaunchInstance at 259 and the high 16 to the field at 219, so 0x0012ABCD
// is stored as 0xABCD and 0x0012. The largest value shows that neither half is treated as signed.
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
    // Low byte first this is 0x1092, and with a high half of zero the low half alone is the
    // process id.
    Put(b, 259, {0x92, 0x10}); // 4242
    EXPECT_EQ(DecodeAlarmRecord(b).LaunchedProcess(), 4242u);
}

} // namespace
