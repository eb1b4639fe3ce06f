#include "E2eSupport.h"

#include "support/TestEnvironment.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace e2e {

std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string key = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& mine : extra)
            replaced = replaced || mine.starts_with(key);
        if (!replaced)
            env.push_back(text);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    return posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) == 0 ? pid : 0;
}

int WaitExit(pid_t& pid, std::chrono::milliseconds limit)
{
    int status = 0;
    if (!WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, limit))
        return -1;
    pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string WindowOf(pid_t pid, const std::string& title, std::chrono::milliseconds limit)
{
    std::string found;
    WaitFor([&] {
        for (const std::string& id :
             Lines(Shell("xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name '" + title + "'"))) {
            if (Shell("xdotool getwindowname " + id) == title)
                found = id;
        }
        return !found.empty();
    }, limit);
    return found;
}

Program::Program(const std::string& name)
    : folder_(testing_support::NewFolder(name))
{
    std::filesystem::copy_file(HORAVOX_BINARY, folder_ / "horavox");
    std::ofstream(folder_ / "asound.conf") << "pcm.null { type null }\n"
                                              "pcm.!default { type file slave.pcm \"null\" file \"|cat >> "
                                           << (folder_ / "sound.raw").string() << "\" format raw }\n";
}

Program::~Program()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

pid_t Program::start(std::vector<std::string> extra)
{
    extra.push_back("ALSA_CONFIG_PATH=" + (folder_ / "asound.conf").string());
    const pid_t pid = Spawn((folder_ / "horavox").string(), extra);
    if (pid_ <= 0)
        pid_ = pid;
    return pid;
}

std::uintmax_t Program::soundBytes() const
{
    std::error_code error;
    const auto size = std::filesystem::file_size(folder_ / "sound.raw", error);
    return error ? 0 : size;
}

} // namespace e2e
