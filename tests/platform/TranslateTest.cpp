// SPDX-License-Identifier: GPL-3.0-or-later
// A translated text's placeholders, filled in one pass.
#include "platform/Translate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds texts with %1-style placeholders and their arguments to Translated, one arg() call per
// argument, and compares the finished string. Text without a matching argument must come out
// unchanged.
struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* filled;
};

TEST(Translated, FillsEachPlaceholderOnceWithItsOwnArgument)
{
    const Case cases[] = {
        {"Cannot write file %1: %2", {"/tmp/a", "disk full"}, "Cannot write file /tmp/a: disk full"},
        // Translations may change the order.
        {"%2 (%1)", {"first", "second"}, "second (first)"},
        // An argument's own placeholder is not filled again.
        {"%1 and %2", {"50%2", "x"}, "50%2 and x"},
        {"%1%", {"62"}, "62%"},
        {"%1 of %2", {"3"}, "3 of %2"},
        {"100 % sure", {}, "100 % sure"},
        {"ends in %", {"a"}, "ends in %"},
    };
    for (const Case& c : cases) {
        platform::Translated text(c.text);
        // The order of the calls decides the number: the first argument is %1, the second %2. With
        // "50%2" and then "x", replacing in turn would give "50x and x" instead of "50%2 and x".
        for (const std::string& arg : c.args)
            text.arg(arg);
        EXPECT_EQ(text.str(), c.filled) << c.text;
    }
    // arg() also takes a number and can be chained.
    EXPECT_EQ(platform::Translated("%1 minutes").arg(6).str(), "6 minutes");
}

TEST(Translated, IsTheSourceWithoutATranslator)
{
    EXPECT_EQ(platform::Tr("Nowhere", "The alarm table is full: %1 alarms").arg(50).str(),
        "The alarm table is full: 50 alarms");
}

} // namespace
