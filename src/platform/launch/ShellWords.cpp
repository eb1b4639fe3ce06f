// SPDX-License-Identifier: GPL-3.0-or-later
// A command line split into words as a shell would, without any expansion, and a word quoted.
#include "platform/launch/ShellWords.h"

namespace platform {

namespace {

// Splits a command line in one pass, gathering characters in a word that stays open until an
// unquoted blank, so quoted and bare pieces that touch join into one word. An unclosed quote or a
// trailing lone backslash gives no result at all. QuoteWord is the reverse: splitting its output
// gives the same word back.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// Inside double quotes a backslash escapes only these.
bool EscapedInDoubleQuotes(char c)
{
    return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n';
}

} // namespace

std::optional<std::vector<std::string>> SplitCommandLine(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (IsBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it is emptied before the next word.
            word.clear();
            inWord = false;
            continue;
        }
        // Set before the quotes are looked at, so a '' b gives three words, the middle one empty.
        inWord = true;
        if (c == '\\') {
            if (++i == line.size())
                return std::nullopt;
            if (line[i] != '\n')
                word += line[i];
        } else if (c == '\'') {
            const std::size_t end = line.find('\'', i + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
            word.append(line.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i == line.size())
                    return std::nullopt;
                if (line[i] == '"')
                    break;
                // Before any other character the backslash is kept: "a\d" gives a\d, while "a\$"
                // gives a$.
                if (line[i] == '\\' && i + 1 < line.size() && EscapedInDoubleQuotes(line[i + 1])) {
                    ++i;
                    if (line[i] == '\n')
                        continue;
                }
                word += line[i];
            }
        } else {
            word += c;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::string QuoteWord(std::string_view word)
{
    // An empty word needs its quotes, or it would vanish when split.
    const bool plain = !word.empty()
        && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                  "0123456789_@%+=:,./-")
            == std::string_view::npos;
    if (plain)
        return std::string(word);
    std::string quoted = "'";
    for (const char c : word) {
        // Nothing can be escaped inside single quotes, so they are closed, an escaped quote is
        // added and they open again: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

} // namespace platform
