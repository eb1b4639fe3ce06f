// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the unit tests: a temporary home, then every test.
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing_support::UseTemporaryHome();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
