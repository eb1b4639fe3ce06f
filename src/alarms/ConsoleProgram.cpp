// SPDX-License-Identifier: GPL-3.0-or-later
// A "DOS" alarm's program and parameters, and the terminal command line that runs them.
#include "alarms/ConsoleProgram.h"

#include "alarms/AlarmState.h"
#include "clock/SingleInstance.h"
#include "platform/Errors.h"
#include "platform/Translate.h"
#include "platform/launch/Processes.h"
#include "platform/launch/ShellWords.h"

#include <csignal>
#include <filesystem>

ConsoleProgram ConsoleProgramOf(const std::string& text)
{
    // "DOS" and one separator character.
    const std::string rest = text.size() > 4 ? text.substr(4) : std::string();
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos)
        return {rest, {}};
    return {rest.substr(0, blank), rest.substr(blank + 1)};
}

namespace {

// gnome-terminal hands the program to its server and returns at once unless
// told to wait; the clock would come back while the program still runs.
std::vector<std::string> TerminalWords(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error || !file.filename().string().starts_with("gnome-terminal"))
        return {path, "-e"};
    // Its wrapper (gnome-terminal.wrapper) knows no --wait; the program itself does.
    const std::string gnome = platform::FindInPath("gnome-terminal");
    return {gnome.empty() ? file.string() : gnome, "--wait", "--"};
}

} // namespace

std::vector<std::string> ConsoleCommand(const ConsoleProgram& console)
{
    const std::optional<std::vector<std::string>> parameters = platform::SplitCommandLine(console.parameters);
    if (!parameters)
        return {};
    std::vector<std::string> words;
    for (const char* terminal : {"x-terminal-emulator", "xterm"}) {
        const std::string path = platform::FindInPath(terminal);
        if (!path.empty()) {
            words = TerminalWords(path);
            break;
        }
    }
    words.push_back(console.program);
    words.insert(words.end(), parameters->begin(), parameters->end());
    return words;
}

void RunConsoleProgramAndRestart(const std::vector<std::string>& arguments)
{
    if (!Alarms.PendingConsoleProgram)
        return;
    const ConsoleProgram console = *Alarms.PendingConsoleProgram;
    Alarms.PendingConsoleProgram.reset();
    ReleaseSingleInstance();
    // The clock is closed and its files are written: a logout while the
    // program runs ends this process for good instead of starting it again.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, SIG_DFL);
    const std::vector<std::string> command = ConsoleCommand(console);
    if (command.empty())
        platform::Warn(platform::Tr("ConsoleProgram", "cannot split the parameters of %1: %2: %3")
                           .arg(console.program)
                           .arg(platform::StartErrorText(platform::UnbalancedQuote))
                           .arg(console.parameters)
                           .str());
    else if (!platform::RunAndWait(command))
        platform::Warn(platform::Tr("ConsoleProgram", "cannot run %1").arg(command.front()).str());
    platform::ExecuteAgain(arguments);
}
