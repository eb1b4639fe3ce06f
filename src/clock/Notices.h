// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's desktop notifications, as [Options] Notifications allows them.
#pragma once

#include "platform/notify/DesktopNotice.h"

#include <memory>

// A notice of the clock's with these words: its name, icon and desktop entry
// filled in, an ordinary one with no actions.
platform::NoticeContent ClockNotice(const QString& summary, const QString& body);

// Shows the notice until the returned object is destroyed; null when the user
// has turned notifications off.
std::unique_ptr<platform::DesktopNotice> ShowClockNotice(const platform::NoticeContent& content);

// Shows the notice until the user removes it; nothing when turned off.
void PostClockNotice(const platform::NoticeContent& content);
