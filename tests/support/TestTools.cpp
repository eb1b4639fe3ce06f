// SPDX-License-Identifier: GPL-3.0-or-later
// What many tests share: shell commands, files, CSV read by another reader, programs started and waited.
#include "support/TestTools.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace testing_support {

std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    // Newlines and spaces go, in any mix; a trailing tab or carriage return stays.
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty text, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline, so "a\n\nb\n" gives "a", "" and "b", with no empty line for the
    // last newline.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& path)
{
    // strict: a quote out of place is an error, not a guess.
    const std::string json = Shell("python3 -c 'import csv, json, sys\n"
                                   "with open(sys.argv[1], newline=\"\", encoding=\"utf-8\") as f:\n"
                                   "    print(json.dumps(list(csv.reader(f, strict=True))))' '"
        + path.string() + "'");
    std::vector<std::vector<std::string>> rows;
    // A failed reader prints no JSON; the document is then null and its array empty, so no rows
    // come out.
    for (const QJsonValue& row : QJsonDocument::fromJson(QByteArray::fromStdString(json)).array()) {
        std::vector<std::string>& fields = rows.emplace_back();
        for (const QJsonValue& field : row.toArray())
            fields.push_back(field.toString().toStdString());
    }
    return rows;
}

pid_t Spawn(
    const std::vector<std::string>& argv, const std::string& output, const std::vector<std::string>& environment)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The name keeps its '=', so that an entry for PATH is not taken for one whose name merely
        // begins with PATH.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& mine : environment)
            replaced = replaced || mine.starts_with(name);
        if (!replaced)
            entries.push_back(text);
    }
    entries.insert(entries.end(), environment.begin(), environment.end());
    // These pointers lead into the strings of entries, so they are taken after the last insertion:
    // a growing vector would move the strings.
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> words;
    for (const std::string& word : argv)
        words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty()) {
        // Standard output is opened first and then duplicated onto standard error, so both share
        // one open file and their texts land in the order written.
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path. It returns the error number
    // itself, zero for success.
    const int failed = posix_spawn(&pid, words[0], &actions, nullptr, words.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

int WaitExit(pid_t& pid, std::chrono::milliseconds limit)
{
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, which lets WaitFor poll it; the
    // successful call also reaps the child.
    const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit);
    if (!ended)
        return -1;
    // Once reaped, the number may go to another process, so the caller must not keep it for a
    // later kill. A child ended by SIGTERM, signal 15, gives 143.
    pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

PrivateBus::PrivateBus()
{
    // With --fork the started process exits once the daemon runs in the background, so pclose
    // returns. The address is printed before the process id, and the two reads below rely on that
    // order.
    FILE* out = ::popen("dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 2>/dev/null", "r");
    char line[512];
    if (out && std::fgets(line, sizeof line, out))
        address_ = std::string(line, std::char_traits<char>::length(line) - 1);
    if (out && std::fgets(line, sizeof line, out))
        pid_ = static_cast<pid_t>(std::atol(line));
    if (out)
        ::pclose(out);
}

PrivateBus::~PrivateBus()
{
    // A pid of 0 would send the signal to the test's own process group. The daemon has forked away
    // and is no child of this process, so there is nothing to wait for.
    if (pid_ > 0)
        ::kill(pid_, SIGTERM);
}

void AnnounceSleep(const QDBusConnection& from, bool sleeping)
{
    QDBusMessage message
        = QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep");
    message << sleeping;
    from.send(message);
}

} // namespace testing_support
