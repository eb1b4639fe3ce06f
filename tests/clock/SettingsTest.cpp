// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the settings file: every default and key in order, damaged values, texts kept as written.
#include "clock/Settings.h"
#include "clock/ClockState.h"
#include "platform/Convert.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "support/Fakes.h"
#include "support/Reset.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include <sys/stat.h>

namespace {

// Runs the settings code against a real ini file and checks three things: the global
// Clock.Settings, the calls made on the window and the text written back. Most cases follow one
// path: writeIni puts a file in place, LoadSettings fills Clock.Settings and SaveSettings writes
// the state out again, where PrivateProfile or ReadWholeFile reads it. The settings and the file
// both outlive a test, so the fixture resets the process and removes the file before a case
// starts. FakeWindow stands in for the clock's window; it keeps the bounds it is given and records
// its setter calls.
struct FakeWindow : SettingsWindow {
    // These bounds differ from the defaults 130, 130, 180 and 100, so a load that left one of them
    // unset would show as a wrong number.
    int top = 144, left = 241, width = 166, height = 99;
    // Holds the setter names in call order and is never cleared, so a case that compares the list
    // must load only once.
    std::vector<std::string> calls;
    // Only ever goes from false to true, so it tells whether some load in the case hid the bar,
    // not whether the last one did.
    bool speedBarHidden = false;

    int Top() const override { return top; }
    int Left() const override { return left; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetTop(int v) override
    {
        top = v;
        calls.push_back("top");
    }
    void SetLeft(int v) override
    {
        left = v;
        calls.push_back("left");
    }
    void SetWidth(int v) override
    {
        width = v;
        calls.push_back("width");
    }
    void SetHeight(int v) override
    {
        height = v;
        calls.push_back("height");
    }
    void HideSpeedBar() override { speedBarHidden = true; }
};

std::string IniPath()
{
    // The name is appended with no separator between, so the folder has to end in one.
    return platform::WindowsDirectory() + SettingsFileName;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        // The result is ignored on purpose: with no file there yet the removal fails, and that is
        // the state wanted.
        std::remove(IniPath().c_str());
    }
    // Runs after a failed ASSERT as well, so a case that stops early leaves no file for the next
    // one.
    void TearDown() override { std::remove(IniPath().c_str()); }

    // Replaces the whole file, so in the looping cases nothing saved in one round is left for the
    // next.
    void writeIni(const std::string& text) { platform::WriteFileAtomically(IniPath(), text); }

    // Messages add up over the loads and saves of a case, so the sizes checked below are running
    // totals.
    testing_support::FakeServices fakes;
    FakeWindow window;
};

// The complete text of a first save, compared byte for byte. Key order, section order and the
// blank lines between sections all count, so a key that is added, moved or given another default
// must change here too. The display colour 12632256 is 0xC0C0C0 in decimal.
constexpr const char* DefaultFile = "[Voice]\n"
                                    "Play Voice=True\n"
                                    "HowOften=1\n"
                                    "Play Wave=False\n"
                                    "BeforeAfter=1\n"
                                    "WaveFile=\n"
                                    "Voice=Recorded\n"
                                    "Quiet Hours=False\n"
                                    "Quiet From=22:00\n"
                                    "Quiet To=07:00\n"
                                    "Quiet Days=0\n"
                                    "Voice Volume=100\n"
                                    "Language=\n"
                                    "\n"
                                    "[Position]\n"
                                    "Top=130\n"
                                    "Left=130\n"
                                    "Width=180\n"
                                    "Height=100\n"
                                    "\n"
                                    "[Options]\n"
                                    "Auto Start=False\n"
                                    "Title Bar Clock=True\n"
                                    "Title Bar Res=True\n"
                                    "All Windows=True\n"
                                    "Show Sec=False\n"
                                    "Stay On Top=False\n"
                                    "Show Hints=True\n"
                                    "Alarm Volume=100\n"
                                    "Alarm Fade=0\n"
                                    "Snooze Minutes=10\n"
                                    "Late Limit=720\n"
                                    "Speak Key=Meta+Alt+T\n"
                                    "Notifications=True\n"
                                    "Tray Icon=False\n"
                                    "Speak Messages=True\n"
                                    "Time Format=System\n"
                                    "\n"
                                    "[Font]\n"
                                    "Style=Regular\n"
                                    "Color=0\n"
                                    "Font Name=Times New Roman\n"
                                    "\n"
                                    "[Display]\n"
                                    "Color=12632256\n"
                                    "BevelOuter=2\n"
                                    "BevelInner=0\n"
                                    "BevelWidth=2\n"
                                    "BorderWidth=0\n"
                                    "SpeedBar=True\n"
                                    "\n"
                                    "[Billing]\n"
                                    "Round Minutes=0\n"
                                    "Round Mode=Up\n"
                                    "Minimum Minutes=0\n";

} // namespace

TEST_F(SettingsFile, NoFileGivesEveryDefaultAndWritesEveryKeyInOrder)
{
    LoadSettings(window);
    const TClockSettings& s = Clock.Settings;
    EXPECT_TRUE(s.PlayVoice);
    EXPECT_EQ(s.HowOften, 1);
    EXPECT_FALSE(s.PlayWave);
    EXPECT_EQ(s.BeforeAfter, 1);
    EXPECT_EQ(s.WaveFile, "");
    EXPECT_FALSE(s.SystemVoice);
    EXPECT_TRUE(s.TitleBarClock);
    EXPECT_TRUE(s.TitleBarRes);
    // A number rather than a flag: 1 is saved as True, and 2, seen in the next case, as False.
    EXPECT_EQ(s.AllWindows, 1);
    EXPECT_FALSE(s.AutoStart);
    EXPECT_FALSE(s.ShowSec);
    EXPECT_FALSE(s.StayOnTop);
    EXPECT_TRUE(s.ShowHints);
    EXPECT_EQ(s.LateLimit, 720);
    EXPECT_EQ(s.FontColor, 0);
    EXPECT_EQ(s.FontName, "Times New Roman");
    EXPECT_EQ(s.FontStyle, "Regular");
    EXPECT_EQ(s.DisplayColor, 0xC0C0C0);
    EXPECT_EQ(s.BevelOuter, 2);
    EXPECT_EQ(s.BevelInner, 0);
    EXPECT_EQ(s.BevelWidth, 2);
    EXPECT_EQ(s.BorderWidth, 0);
    EXPECT_TRUE(s.SpeedBar);
    EXPECT_FALSE(s.QuietHours);
    // Times of day are held as minutes after midnight: 22:00 is 22 * 60 = 1320 and 07:00 is 420.
    EXPECT_EQ(s.QuietFrom, 22 * 60);
    EXPECT_EQ(s.QuietTo, 7 * 60);
    EXPECT_EQ(s.QuietDays, 0);
    EXPECT_EQ(s.VoiceVolume, 100);
    EXPECT_EQ(s.AlarmVolume, 100);
    EXPECT_EQ(s.AlarmFade, 0);
    EXPECT_EQ(s.SnoozeMinutes, 10);
    EXPECT_EQ(s.Billing, BillingRules {});
    EXPECT_EQ(s.SpeakKey, "Meta+Alt+T");
    EXPECT_FALSE(window.speedBarHidden);
    // Checks the order of the calls and that each setter ran exactly once; the values follow in a
    // check of their own.
    EXPECT_EQ(window.calls, (std::vector<std::string> {"top", "left", "width", "height"}));
    EXPECT_EQ((std::vector<int> {window.top, window.left, window.width, window.height}),
        (std::vector<int> {130, 130, 180, 100}));
    // A missing file is an ordinary first start, so nothing is reported.
    EXPECT_TRUE(fakes.errors.messages.empty());

    SaveSettings(window);
    EXPECT_EQ(platform::ReadWholeFile(IniPath()), DefaultFile);
    // A second close with nothing changed writes the same file.
    SaveSettings(window);
    EXPECT_EQ(platform::ReadWholeFile(IniPath()), DefaultFile);
}

// Each flag is compared with one exact text and everything else falls to the other side. Play
// Voice is on only for True, so true turns it off. SpeedBar is off only for False, so false leaves
// the bar shown.
TEST_F(SettingsFile, BooleanTextsAreCaseSensitive)
{
    writeIni("[Voice]\nPlay Voice=true\n[Options]\nAll Windows=Yes\nShow Sec=True\n"
             "[Display]\nSpeedBar=false\n");
    LoadSettings(window);
    // The default is on, so false here shows that a present but misspelt value is not treated like
    // an absent key.
    EXPECT_FALSE(Clock.Settings.PlayVoice);
    EXPECT_TRUE(Clock.Settings.ShowSec);
    // Yes is not the exact text True, so the load gives 2, which the save below turns into False.
    EXPECT_EQ(Clock.Settings.AllWindows, 2);
    EXPECT_TRUE(Clock.Settings.SpeedBar);
    EXPECT_FALSE(window.speedBarHidden);

    SaveSettings(window);
    const platform::PrivateProfile written(IniPath());
    // The default passed is empty, so a key missing from the saved file fails the comparison
    // instead of passing.
    EXPECT_EQ(written.GetPrivateProfileString("Options", "All Windows", "", 255), "False");
    EXPECT_EQ(written.GetPrivateProfileString("Voice", "Play Voice", "", 255), "False");
    EXPECT_EQ(written.GetPrivateProfileString("Display", "SpeedBar", "", 255), "True");
}

TEST_F(SettingsFile, NotificationsAndTheTrayIconReadBackAsWritten)
{
    // Only the first entry names std::tuple; it fixes the element type as text and two flags,
    // which the braced entries after it then take. The rounds cover absent keys, the opposite of
    // both defaults, and a lower-case false, which also counts as off.
    for (const auto& [text, notifications, tray] : {std::tuple {"", true, false},
             {"Notifications=False\nTray Icon=True\n", false, true}, {"Notifications=false\n", false, false}}) {
        writeIni(std::string("[Options]\n") + text);
        testing_support::ResetProcessState();
        LoadSettings(window);
        EXPECT_EQ(Clock.Settings.Notifications, notifications) << text;
        EXPECT_EQ(Clock.Settings.TrayIcon, tray) << text;
        SaveSettings(window);
        // The reset between the save and the second load makes the load take its values from the
        // file, not from what the first load left in memory.
        testing_support::ResetProcessState();
        LoadSettings(window);
        EXPECT_EQ(Clock.Settings.Notifications, notifications) << text;
        EXPECT_EQ(Clock.Settings.TrayIcon, tray) << text;
    }
}

TEST_F(SettingsFile, APeekReadsTheFileAndTouchesNothing)
{
    // The title bar clock is off here against a default of on, so the peek has to read the file.
    // The colour is no number, which a full load would report.
    writeIni("[Options]\nTitle Bar Clock=False\nTitle Bar Res=True\n[Font]\nColor=red\n");
    // Copied before the peek, so the comparison below shows that the result comes back by value
    // alone and the global settings stay as they were.
    const TClockSettings before = Clock.Settings;
    const TClockSettings peeked = PeekSettings();
    EXPECT_FALSE(peeked.TitleBarClock);
    EXPECT_TRUE(peeked.TitleBarRes);
    EXPECT_TRUE(peeked.Notifications) << "the defaults of absent keys";
    EXPECT_EQ(Clock.Settings, before);
    EXPECT_TRUE(fakes.errors.messages.empty()) << "the bad colour is told when the settings are loaded";
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(SettingsFile, BillingRulesReadBackAndOddValuesBillAsCounted)
{
    // Text to put under [Billing] and the rules it must give, listed as step, mode and minimum. In
    // the fourth row all three values are refused or clamped: 7 is no offered step and becomes 0,
    // sideways becomes Up, and -5 is raised to 0. Those are the values of an empty BillingRules.
    struct Case {
        const char* section;
        BillingRules rules;
    } const cases[] = {
        {"Round Minutes=15\nRound Mode=Nearest\nMinimum Minutes=30\n", {15, RoundMode::Nearest, 30}},
        {"Round Minutes=6\nRound Mode=Down\n", {6, RoundMode::Down, 0}},
        {"Round Minutes=60\nRound Mode=Up\nMinimum Minutes=1\n", {60, RoundMode::Up, 1}},
        {"Round Minutes=7\nRound Mode=sideways\nMinimum Minutes=-5\n", {}}, // not offered
        {"Round Minutes=ten\nRound Mode=up\n", {}},
    };
    for (const Case& c : cases) {
        writeIni(std::string("[Billing]\n") + c.section);
        // Cleared so that the rules of the round before cannot satisfy this round's check.
        Clock.Settings = {};
        LoadSettings(window);
        EXPECT_EQ(Clock.Settings.Billing, c.rules) << c.section;
        SaveSettings(window);
        // Cleared again, so the second comparison tests what the save wrote.
        Clock.Settings = {};
        LoadSettings(window);
        EXPECT_EQ(Clock.Settings.Billing, c.rules) << "written back: " << c.section;
    }
    // The file left over is that of the last round, whose mode was the lower-case up. The save
    // writes the name of the rule in force, so the text has become Up.
    const platform::PrivateProfile written(IniPath());
    EXPECT_EQ(written.GetPrivateProfileString("Billing", "Round Mode", "", 255), "Up");
}

TEST_F(SettingsFile, SpeedBarFalseHidesTheSpeedBar)
{
    writeIni("[Display]\nSpeedBar=False\n");
    LoadSettings(window);
    EXPECT_FALSE(Clock.Settings.SpeedBar);
    // The load acts on this setting as well as storing it: the window is told at once.
    EXPECT_TRUE(window.speedBarHidden);
}

TEST_F(SettingsFile, TheSpeakKeyIsKeptAsWritten)
{
    // Section and key are in lower case, with blanks round the equals sign and after the value.
    // The key is still found and the blanks are not part of the value.
    writeIni("[options]\nspeak key = Ctrl+Alt+T \n");
    LoadSettings(window);
    EXPECT_EQ(Clock.Settings.SpeakKey, "Ctrl+Alt+T");
    Clock.Settings.SpeakKey = "Meta+F12";
    SaveSettings(window);
    const platform::PrivateProfile written(IniPath());
    // Read back under the usual spelling, although the file began with the lower-case one.
    EXPECT_EQ(written.GetPrivateProfileString("Options", "Speak Key", "", 255), "Meta+F12");
}

TEST_F(SettingsFile, LongTextsAreCutAndWrittenBackCut)
{
    // Each text is longer than its field: 120 characters against 100, 50 against 40, and the
    // style's 20 against 15, which leaves Bold, Italic and Under.
    const std::string wave(120, 'w');
    const std::string font(50, 'f');
    writeIni("[Voice]\nWaveFile=" + wave + "\n[Font]\nFont Name=" + font + "\nStyle=BoldItalicUnderlined\n");
    LoadSettings(window);
    EXPECT_EQ(Clock.Settings.WaveFile.str(), wave.substr(0, 100));
    EXPECT_EQ(Clock.Settings.FontName.str(), font.substr(0, 40));
    EXPECT_EQ(Clock.Settings.FontStyle.str(), "BoldItalicUnder");
    SaveSettings(window);
    const platform::PrivateProfile written(IniPath());
    // A load followed by a save shortens the user's file too: the last 20 characters of the path
    // are gone from it.
    EXPECT_EQ(written.GetPrivateProfileString("Voice", "WaveFile", "", 255), wave.substr(0, 100));
}

TEST_F(SettingsFile, ABadColourIsReportedOnceAndTheOtherKeysStillLoad)
{
    // The bad value comes first, with good keys after it in the same section and in the next, so a
    // load that gave up at the error would miss them.
    writeIni("[Font]\nColor=red\nFont Name=Arial\n[Display]\nColor=255\nBevelWidth=5\nSpeedBar=False\n");
    LoadSettings(window);
    // ASSERT rather than EXPECT, because the next line indexes the first message and must not run
    // on an empty list.
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_EQ(fakes.errors.messages[0], "'red' is not a valid integer value");
    // The key that failed falls back to its default of 0.
    EXPECT_EQ(Clock.Settings.FontColor, 0);
    EXPECT_EQ(Clock.Settings.FontName, "Arial");
    EXPECT_EQ(Clock.Settings.DisplayColor, 255);
    EXPECT_EQ(Clock.Settings.BevelWidth, 5);
    EXPECT_TRUE(window.speedBarHidden);
}

// A complete file text, section headers included, and the seven settings it must give. The two
// quiet times are minutes after midnight.
struct DamagedCase {
    const char* lines; // under [Voice] and [Options]
    int quietFrom, quietTo, quietDays, voiceVolume, alarmVolume, alarmFade, snoozeMinutes;
};

// Adds the parameter to the file fixture, so each row starts from a reset process with no settings
// file.
class DamagedAdditions : public SettingsFile, public ::testing::WithParamInterface<DamagedCase> { };

// Values of the later keys are brought within their ranges; what is no number
// or no time keeps its default, and nothing is reported.
TEST_P(DamagedAdditions, AreClampedOrKeepTheirDefaults)
{
    const DamagedCase& c = GetParam();
    writeIni(c.lines);
    LoadSettings(window);
    const TClockSettings& s = Clock.Settings;
    // Compared as two lists so that one failure prints all seven values; both lists must keep the
    // same order.
    EXPECT_EQ((std::vector<int> {
                  s.QuietFrom, s.QuietTo, s.QuietDays, s.VoiceVolume, s.AlarmVolume, s.AlarmFade, s.SnoozeMinutes}),
        (std::vector<int> {
            c.quietFrom, c.quietTo, c.quietDays, c.voiceVolume, c.alarmVolume, c.alarmFade, c.snoozeMinutes}));
    EXPECT_TRUE(fakes.errors.messages.empty());
}

// The first row is valid throughout: 23:15 gives 1395. In the second, 11:30 pm gives 1410, 12:00
// AM gives 0, and numbers outside their range move to the nearer end: 250 to 100, 61 to 60, snooze
// 0 to 1. In the third, 25:00 and words are no times, so 22:00 and 07:00 stay, while a snooze of
// 70000 is still a number and becomes 60.
INSTANTIATE_TEST_SUITE_P(Values, DamagedAdditions,
    ::testing::Values(
        DamagedCase {"[Voice]\nQuiet Hours=True\nQuiet From=23:15\nQuiet To=6:45\nQuiet Days=2\nVoice Volume=40\n"
                     "[Options]\nAlarm Volume=75\nAlarm Fade=20\nSnooze Minutes=5\n",
            23 * 60 + 15, 6 * 60 + 45, 2, 40, 75, 20, 5},
        DamagedCase {"[Voice]\nQuiet From=11:30 pm\nQuiet To=12:00 AM\nQuiet Days=3\nVoice Volume=250\n"
                     "[Options]\nAlarm Volume=-5\nAlarm Fade=61\nSnooze Minutes=0\n",
            23 * 60 + 30, 0, 2, 100, 0, 60, 1},
        DamagedCase {"[Voice]\nQuiet From=25:00\nQuiet To=half past six\nQuiet Days=-1\nVoice Volume=loud\n"
                     "[Options]\nAlarm Volume=99999999999\nAlarm Fade=x\nSnooze Minutes=70000\n",
            22 * 60, 7 * 60, 0, 100, 100, 0, 60}));

TEST_F(SettingsFile, QuietHoursAreWrittenOn24Hours)
{
    // The hour may be on either dial when read. 9:05 PM is held as 21 * 60 + 5 = 1265 minutes and
    // saved from that number, hence 21:05; 6:30 gains its leading zero the same way.
    writeIni("[Voice]\nQuiet Hours=True\nQuiet From=9:05 PM\nQuiet To=6:30\n");
    LoadSettings(window);
    EXPECT_TRUE(Clock.Settings.QuietHours);
    SaveSettings(window);
    const platform::PrivateProfile written(IniPath());
    EXPECT_EQ(written.GetPrivateProfileString("Voice", "Quiet Hours", "", 255), "True");
    EXPECT_EQ(written.GetPrivateProfileString("Voice", "Quiet From", "", 255), "21:05");
    EXPECT_EQ(written.GetPrivateProfileString("Voice", "Quiet To", "", 255), "06:30");
}

TEST_F(SettingsFile, UnknownKeysAndSectionsSurviveASave)
{
    writeIni("; written by hand\n[Voice]\nHowOften=15\nMy Key=1\n[Mine]\nX=y\n");
    LoadSettings(window);
    EXPECT_EQ(Clock.Settings.HowOften, 15);
    SaveSettings(window);
    const std::string text = platform::ReadWholeFile(IniPath());
    // rfind from position 0 is a test for a prefix. The hand-written lines keep their places, and
    // a key the file lacked is added after the last line of its section, so Play Voice comes below
    // My Key here and not first as in a new file.
    EXPECT_EQ(text.rfind("; written by hand\n[Voice]\nHowOften=15\nMy Key=1\nPlay Voice=True\n", 0), 0u) << text;
    EXPECT_NE(text.find("[Mine]\nX=y\n"), std::string::npos);
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenIsReportedAndTheCloseGoesOn)
{
    // A folder in the file's place cannot be replaced by a file.
    mkdir(IniPath().c_str(), 0700);
    // The path exists but cannot be read as a file, which is reported, unlike a file that is
    // simply absent.
    LoadSettings(window);
    ASSERT_EQ(fakes.errors.messages.size(), 1u);
    EXPECT_NE(fakes.errors.messages[0].find(SettingsFileName), std::string::npos);
    SaveSettings(window);
    // Comes before the next ASSERT, which would leave the case at once if it failed.
    rmdir(IniPath().c_str());
    // Said at the start already, and again when the close cannot write.
    ASSERT_EQ(fakes.errors.messages.size(), 2u);
    EXPECT_NE(fakes.errors.messages[0].find("Settings not loaded"), std::string::npos);
    EXPECT_NE(fakes.errors.messages[1].find("Settings not saved"), std::string::npos);
    EXPECT_NE(fakes.errors.messages[1].find(SettingsFileName), std::string::npos);
}

TEST_F(SettingsFile, AByteOrderMarkHidesNoSectionAndIsKept)
{
    // The three bytes are the UTF-8 byte order mark. The bracket ends the last hex escape; a
    // letter from A to F straight after it would be taken into the escape.
    writeIni("\xEF\xBB\xBF[Voice]\nHowOften=15\n");
    LoadSettings(window);
    // 15 and not the default 1, so the section was recognised behind the mark.
    EXPECT_EQ(Clock.Settings.HowOften, 15);
    SaveSettings(window);
    const std::string text = platform::ReadWholeFile(IniPath());
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF[Voice]\nHowOften=15\n", 0), 0u) << text;
    // The first and the last match being at the same place means there is only one.
    EXPECT_EQ(text.find("[Voice]"), text.rfind("[Voice]")) << "a second [Voice] was added";
}

TEST_F(SettingsFile, VoiceIsTheSystemVoiceOnlyWhenTheFileSaysSystem)
{
    // Only the exact text System chooses the system voice. An empty or unknown value counts as
    // Recorded, and the save then puts that word in the file.
    const struct {
        const char* value;
        bool system;
        const char* written;
    } cases[] = {{"System", true, "System"}, {"Recorded", false, "Recorded"}, {"", false, "Recorded"},
        {"system voice", false, "Recorded"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        testing_support::ResetProcessState();
        writeIni(std::string("[Voice]\nVoice=") + c.value + "\n");
        LoadSettings(window);
        EXPECT_EQ(Clock.Settings.SystemVoice, c.system);
        SaveSettings(window);
        const platform::PrivateProfile written(IniPath());
        EXPECT_EQ(written.GetPrivateProfileString("Voice", "Voice", "", 255), c.written);
    }
}

// The later keys are read past the 16-bit reader: a number of any length is
// brought within the key's range (never wrapped to 0), what is no number keeps
// the default, and the value is written back as read.
TEST_F(SettingsFile, LaterNumbersOfAnyLengthAreClampedNotWrapped)
{
    using S = TClockSettings;
    // One row for each key: where it stands, how to read it, and the results to expect.
    const struct {
        const char* section;
        const char* key;
        // Lambdas without captures convert to this plain pointer, so one loop can read a different
        // member for each row.
        int (*value)(const S&);
        // Both ends belong to the range. In every row the inside value differs from the low end,
        // the high end and the default, so it can only come from the file.
        int low, high, byDefault, inside;
    } keys[] = {
        {"Voice", "Quiet Days", [](const S& s) -> int { return s.QuietDays; }, 0, 2, 0, 1},
        {"Voice", "Voice Volume", [](const S& s) -> int { return s.VoiceVolume; }, 0, 100, 100, 40},
        {"Options", "Alarm Volume", [](const S& s) -> int { return s.AlarmVolume; }, 0, 100, 100, 75},
        {"Options", "Alarm Fade", [](const S& s) -> int { return s.AlarmFade; }, 0, 60, 0, 20},
        {"Options", "Snooze Minutes", [](const S& s) -> int { return s.SnoozeMinutes; }, 1, 60, 10, 5},
        {"Options", "Late Limit", [](const S& s) -> int { return s.LateLimit; }, 0, 32767, 720, 45},
        {"Billing", "Minimum Minutes", [](const S& s) -> int { return s.Billing.MinimumMinutes; }, 0, 32767, 0, 30},
    };
    for (const auto& k : keys) {
        // Built anew for each key because the results depend on its range. 40000 and 65536 lie
        // above even the widest range, which ends at 32767; in 16 signed bits they would turn into
        // -25536 and 0. 12abc is no number at all, not 12.
        const struct {
            // A std::string and not a pointer, since the last text is made at run time and has to
            // outlive the table's set-up.
            std::string text;
            int expected;
        } cases[] = {{"40000", k.high}, {"65536", k.high}, {"99999999999", k.high}, {"-99999999999", k.low},
            {"abc", k.byDefault}, {"12abc", k.byDefault}, {"", k.byDefault}, {platform::IntToStr(k.inside), k.inside}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(k.key) + "=" + c.text);
            testing_support::ResetProcessState();
            writeIni("[" + std::string(k.section) + "]\n" + k.key + "=" + c.text + "\n");
            LoadSettings(window);
            EXPECT_EQ(k.value(Clock.Settings), c.expected);
            SaveSettings(window);
            const platform::PrivateProfile written(IniPath());
            // The file receives the corrected value and not the text it held: Voice Volume=40000
            // comes back as 100.
            EXPECT_EQ(written.GetPrivateProfileString(k.section, k.key, "", 255), platform::IntToStr(c.expected));
        }
    }
    // Unlike a bad colour, these corrections are silent.
    EXPECT_TRUE(fakes.errors.messages.empty());
}

// A rounding step is one offered or none: a long number is no step, whatever
// its low 16 bits say.
TEST_F(SettingsFile, ARoundingStepIsNeverWrapped)
{
    // 65551 is 65536 + 15 and -65521 is -65536 + 15, so the low 16 bits of both are 15, an offered
    // step. Bringing them within a range would be wrong here as well, so they give 0.
    const struct {
        const char* text;
        int step;
    } cases[] = {{"15", 15}, {"65551", 0}, {"65536", 0}, {"99999999999", 0}, {"-65521", 0}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testing_support::ResetProcessState();
        writeIni(std::string("[Billing]\nRound Minutes=") + c.text + "\n");
        LoadSettings(window);
        EXPECT_EQ(Clock.Settings.Billing.RoundMinutes, c.step);
    }
}

TEST_F(SettingsFile, TimeFormatChoosesTheDialAndTheLocaleGivesTheDefault)
{
    // An unknown or empty text behaves like System and is saved as System.
    const struct {
        const char* value;
        bool twentyFourHour; // under LANG=C, whose dial is the 12-hour one
        const char* written;
    } cases[] = {{"24", true, "24"}, {"12", false, "12"}, {"System", false, "System"}, {"", false, "System"},
        {"twenty-four", false, "System"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        testing_support::ResetProcessState();
        writeIni(std::string("[Options]\nTime Format=") + c.value + "\n");
        LoadSettings(window);
        // The load writes the dial into the process-wide conventions, which is where this setting
        // takes effect.
        EXPECT_EQ(platform::FormatConventions().TwentyFourHour, c.twentyFourHour);
        // Choosing a dial must leave the date format as the locale gives it.
        EXPECT_EQ(platform::FormatConventions().ShortDateFormat, "mm/dd/yy");
        SaveSettings(window);
        const platform::PrivateProfile written(IniPath());
        EXPECT_EQ(written.GetPrivateProfileString("Options", "Time Format", "", 255), c.written);
    }
    // Puts the shared conventions back for later tests. The checks above are all EXPECT, so this
    // line is reached even when one fails.
    platform::FormatConventions() = platform::FormatSettings {};
}
