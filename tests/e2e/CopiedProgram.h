#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A copy of the program in a program folder of its own inside the temporary
// home, its sound captured through an ALSA file device; killed at the end if
// it still runs.
class CopiedProgram {
public:
    explicit CopiedProgram(const std::string& name);
    ~CopiedProgram();

    // Starts the copy with these options, its standard output and error into
    // output when given; the first start is the one pid() and waitExit() follow.
    pid_t start(const std::vector<std::string>& options = {}, const std::string& output = {});
    int waitExit();

    pid_t pid() const { return pid_; }
    std::filesystem::path folder() const { return folder_; }
    std::uintmax_t soundBytes() const;

protected:
    std::filesystem::path folder_;
    pid_t pid_ = 0;
};
