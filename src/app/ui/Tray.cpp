// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's icon in the desktop's tray.
#include "app/ui/Tray.h"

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

// Puts the clock in the desktop's tray and routes its click and menu commands to the main window's
// own handlers, run through platform::RunHandler. The icon's visibility is the state the rest
// turns on: Apply sets it from the settings, ShowTime does nothing without it, and HidesOnClose
// needs it.
ClockTray::ClockTray(TMain& main)
    : main_(main)
    , icon_(QIcon(":/pictures/horavox.png"))
{
    icon_.setToolTip("Horavox");
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Other activations, such as a double or middle click, are ignored here.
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
            // The handler is captured by copy, as the parameter is gone by the time the action
            // fires.
            connect(action, &QAction::triggered, this, [handler] { platform::RunHandler(handler); });
            return action;
        };
        command(tr("&Preferences"), [this] { main_.SpeedButton1Click(); });
        command(tr("&Alarms"), [this] { main_.SpeedButton2Click(); });
        command(tr("Count &up"), [this] { main_.UpMenuItemClick(); });
        command(tr("Count &Down"), [this] { main_.CountDown1Click(); });
        // The main window's key does the same.
        command(tr("Speak the &time"), [] { SayNow(SayWhat::Time); })->setShortcut(QKeySequence(SpeakTimeKey));
        command(tr("&Show/Hide"), [this] { ShowOrHideMain(); });
        command(tr("E&xit"), [this] { main_.SpeedButton7Click(); });
        // The icon does not take ownership; menu_ keeps the menu alive.
        icon_.setContextMenu(menu_.get());
    }
    return *menu_;
}

void ClockTray::Apply()
{
    const bool wanted = Clock.Settings.TrayIcon;
    // Read before setVisible changes it: an icon that was never shown gives false, so a hidden
    // main window stays hidden.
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
    // Without an icon the search for the next alarm is spared.
    if (!icon_.isVisible())
        return;
    std::string tip = "Horavox " + time;
    if (const std::optional<ComingAlarm> alarm = NextAlarm(platform::Now())) {
        tip += "\n"
            + tr("Next alarm: %1")
                  .arg(QString::fromStdString(platform::FormatDateTime("ddddd h:nn AM/PM", alarm->at)))
                  .toStdString();
        if (!alarm->text.empty())
            tip += " " + alarm->text;
    } else {
        tip += "\n" + tr("No alarm set").toStdString();
    }
    icon_.setToolTip(QString::fromStdString(tip));
}

bool ClockTray::HidesOnClose() const
{
    // Qt can report the icon visible on a desktop without a tray, where a hidden window would have
    // no icon to bring it back.
    return icon_.isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void ClockTray::HideMain()
{
    main_.hide();
    // The flag lives in memory only, so the notice comes once per run.
    if (toldHidden_)
        return;
    toldHidden_ = true;
    platform::PostNotice(ClockNotice(tr("Horavox is still running"),
        tr("The clock runs on in the tray: click its icon to show it again, or choose Exit in its menu to end it.")));
}

void ClockTray::ShowOrHideMain()
{
    // Qt counts a minimized window as visible, so without the second test a click would hide it
    // instead of showing it.
    if (main_.isVisible() && !main_.isMinimized())
        HideMain();
    else
        main_.ShowClock();
}
