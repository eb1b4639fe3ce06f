// SPDX-License-Identifier: GPL-3.0-or-later
// The watch on settings of the wall clock: armed at once, and silent while nobody sets the clock.
#include "platform/ClockSetWatch.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

// A setting of the clock itself is not made here: it would move the clock of
// every program on the machine.
TEST(ClockSetWatch, IsArmedAndSilentWhileTheClockIsNotSet)
{
    static int argc = 1;
    static char name[] = "test_clock_set_watch";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static QCoreApplication* const app = new QCoreApplication(argc, argv);
    int sets = 0;
    const platform::ClockSetWatch watch([&] { ++sets; });
    ASSERT_TRUE(watch.watching()) << "no timer cancelled when the clock is set";
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(sets, 0);
    EXPECT_TRUE(watch.watching()) << "the timer ran out: it would wake the clock for nothing";
}
