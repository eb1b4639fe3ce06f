// SPDX-License-Identifier: GPL-3.0-or-later
// Files written atomically, appended durably and read with a limit; the settings and program folders.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes a whole file through a temporary file in the same folder that is then
// flushed to disk and renamed over the old one, so a crash or a full disk never
// leaves half a file. Throws EInOutError with a message that names the file and
// the system's reason.
// With the descriptor table full, it writes through the descriptor kept in
// reserve (ReserveDescriptor).
void WriteFileAtomically(const std::string& path, std::string_view contents);

// Keeps one descriptor in reserve for WriteFileAtomically, so a table filled
// by callers from outside cannot keep the clock from saving at its close.
void ReserveDescriptor();

// Removes the temporary files (path.tmpPID-N) that WriteFileAtomically left
// behind when its process was killed during a write: those whose process has
// gone, or is this one (called at start-up, before anything is written).
void RemoveStaleTemporaries(const std::string& path);

// Adds lines of text to the end of a file, created when missing, and flushes
// them to disk before it returns. A new or empty file gets header first; a last
// line left without its ending is ended first, with the ending lines end with.
// A write that fails part way is taken back, so the file keeps what it had.
// Anything but a regular file is refused without blocking. Throws EInOutError
// with a message that names the file and the system's reason.
void AppendFileDurably(const std::string& path, std::string_view lines, std::string_view header = {});

// At most limit bytes from the start of a regular file. Anything else (a
// folder, a FIFO, a device) is refused without blocking: EInOutError, as for
// a file that exists but cannot be read. A missing file reads as empty and
// sets *missing when given.
std::string ReadFileStart(const std::string& path, std::size_t limit, bool* missing = nullptr);

// Larger files are refused rather than read into memory.
constexpr std::size_t MaxWholeFile = 16 * 1024 * 1024;

// The whole file, as ReadFileStart; a file above MaxWholeFile is refused too.
std::string ReadWholeFile(const std::string& path, bool* missing = nullptr);

bool FileExists(const std::string& path);
// When the file was last written, in seconds since the epoch; none when it is not there.
std::optional<double> FileWriteTime(const std::string& path);

// The lines of a text file's contents, each without its "\n" or "\r\n"; a
// last line without an ending counts, an empty text has none. *ending, when
// given, is how the first line ends: "\r\n", else "\n".
std::vector<std::string> SplitLines(std::string_view text, std::string* ending = nullptr);
// $HOME, else the user's home folder in the password database; no separator.
std::string HomeFolder();

// Where the settings file lives ($XDG_CONFIG_HOME, else ~/.config), with a
// trailing separator; created when missing.
std::string WindowsDirectory();

// The full path of the running program file; empty when it cannot be told.
std::string ProgramFilePath();
// The folder of the running program file when it may hold the program's files
// (OwnFolderHoldsFiles), otherwise $XDG_DATA_HOME/horavox/ (else
// ~/.local/share/horavox/), created on demand; always with a trailing separator.
std::string ProgramFileFolder();
// Marks a folder whose copy of the program keeps its files beside it.
inline constexpr const char* PortableMarkName = "horavox.portable";
// Only a program that is not installed keeps its files beside it: one run from
// its build tree (CMakeCache.txt there) or from a folder marked portable, and
// only while the user may write to that folder. An installed program, at any
// prefix, keeps them in the data folder.
bool OwnFolderHoldsFiles(const std::string& folder);
// Makes ProgramFileFolder() answer folder instead (tests run from a build tree).
void SetProgramFileFolder(const std::string& folder);

// A bare file name is placed in the settings folder; a path is kept as it is.
std::string ProfilePath(const std::string& fileName);

} // namespace platform
