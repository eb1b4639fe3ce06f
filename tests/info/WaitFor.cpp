// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the event loop until a condition holds or the time is up, for the window tests.
#include "WaitFor.h"

#include <QTest>

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    for (int waited = 0; !condition() && waited < milliseconds; waited += 10)
        QTest::qWait(10);
    return condition();
}
