// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: the entry point, the check of a broken promise, a folder of their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

// The entry point libFuzzer calls; the corpus replay calls it too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A broken promise of the code under test: reported and fatal, as a crash is.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// A folder of the target's own for the files it writes, made once and
// removed at the exit.
inline const std::string& FuzzFolder()
{
    // Without a destructor, so it outlives the exit handler.
    static char made[] = "/tmp/horavox-fuzz-XXXXXX";
    static const std::string folder = [] {
        FUZZ_CHECK(::mkdtemp(made));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(made, ignored);
        });
        return std::string(made) + "/";
    }();
    return folder;
}
