// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the clock when the machine wakes from a suspend, as logind announces it.
#include "platform/SleepWatch.h"

#include <QDBusConnection>

namespace platform {

SleepWatch::SleepWatch(std::function<void()> woken, QObject* parent)
    : QObject(parent)
    , woken_(std::move(woken))
{
    QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
        "org.freedesktop.login1.Manager", "PrepareForSleep", this, SLOT(prepareForSleep(bool)));
}

void SleepWatch::prepareForSleep(bool sleeping)
{
    // The signal arrives with true before the suspend and false after it; only the latter counts.
    if (!sleeping && woken_)
        woken_();
}

} // namespace platform
