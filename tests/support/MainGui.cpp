// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window tests: a temporary home and an application object, then every test.
#include "support/TestEnvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing_support::UseTemporaryHome();
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
