// SPDX-License-Identifier: GPL-3.0-or-later
// A command line split into words as a shell would, without any expansion, and a word quoted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Splits a command line into words as a POSIX shell would (blanks, single and
// double quotes, backslashes), without any expansion: no variables, globs or
// command substitution. Nothing for an unbalanced quote: an unfinished one or
// a trailing backslash.
std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line);

// The word quoted so that SplitCommandLine gives it back whole.
std::string QuoteWord(std::string_view word);

} // namespace platform
