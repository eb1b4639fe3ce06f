// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the alarm file replaced by things that are not files
// a careful program can read: a FIFO, a folder, a device, a huge file.
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Files.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Puts a FIFO, a folder, a link to a device or a four-gigabyte file where the settings or the
// alarms are kept, then loads and saves. The table-driven cases make the thing, load, look for the
// reason in the message, save, and check that the thing is still there. Reading a FIFO or an
// endless device could block for good, so SetUp arms a timer that TearDown cancels. NoWindow has
// fixed bounds and setters that do nothing, as no case here looks at the window.
struct NoWindow : SettingsWindow {
    int Top() const override { return 0; }
    int Left() const override { return 0; }
    int Width() const override { return 180; }
    int Height() const override { return 100; }
    void SetTop(int) override { }
    void SetLeft(int) override { }
    void SetWidth(int) override { }
    void SetHeight(int) override { }
    void HideSpeedBar() override { }
};

// Both functions take the path, so one row serves the settings file and the alarm file alike.
struct Special {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason; // in the message
    std::function<bool(const std::string& path)> unchanged;
};

// ASSERT_EQ is allowed in the first lambda because it returns nothing; a failure leaves only the
// lambda. The link is checked with is_symlink and read_symlink, which look at the link itself and
// not at the device behind it.
const Special Specials[] = {
    {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file",
        [](const std::string& p) { return fs::is_fifo(p); }},
    {"folder", [](const std::string& p) { fs::create_directory(p); }, "it is a folder",
        [](const std::string& p) { return fs::is_directory(p); }},
    {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file",
        [](const std::string& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; }},
};

class SpecialFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        Clock.ProgramFolder = testing_support::NewFolder("special-program");
        // remove_all copes with every kind used here and removes a link without touching its
        // target.
        fs::remove_all(IniPath());
        // A hang fails the test here rather than at ctest's time-out.
        ::alarm(20);
    }
    // The timer is stopped first, otherwise its signal could end the whole program during a later
    // test.
    void TearDown() override
    {
        ::alarm(0);
        fs::remove_all(IniPath());
        fs::remove_all(AlarmFilePath());
    }
    static std::string IniPath() { return platform::WindowsDirectory() + SettingsFileName; }

    testing_support::FakeServices fakes;
    NoWindow window;
};

} // namespace

TEST_F(SpecialFiles, TheSettingsGoOnWithDefaultsSayWhyAndAreNotWrittenOver)
{
    for (const Special& s : Specials) {
        SCOPED_TRACE(s.name);
        fs::remove_all(IniPath());
        s.make(IniPath());
        fakes.errors.messages.clear();
        Clock.Settings = TClockSettings {};

        LoadSettings(window);
        EXPECT_TRUE(Clock.Settings.PlayVoice);
        EXPECT_EQ(Clock.Settings.HowOften, 1);
        ASSERT_EQ(fakes.errors.messages.size(), 1u) << "said at the start";
        EXPECT_NE(fakes.errors.messages[0].find(IniPath()), std::string::npos);
        EXPECT_NE(fakes.errors.messages[0].find(s.reason), std::string::npos) << fakes.errors.messages[0];

        // Renaming a new file over a FIFO or a link would succeed and destroy it, so the save has
        // to refuse by itself.
        SaveSettings(window);
        ASSERT_EQ(fakes.errors.messages.size(), 2u);
        EXPECT_NE(fakes.errors.messages[1].find("Settings not saved"), std::string::npos);
        EXPECT_TRUE(s.unchanged(IniPath()));
    }
}

TEST_F(SpecialFiles, TheAlarmsStartEmptySayWhyAndTheFileIsKept)
{
    for (const Special& s : Specials) {
        SCOPED_TRACE(s.name);
        fs::remove_all(AlarmFilePath());
        s.make(AlarmFilePath());
        fakes.errors.messages.clear();

        LoadAlarms();
        // The table is empty after the refusal, so a save that went through would replace the
        // user's file with no alarms.
        EXPECT_EQ(Alarms.AlarmTable.Count(), 0);
        ASSERT_EQ(fakes.errors.messages.size(), 1u);
        EXPECT_NE(fakes.errors.messages[0].find(AlarmFilePath()), std::string::npos);
        EXPECT_NE(fakes.errors.messages[0].find(s.reason), std::string::npos) << fakes.errors.messages[0];

        EXPECT_FALSE(SaveAlarms());
        EXPECT_TRUE(s.unchanged(AlarmFilePath()));
    }
}

TEST_F(SpecialFiles, AHugeAlarmFileIsReadNoFurtherThanTheTable)
{
    // Four gigabytes, nearly all of them a hole: the first record an alarm.
    TAlarmRecord alarm;
    alarm.Kind = KindDaily;
    alarm.AlarmText = "kept";
    const AlarmRecordBytes bytes = EncodeAlarmRecord(alarm);
    platform::WriteFileAtomically(
        AlarmFilePath(), std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Growing a file fills it with zeros that take up no disk space. The shift is done in
    // uintmax_t because 4 << 30 is 2 to the power 32, too large for a 32-bit int.
    fs::resize_file(AlarmFilePath(), std::uintmax_t {4} << 30);

    LoadAlarms();
    // The zeros after the first record must not count as alarms.
    EXPECT_EQ(Alarms.AlarmTable.Count(), 1);
    // The table is indexed from 1.
    EXPECT_EQ(std::string(Alarms.AlarmTable[1].AlarmText), "kept");
    EXPECT_TRUE(fakes.errors.messages.empty());
}

TEST_F(SpecialFiles, AHugeSettingsFileIsRefusedAndKept)
{
    platform::WriteFileAtomically(IniPath(), "[Voice]\nHowOften=15\n");
    fs::resize_file(IniPath(), std::uintmax_t {4} << 30);
    LoadSettings(window);
    // The file begins with a valid 15, yet the default stands: nothing is taken from a refused
    // file.
    EXPECT_EQ(Clock.Settings.HowOften, 1);
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_NE(fakes.errors.messages[0].find("larger than"), std::string::npos);
    SaveSettings(window);
    // The size alone shows that the save has not replaced the file, since a written settings file
    // would be tiny.
    EXPECT_EQ(fs::file_size(IniPath()), std::uintmax_t {4} << 30);
}
