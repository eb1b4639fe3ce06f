// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's icon in the desktop's tray.
#include "app/ui/Tray.h"

#include "alarms/AlarmState.h"
#include "alarms/NextOccurrence.h"
#include "app/ui/Newclock.h"
#include "clock/ClockState.h"
#include "clock/Notices.h"
#include "core/Ask.h"
#include "platform/Dispatch.h"
#include "platform/Format.h"
#include "platform/Services.h"

#include <QIcon>
#include <QMenu>

ClockTray::ClockTray(TMain& main)
    : main_(main)
    , icon_(QIcon(":/pictures/horavox.png"))
{
    icon_.setToolTip("Horavox");
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            platform::RunHandler([this] { ShowOrHideMain(); });
    });
}

ClockTray::~ClockTray() = default;

QMenu& ClockTray::menu()
{
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        const auto command = [this](const QString& caption, std::function<void()> handler) {
            QAction* action = menu_->addAction(caption);
            connect(action, &QAction::triggered, this, [handler] { platform::RunHandler(handler); });
            return action;
        };
        command("&Preferences", [this] { main_.SpeedButton1Click(); });
        command("&Alarms", [this] { main_.SpeedButton2Click(); });
        command("Count &up", [this] { main_.UpMenuItemClick(); });
        command("Count &Down", [this] { main_.CountDown1Click(); });
        // The main window's key does the same.
        command("Speak the &time", [] { SayNow(SayWhat::Time); })->setShortcut(QKeySequence(SpeakTimeKey));
        command("&Show/Hide", [this] { ShowOrHideMain(); });
        command("E&xit", [this] { main_.SpeedButton7Click(); });
        icon_.setContextMenu(menu_.get());
    }
    return *menu_;
}

void ClockTray::Apply()
{
    const bool wanted = Clock.Settings.TrayIcon;
    const bool taken = icon_.isVisible() && !wanted;
    if (wanted)
        menu();
    icon_.setVisible(wanted);
    // Taken away, it must not leave the clock without a window.
    if (taken && !main_.isVisible())
        main_.ShowClock();
}

void ClockTray::ShowTime(const std::string& time)
{
    if (!icon_.isVisible())
        return;
    std::string tip = "Horavox " + time;
    if (const std::optional<int> slot = NextAlarmSlot(platform::Now())) {
        const TAlarmRecord& alarm = Alarms.AlarmTable[*slot];
        tip += "\nNext alarm: " + platform::FormatDateTime("ddddd h:nn AM/PM", alarm.NextAt);
        if (!alarm.AlarmText.str().empty())
            tip += " " + alarm.AlarmText.str();
    } else {
        tip += "\nNo alarm set";
    }
    icon_.setToolTip(QString::fromStdString(tip));
}

bool ClockTray::HidesOnClose() const
{
    return icon_.isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void ClockTray::HideMain()
{
    main_.hide();
    if (toldHidden_)
        return;
    toldHidden_ = true;
    platform::PostNotice(ClockNotice("Horavox is still running",
        "The clock runs on in the tray: click its icon to show it again, or choose Exit in its menu to end it."));
}

void ClockTray::ShowOrHideMain()
{
    if (main_.isVisible() && !main_.isMinimized())
        HideMain();
    else
        main_.ShowClock();
}
