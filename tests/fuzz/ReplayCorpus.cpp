// SPDX-License-Identifier: GPL-3.0-or-later
// Every input of a fuzz target's corpus, and every input that once failed,
// run through the target with the ordinary build: a regression shows in the
// test suite without clang.
#include "FuzzTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TEST(FuzzCorpus, EveryKeptInputPasses)
{
    int inputs = 0;
    for (const char* folder : {FUZZ_CORPUS, FUZZ_FAILURES}) {
        if (!std::filesystem::is_directory(folder))
            continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!entry.is_regular_file())
                continue;
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << FUZZ_CORPUS;
}
