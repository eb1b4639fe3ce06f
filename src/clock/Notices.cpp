// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's desktop notifications, as [Options] Notifications allows them.
#include "clock/Notices.h"

#include "clock/ClockState.h"

// Fills in the content shared by the clock's notices and shows it either as an object the caller
// holds or as a posted one. Both ways read the Notifications setting at each call.
platform::NoticeContent ClockNotice(const QString& summary, const QString& body)
{
    platform::NoticeContent content;
    content.appName = "Horavox";
    content.desktopEntry = "org.horavox.Horavox";
    content.summary = summary;
    content.body = body;
    return content;
}

std::unique_ptr<platform::DesktopNotice> ShowClockNotice(const platform::NoticeContent& content)
{
    if (!Clock.Settings.Notifications)
        return nullptr;
    return std::make_unique<platform::DesktopNotice>(content);
}

void PostClockNotice(const platform::NoticeContent& content)
{
    // The caller gets no sign that a notice was suppressed.
    if (Clock.Settings.Notifications)
        platform::PostNotice(content);
}
