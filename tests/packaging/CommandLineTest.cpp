// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the command line: --help, --version, the requests, bad values, the autostart entry.
#include "app/ProgramArguments.h"
#include "options/Autostart.h"
#include "platform/Files.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Fixture for the command-line tests. answer() runs one command line and leaves its two texts and
// the request in the members, where a test reads them straight after the call. They hold the
// latest call only, so check them before calling answer() again.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        // Some tests write a real autostart entry, so the configuration folder is moved to a test
        // folder before any of them runs. It is set after the reset, so that nothing the reset
        // does to the environment can undo it.
        setenv("XDG_CONFIG_HOME", testing_support::NewFolder("config").c_str(), 1);
    }

    // Passes on what AnswerCommandLine returns: an exit code when the command line is settled
    // there and then, or nullopt when the program is to go on. The arguments are taken by value
    // because the program's name is put in front of them, as in a real argv.
    std::optional<int> answer(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "horavox");
        // The tables call this once per row. Text or a request left from the row before could meet
        // the next row's checks, or break them.
        out.clear();
        err.clear();
        request.reset();
        return AnswerCommandLine(arguments, out, err, request);
    }

    // Empty after a plain start, filled when the arguments ask something of the running clock.
    // Both cases return nullopt, so this member is what tells them apart.
    std::optional<ClockRequest> request;
    std::string out;
    std::string err;
};

TEST_F(CommandLine, AnswersWithoutStartingOrStartsTheClock)
{
    // In each row an exit code of nullopt means the program goes on to start. An empty text must
    // match exactly, any other is a piece to be found somewhere in the output; so the rows for
    // --help and -h can look for different parts of the help.
    const struct {
        std::vector<std::string> arguments;
        std::optional<int> exitCode;
        std::string out;
        std::string err;
    } cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--version"}, 0, "Horavox 2.1\n", ""},
        {{"-v"}, 0, "Horavox 2.1\n", ""},
        {{"--help"}, 0, "Usage: horavox [options]\n", ""},
        {{"-h"}, 0, "--autostart=on|off", ""},
        {{"--bogus"}, 2, "", "horavox: Unknown option 'bogus'.\nUsage: horavox"},
        {{"-x"}, 2, "", "Unknown option 'x'."},
        {{"now"}, 2, "", "horavox: Unexpected argument 'now'.\nUsage: horavox"},
        {{"--autostart"}, 2, "", "Missing value after '--autostart'."},
        {{"--autostart=yes"}, 2, "", "--autostart takes on or off, not 'yes'."},
        {{"--autostart", "On"}, 2, "", "not 'On'"},
        // Qt's own options are not taken: the clock has no use for them.
        {{"-platform", "offscreen"}, 2, "", "Unknown option"},
    };
    for (const auto& c : cases) {
        // The first argument labels a failure. The row for a plain start has no arguments, so
        // index 0 would be out of range there.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
        EXPECT_EQ(answer(c.arguments), c.exitCode) << shown;
        // An empty expectation needs a comparison of its own: find("") succeeds at position 0 of
        // every text and would prove nothing.
        if (c.out.empty())
            EXPECT_EQ(out, "") << shown;
        else
            EXPECT_NE(out.find(c.out), std::string::npos) << shown << ": " << out;
        if (c.err.empty())
            EXPECT_EQ(err, "") << shown;
        else
            EXPECT_NE(err.find(c.err), std::string::npos) << shown << ": " << err;
    }
}

TEST_F(CommandLine, ReadsARequestForTheRunningClock)
{
    using Kind = ClockRequest::Kind;
    // Columns left out fall back to time, 0 seconds and rate 0, and every field is compared, so a
    // request may not carry values it was not given. Durations arrive as seconds: 1h30m is 3600 +
    // 1800 = 5400, 0:10:00 is 600, and a bare 90 stays 90.
    const struct {
        std::vector<std::string> arguments;
        Kind kind;
        SayWhat what = SayWhat::Time;
        std::int64_t seconds = 0;
        double rate = 0;
    } cases[] = {
        {{"--say=time"}, Kind::Say, SayWhat::Time},
        {{"--say", "date"}, Kind::Say, SayWhat::Date},
        {{"--say=next"}, Kind::Say, SayWhat::Next},
        {{"--count-down=90"}, Kind::CountDown, SayWhat::Time, 90},
        {{"--count-down=1h30m"}, Kind::CountDown, SayWhat::Time, 5400},
        {{"--count-down", "0:10:00"}, Kind::CountDown, SayWhat::Time, 600},
        {{"--count-up"}, Kind::CountUp},
        {{"--count-up=12.50"}, Kind::CountUp, SayWhat::Time, 0, 12.5},
        {{"--count-up=0"}, Kind::CountUp},
        {{"--show"}, Kind::Show},
        {{"--alarms"}, Kind::ShowAlarms},
        {{"--options"}, Kind::ShowOptions},
        {{"--quit"}, Kind::Quit},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answer(c.arguments), std::nullopt) << c.arguments[0] << ": " << err;
        // Fatal, unlike the checks around it, because the next lines dereference the request.
        ASSERT_TRUE(request) << c.arguments[0];
        EXPECT_EQ(request->kind, c.kind) << c.arguments[0];
        EXPECT_EQ(request->what, c.what) << c.arguments[0];
        EXPECT_EQ(request->seconds, c.seconds) << c.arguments[0];
        // Exact comparison of doubles holds here: 0 and 12.5 both have an exact binary form.
        EXPECT_EQ(request->rate, c.rate) << c.arguments[0];
    }
    // answer() empties the request first, so this shows that an empty command line does not fill
    // it.
    EXPECT_EQ(answer({}), std::nullopt);
    EXPECT_FALSE(request);
}

TEST_F(CommandLine, RefusesBadRequestsWithExitCode2)
{
    // The rows sit at the edges of the ranges: 0 is one below the shortest countdown, and
    // 100:00:00 is one second past the longest, 99:59:59. Parsers of the strtod family read nan
    // and inf as numbers, so these have rows of their own. Giving the same option twice counts as
    // two requests.
    const struct {
        std::vector<std::string> arguments;
        const char* err;
    } cases[] = {
        {{"--say=now"}, "horavox: --say takes time, date or next, not 'now'.\n"},
        {{"--say"}, "Missing value after '--say'."},
        {{"--count-down=0"}, "--count-down takes 1 second to 99:59:59"},
        {{"--count-down=100:00:00"}, "not '100:00:00'"},
        {{"--count-down=5 minutes"}, "not '5 minutes'"},
        {{"--count-up=-3"}, "--count-up takes an hourly rate from 0 to 999999999.99, not '-3'."},
        {{"--count-up=ten"}, "not 'ten'"},
        {{"--count-up=nan"}, "not 'nan'"},
        {{"--count-up=inf"}, "not 'inf'"},
        {{"--show", "--quit"}, "One request at a time."},
        {{"--say=time", "--say=date"}, "One request at a time."},
        {{"--show=yes"}, "Unexpected value after '--show'."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answer(c.arguments), 2) << c.arguments[0];
        EXPECT_NE(err.find(c.err), std::string::npos) << c.arguments[0] << ": " << err;
        // The first line break must be the very one before "Usage". A message broken over two
        // lines would put an earlier break in the text, and the positions would differ.
        EXPECT_EQ(err.find('\n'), err.find("\nUsage")) << "one line, then the usage: " << err;
        EXPECT_EQ(out, "");
    }
}

TEST_F(CommandLine, AutostartWritesAndRemovesTheEntry)
{
    // SetUp has set the variable, so getenv does not return null here.
    const fs::path entry = fs::path(std::getenv("XDG_CONFIG_HOME")) / "autostart" / "org.horavox.Horavox.desktop";
    EXPECT_EQ(AutostartPath(), entry.string());

    EXPECT_EQ(answer({"--autostart=on"}), 0) << err;
    // The file must hold exactly the text AutostartEntry makes for the same program path. value()
    // throws, and so fails the test, if no entry can be made for that path.
    EXPECT_EQ(platform::ReadWholeFile(entry.string()), AutostartEntry(platform::ProgramFilePath()).value());
    EXPECT_EQ(answer({"--autostart", "on"}), 0) << "a second time";

    EXPECT_EQ(answer({"--autostart=off"}), 0) << err;
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_EQ(answer({"--autostart=off"}), 0) << "nothing to remove is no failure";
    // Speaks for the last call alone, as answer() clears the text each time.
    EXPECT_EQ(err, "");
}

TEST_F(CommandLine, AutostartReportsAFolderThatCannotBeMade)
{
    const fs::path config = std::getenv("XDG_CONFIG_HOME");
    // A regular file takes the folder's name, which stops the folder from being made even for
    // root, whom permission bits would not stop. The temporary stream closes at the end of the
    // statement, so the file is there before the call.
    std::ofstream(config / "autostart") << "a file where the folder belongs";
    // Exit code 1 stands for a command that was understood but failed, 2 for a command line that
    // was refused.
    EXPECT_EQ(answer({"--autostart=on"}), 1);
    EXPECT_NE(err.find("horavox: "), std::string::npos);
    // The entry's path now leads through a regular file, so no entry can exist there. Switching
    // off has to count that as nothing to remove, not as an error.
    EXPECT_EQ(answer({"--autostart=off"}), 0) << "no entry there to remove";
}

TEST(AutostartEntry, QuotesTheProgramAsTheDesktopEntryRulesSay)
{
    // Exec is escaped twice: quoting puts a backslash before a double quote, backtick, dollar sign
    // or backslash, then each backslash is doubled as in any string value. So a dollar sign gets
    // two backslashes in front, and one backslash ends up as four. TryExec has the second step
    // only: one backslash becomes two and the dollar sign stays as it is. A percent sign, a line
    // break, a byte that is not UTF-8 or an empty path gives no entry.
    const struct {
        std::string program;
        std::string exec; // empty: no entry
        std::string tryExec;
    } cases[] = {
        {"/usr/bin/horavox", R"(Exec="/usr/bin/horavox")", "TryExec=/usr/bin/horavox"},
        {"/home/ann/my clocks/horavox", R"(Exec="/home/ann/my clocks/horavox")", "TryExec=/home/ann/my clocks/horavox"},
        {"/tmp/$HOME/`id`/horavox", R"(Exec="/tmp/\\$HOME/\\`id\\`/horavox")", "TryExec=/tmp/$HOME/`id`/horavox"},
        {"/tmp/a\"b/horavox", R"(Exec="/tmp/a\\"b/horavox")", R"(TryExec=/tmp/a"b/horavox)"},
        {"/tmp/back\\slash/horavox", R"(Exec="/tmp/back\\\\slash/horavox")", R"(TryExec=/tmp/back\\slash/horavox)"},
        {"/tmp/100%/horavox", "", ""},
        {"/tmp/two\nlines/horavox", "", ""},
        {"/tmp/latin1-\xe9/horavox", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> entry = AutostartEntry(c.program);
        if (c.exec.empty()) {
            EXPECT_FALSE(entry) << c.program;
            continue;
        }
        ASSERT_TRUE(entry) << c.program;
        // The line breaks on both sides make the whole line match, so nothing extra can stand
        // before or after the value.
        EXPECT_NE(entry->find("\n" + c.exec + "\n"), std::string::npos) << *entry;
        EXPECT_NE(entry->find("\n" + c.tryExec + "\n"), std::string::npos) << *entry;
        EXPECT_TRUE(entry->starts_with("[Desktop Entry]\nType=Application\nName=Horavox\n")) << *entry;
    }
}

TEST(WindowSystem, XWaylandForTheTitleBarAndWaylandOnlyWithoutX11)
{
    // A null input means the variable is unset; a null platform means it is still unset after the
    // choice. An empty DISPLAY counts as none, and a preset platform wins over whatever displays
    // there are.
    const struct {
        const char* display;
        const char* wayland;
        const char* preset;
        std::optional<int> exitCode;
        const char* platform;
        std::string note;
    } cases[] = {
        {":1", nullptr, nullptr, std::nullopt, nullptr, ""},
        {":1", "wayland-0", nullptr, std::nullopt, "xcb", "cannot write the titles of native Wayland windows"},
        {nullptr, "wayland-0", nullptr, std::nullopt, "wayland", ""},
        {"", "wayland-0", nullptr, std::nullopt, "wayland", ""},
        {nullptr, nullptr, nullptr, 1, nullptr, "no display"},
        {":1", "wayland-0", "wayland", std::nullopt, "wayland", ""},
        {nullptr, nullptr, "offscreen", std::nullopt, "offscreen", ""},
    };
    // A null value has to remove the variable: setenv takes no null pointer, and skipping it would
    // leave the value of the row before.
    const auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const auto& c : cases) {
        set("DISPLAY", c.display);
        set("WAYLAND_DISPLAY", c.wayland);
        set("QT_QPA_PLATFORM", c.preset);
        std::string err;
        const std::string shown = std::string(c.display ? c.display : "-") + " " + (c.wayland ? c.wayland : "-");
        EXPECT_EQ(ChooseWindowSystem(true, err), c.exitCode) << shown;
        // Reads the environment anew at each call, so it serves both before and after the choice
        // is forgotten. Unset reads as empty.
        const auto platform = [] {
            const char* value = std::getenv("QT_QPA_PLATFORM");
            return value ? std::string(value) : "";
        };
        EXPECT_EQ(platform(), c.platform ? c.platform : "") << shown;
        // Takes back only what the choice set: in the second row xcb goes back to unset, while a
        // preset is still there afterwards.
        ForgetWindowSystemChoice();
        EXPECT_EQ(platform(), c.preset ? c.preset : "") << shown << ": what was given stays";
        if (c.note.empty())
            EXPECT_EQ(err, "") << shown;
        else
            EXPECT_NE(err.find(c.note), std::string::npos) << shown << ": " << err;
    }
}

TEST(WindowSystem, X11ImagesGoOverTheConnectionForTheClockOnly)
{
    const auto declined = [] {
        const char* value = std::getenv("QT_XCB_NO_MITSHM");
        return value ? std::string(value) : "";
    };
    setenv("DISPLAY", ":1", 1);
    unsetenv("WAYLAND_DISPLAY");
    // The cast gives both elements the type const char*. A bare nullptr beside a string literal
    // would leave the list without one type to deduce.
    for (const char* preset : {static_cast<const char*>(nullptr), "xcb"}) {
        SCOPED_TRACE(preset ? preset : "no platform given");
        if (preset)
            setenv("QT_QPA_PLATFORM", preset, 1);
        // Cleared in each pass, so the value found below must come from this choice.
        unsetenv("QT_XCB_NO_MITSHM");
        std::string err;
        EXPECT_EQ(ChooseWindowSystem(true, err), std::nullopt);
        EXPECT_EQ(declined(), "1");
        ForgetWindowSystemChoice();
        EXPECT_EQ(declined(), "") << "the programs that alarms start would inherit it";
        unsetenv("QT_QPA_PLATFORM");
    }
    setenv("QT_XCB_NO_MITSHM", "given", 1);
    std::string err;
    ChooseWindowSystem(true, err);
    ForgetWindowSystemChoice();
    EXPECT_EQ(declined(), "given") << "what was given is kept";
    unsetenv("QT_XCB_NO_MITSHM");
}

TEST(WindowSystem, NativeWaylandWhenTheTitleBarOptionsAreOff)
{
    const auto platform = [] {
        const char* value = std::getenv("QT_QPA_PLATFORM");
        return value ? std::string(value) : "";
    };
    unsetenv("QT_QPA_PLATFORM");
    setenv("DISPLAY", ":1", 1);
    setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    for (const bool titleBarOn : {false, true}) {
        std::string err;
        EXPECT_EQ(ChooseWindowSystem(titleBarOn, err), std::nullopt);
        EXPECT_EQ(platform(), titleBarOn ? "xcb" : "wayland") << titleBarOn;
        // The note comes with the way over X11 alone: xcb with a note when the options are on,
        // wayland without one when they are off.
        EXPECT_EQ(err.empty(), !titleBarOn) << err;
        // Without this, the platform set in the first pass could pass for one given from outside
        // in the second.
        ForgetWindowSystemChoice();
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::string err;
    EXPECT_EQ(ChooseWindowSystem(false, err), std::nullopt);
    EXPECT_EQ(platform(), "xcb") << "what was given is kept";
    // The environment belongs to the whole process, so these two are removed for tests that run
    // later in it.
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
}

} // namespace
