// SPDX-License-Identifier: GPL-3.0-or-later
// Libraries opened at run time, at first use, so a run that never needs one never loads it.
#pragma once

#include <string>

namespace platform {

// A shared library opened at run time, for one that a run may never need: it
// is then not loaded, nor what it brings with it. Never closed.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);

    // Sets function to the library's symbol, or to null, noted in problem().
    template <class Function>
    void find(Function*& function, const char* symbol)
    {
        function = reinterpret_cast<Function*>(symbolOf(symbol));
    }
    // Why the library or one of its functions cannot be had; empty when all can.
    const std::string& problem() const { return problem_; }

private:
    void* symbolOf(const char* symbol);

    std::string name_;
    void* handle_ = nullptr;
    std::string problem_;
};

} // namespace platform

// Declares Table, with a member for each function that LIST(X) names as
// X(name), found in the library soname at the first Table::get(); problem says
// why they cannot be had, empty when they can.
#define HORAVOX_LIBRARY_TABLE(Table, soname, LIST)                                                                     \
    struct Table {                                                                                                     \
        LIST(HORAVOX_LIBRARY_MEMBER)                                                                                   \
        std::string problem;                                                                                           \
        static const Table& get()                                                                                      \
        {                                                                                                              \
            static const Table table = [] {                                                                            \
                Table loaded;                                                                                          \
                platform::SharedLibrary library(soname);                                                               \
                LIST(HORAVOX_LIBRARY_FIND)                                                                             \
                loaded.problem = library.problem();                                                                    \
                return loaded;                                                                                         \
            }();                                                                                                       \
            return table;                                                                                              \
        }                                                                                                              \
    };
#define HORAVOX_LIBRARY_MEMBER(name) decltype(&::name) name = nullptr;
#define HORAVOX_LIBRARY_FIND(name) library.find(loaded.name, #name);
