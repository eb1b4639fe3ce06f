// SPDX-License-Identifier: GPL-3.0-or-later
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
    if (!sleeping && woken_)
        woken_();
}

} // namespace platform
