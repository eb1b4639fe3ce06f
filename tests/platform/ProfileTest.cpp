// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the INI file: names without case, writes in place, line endings, failures reported.
#include "platform/Profile.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::PrivateProfile;

namespace {

// Writes the text byte for byte into a new folder and returns the path. Line endings in the text
// are thus those of the file, and files of other tests cannot get in the way.
std::string Write(const std::string& name, const std::string& text)
{
    const std::string path = testing_support::NewFolder("profile") + name;
    platform::WriteFileAtomically(path, text);
    return path;
}

} // namespace

TEST(Profile, ReadsNamesWithoutCaseAndTrimsValues)
{
    // The text mixes both line endings, repeats a section in other case and ends without a
    // newline; the reads below depend on each of these.
    const std::string path = Write("a.ini",
        "; leading comment\r\n"
        "[Voice]\r\n"
        "  Play Voice  =   True  \r\n"
        "Quoted=\"  spaced  \"\r\n"
        "HowOften=15 minutes\r\n"
        "Negative=-3\r\n"
        "Empty=\r\n"
        "Word=abc\r\n"
        "[voice]\r\n"
        "Play Voice=False\r\n"
        "[Last]\n"
        "NoNewline=yes");
    const PrivateProfile ini(path);
    // The first match wins: the later [voice] section holds False for the same key and is not
    // consulted.
    EXPECT_EQ(ini.GetPrivateProfileString("VOICE", "play voice", "x", 255), "True");
    // One pair of quotes is removed after trimming, and the blanks inside it are kept.
    EXPECT_EQ(ini.GetPrivateProfileString("Voice", "Quoted", "", 255), "  spaced  ");
    // A default is trimmed just like a value from the file.
    EXPECT_EQ(ini.GetPrivateProfileString("Voice", "Missing", "  dflt  ", 255), "dflt");
    EXPECT_EQ(ini.GetPrivateProfileString("Nowhere", "Play Voice", "dflt", 255), "dflt");
    EXPECT_EQ(ini.GetPrivateProfileString("Last", "NoNewline", "", 255), "yes");
    // The size counts a closing null character as in the Windows call of this name, so 3 leaves
    // room for two characters.
    EXPECT_EQ(ini.GetPrivateProfileString("Voice", "Play Voice", "", 3), "Tr");
    // The number is read up to the first character that does not fit, so "15 minutes" gives 15.
    EXPECT_EQ(ini.GetPrivateProfileInt("Voice", "HowOften", 1), 15);
    EXPECT_EQ(ini.GetPrivateProfileInt("Voice", "Negative", 1), -3);
    // A value without digits is 0 and not the default; the default is for a key that is empty or
    // absent, as the next two lines show.
    EXPECT_EQ(ini.GetPrivateProfileInt("Voice", "Word", 1), 0);
    EXPECT_EQ(ini.GetPrivateProfileInt("Voice", "Empty", 7), 7);
    EXPECT_EQ(ini.GetPrivateProfileInt("Voice", "Missing", 7), 7);
}

TEST(Profile, WritesInPlaceAppendsInOrderAndKeepsTheRest)
{
    const std::string path = Write("b.ini",
        "; my notes\n"
        "[Voice]\n"
        "play voice=True\n"
        "Unknown=kept\n"
        "\n"
        "[Other]\n"
        "  ; a comment\n"
        "Foreign = 1\n");
    PrivateProfile ini(path);
    // The key is found without regard to case, and only its value changes: the line keeps the
    // spelling "play voice" that the file already had.
    ini.WritePrivateProfileString("VOICE", "Play Voice", "False");
    // A new key goes behind the last entry of its section and before the blank line, so the gap to
    // [Other] survives.
    ini.WritePrivateProfileString("Voice", "HowOften", "15");
    // A new section goes to the end of the file after a blank line, with its keys in the order
    // they were written.
    ini.WritePrivateProfileString("Display", "Color", "0");
    ini.WritePrivateProfileString("Display", "SpeedBar", "True");
    ini.Save();
    EXPECT_EQ(platform::ReadWholeFile(path),
        "; my notes\n"
        "[Voice]\n"
        "play voice=False\n"
        "Unknown=kept\n"
        "HowOften=15\n"
        "\n"
        "[Other]\n"
        "  ; a comment\n"
        "Foreign = 1\n"
        "\n"
        "[Display]\n"
        "Color=0\n"
        "SpeedBar=True\n");
}

TEST(Profile, EachFileKeepsItsOwnLineEnding)
{
    struct Case {
        const char* text;
        const char* saved;
    };
    // The third text has no ending on its last line. That line must be completed with the file's
    // own CR LF before C=3 can follow.
    const Case cases[] = {
        {"[A]\r\nB=1\r\n", "[A]\r\nB=2\r\nC=3\r\n"},
        {"[A]\nB=1\n", "[A]\nB=2\nC=3\n"},
        {"[A]\r\nB=1", "[A]\r\nB=2\r\nC=3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = Write("e.ini", c.text);
        PrivateProfile ini(path);
        // A carriage return left on the value would make this differ from "1".
        EXPECT_EQ(ini.GetPrivateProfileString("A", "B", "", 255), "1");
        ini.WritePrivateProfileString("A", "B", "2");
        ini.WritePrivateProfileString("A", "C", "3");
        ini.Save();
        EXPECT_EQ(platform::ReadWholeFile(path), c.saved);
    }
}

TEST(Profile, MissingFileIsEmptyAndABareNameLivesInTheSettingsFolder)
{
    // Left by an earlier run in the same process (GTEST_REPEAT).
    std::remove((platform::WindowsDirectory() + "Fresh.ini").c_str());
    PrivateProfile ini("Fresh.ini");
    EXPECT_EQ(ini.path(), platform::WindowsDirectory() + "Fresh.ini");
    EXPECT_EQ(ini.GetPrivateProfileString("A", "B", "d", 255), "d");
    ini.WritePrivateProfileString("A", "B", "c");
    ini.Save();
    // A new file gets plain newlines and no blank line before its first section.
    EXPECT_EQ(platform::ReadWholeFile(ini.path()), "[A]\nB=c\n");
}

TEST(Profile, SaveFailureIsReported)
{
    PrivateProfile ini(testing_support::TemporaryHome() + "/no/such/folder/e.ini");
    // Setting a value does not report the trouble; the missing folder comes to light in Save,
    // which does not create it.
    ini.WritePrivateProfileString("A", "B", "new");
    EXPECT_THROW(ini.Save(), platform::EInOutError);
}

TEST(Profile, AnUnreadableFileIsNeverOverwritten)
{
    const std::string folder = testing_support::NewFolder("unreadable");
    // A folder where the file should be cannot be read as a file.
    const std::string path = folder + "d.ini";
    mkdir(path.c_str(), 0700);
    // Opening does not throw here either. The failed read must not pass for an absent file, which
    // would count as empty and be written anew.
    PrivateProfile ini(path);
    ini.WritePrivateProfileString("A", "B", "new");
    EXPECT_THROW(ini.Save(), platform::EInOutError);
}

TEST(Profile, AByteOrderMarkAndCrLfAreSkippedOnReadingAndKeptOnWriting)
{
    struct Case {
        const char* name;
        std::string start;
        std::string newline;
    };
    // Each combination of start and newline is tried, since the two are handled together on the
    // first line.
    const Case cases[] = {
        {"plain", "", "\n"},
        {"byte-order mark", "\xEF\xBB\xBF", "\n"},
        {"CR LF", "", "\r\n"},
        {"both", "\xEF\xBB\xBF", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string& n = c.newline;
        const std::string path = Write("bom.ini", c.start + "[Voice]" + n + "HowOften=15" + n);
        PrivateProfile ini(path);
        // A byte-order mark taken as part of the first line would hide [Voice], and the default 1
        // would come back in place of 15.
        EXPECT_EQ(ini.GetPrivateProfileInt("Voice", "HowOften", 1), 15);
        ini.WritePrivateProfileString("Voice", "Play Voice", "True");
        ini.Save();
        // The mark must appear once at the start, and the added line must use the newline of the
        // rest.
        EXPECT_EQ(platform::ReadWholeFile(path), c.start + "[Voice]" + n + "HowOften=15" + n + "Play Voice=True" + n);
    }
}

TEST(Files, WithoutHomeTheHomeFolderComesFromThePasswordDatabase)
{
    // The value is copied into a string, because changing the environment below may invalidate the
    // pointer that getenv returned.
    const std::string saved = std::getenv("HOME");
    struct Case {
        const char* name;
        const char* home; // null: unset
        bool fromPasswd;
    };
    const Case cases[] = {
        {"set", "/somewhere/else", false},
        {"unset", nullptr, true},
        {"empty", "", true},
    };
    const std::string passwd = getpwuid(getuid())->pw_dir;
    ASSERT_FALSE(passwd.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.home)
            setenv("HOME", c.home, 1);
        else
            unsetenv("HOME");
        // The string is built from c.home only in the row that does not use the password database,
        // so the null pointer of the unset row is never read.
        EXPECT_EQ(platform::HomeFolder(), c.fromPasswd ? passwd : std::string(c.home));
        // Searching backwards from position 0 looks at the start alone: the folder must not begin
        // with two slashes.
        EXPECT_EQ(platform::HomeFolder().rfind("//", 0), std::string::npos);
    }
    // The environment belongs to the whole process, so later tests would otherwise run with an
    // empty HOME.
    setenv("HOME", saved.c_str(), 1);
}

TEST(Files, AFullDiskIsReportedWithTheSystemsReasonAndTheOldFileStays)
{
    const std::string path = Write("full.txt", "old");
    std::string message;
    // The limit of 100 bytes makes a write of 1000 fail partway, as a full disk would. The error
    // is caught inside the lambda, so the checks run after WithFileSizeLimit has returned.
    testing_support::WithFileSizeLimit(100, [&] {
        try {
            platform::WriteFileAtomically(path, std::string(1000, 'x'));
        } catch (const platform::EInOutError& e) {
            message = e.what();
        }
    });
    // The message names the file asked for, not a temporary, followed by the system's text for the
    // error.
    EXPECT_EQ(message, "Cannot write file " + path + ": File too large");
    EXPECT_EQ(platform::ReadWholeFile(path), "old");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()),
                  std::filesystem::directory_iterator {}),
        1);
}
