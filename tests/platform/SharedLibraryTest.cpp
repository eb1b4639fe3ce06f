// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a library opened at first use, and of why one cannot be had.
#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Covers two ways to reach a library's functions. The table built by the macro fills itself behind
// get() and exposes each function as a member, while SharedLibrary looks up one function per
// find() call. Both keep a problem text that is empty or tells what failed.
#define MATH_FUNCTIONS(X) X(cos) X(sqrt)
HORAVOX_LIBRARY_TABLE(MathFunctions, "libm.so.6", MATH_FUNCTIONS)

} // namespace

TEST(SharedLibrary, FindsTheFunctionsOfALibraryOpenedAtFirstUse)
{
    EXPECT_EQ(MathFunctions::get().problem, "");
    EXPECT_EQ(MathFunctions::get().sqrt(2.25), 1.5);
    EXPECT_EQ(&MathFunctions::get(), &MathFunctions::get()) << "opened once";
}

TEST(SharedLibrary, SaysWhyALibraryOrAFunctionCannotBeHad)
{
    platform::SharedLibrary missing("libhoravox-nothing.so.9");
    // Starts non-null, so the null seen after find() shows that a failed lookup clears the
    // pointer.
    double (*function)(double) = &std::cos;
    missing.find(function, "cos");
    EXPECT_EQ(function, nullptr);
    EXPECT_NE(missing.problem().find("libhoravox-nothing.so.9"), std::string::npos) << missing.problem();

    platform::SharedLibrary math("libm.so.6");
    math.find(function, "no_such_function");
    EXPECT_EQ(function, nullptr);
    // A later success fills the pointer but leaves the earlier problem text in place.
    math.find(function, "cos");
    EXPECT_NE(function, nullptr);
    EXPECT_EQ(math.problem(), "libm.so.6 has no no_such_function") << "the first missing one is told";
}
