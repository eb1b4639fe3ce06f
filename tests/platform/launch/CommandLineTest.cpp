// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of splitting a command line into words as a shell would, and of quoting a word.
#include "platform/launch/ShellWords.h"

#include <gtest/gtest.h>

namespace {

using platform::QuoteWord;
using platform::SplitCommandLine;
using Words = std::vector<std::string>;

// Runs SplitCommandLine over a table of lines, then sends words through QuoteWord and back. An
// absent result stands for a line that cannot be split, an empty list for a line without words,
// and the comparison keeps the two apart.
struct SplitCase {
    const char* line;
    std::optional<Words> words;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> { };

TEST_P(SplitTable, AsAShellWouldWithoutExpanding)
{
    EXPECT_EQ(SplitCommandLine(GetParam().line), GetParam().words) << GetParam().line;
}

// Inside double quotes a backslash goes away before a quote or another backslash but stays before
// d. The empty pair of quotes still makes a word of its own.
INSTANTIATE_TEST_SUITE_P(Cases, SplitTable,
    ::testing::Values(SplitCase {"", Words {}}, SplitCase {"  \t ", Words {}},
        SplitCase {"/usr/bin/prog  a\tb ", Words {"/usr/bin/prog", "a", "b"}},
        SplitCase {"prog 'two words' \"and three more\"", Words {"prog", "two words", "and three more"}},
        SplitCase {"prog a\\ b \\'x\\\"", Words {"prog", "a b", "'x\""}},
        SplitCase {"prog 'it'\"'\"'s' ''", Words {"prog", "it's", ""}},
        SplitCase {"prog \"a\\\"b\\\\c\\d\"", Words {"prog", "a\"b\\c\\d"}},
        SplitCase {"prog $HOME `id` $(id) * ~ ; | > x",
            Words {"prog", "$HOME", "`id`", "$(id)", "*", "~", ";", "|", ">", "x"}},
        SplitCase {"prog x\\\ny", Words {"prog", "xy"}}, SplitCase {"prog 'unfinished", std::nullopt},
        SplitCase {"prog \"unfinished", std::nullopt}, SplitCase {"prog trailing\\", std::nullopt}));

TEST(QuoteWord, GivesTheWordBackWhole)
{
    // The extra word shows that the quoting ends where the word does, and that an empty word still
    // counts as one.
    for (const std::string word : {"plain/path-1.0", "with blank", "it's", "$HOME", "", "a\\b\"c", "*", "x\ny"}) {
        const std::optional<Words> back = SplitCommandLine(QuoteWord(word) + " next");
        EXPECT_EQ(back, (Words {word, "next"})) << QuoteWord(word);
    }
    EXPECT_EQ(QuoteWord("/usr/bin/xterm"), "/usr/bin/xterm");
}

} // namespace
