// SPDX-License-Identifier: GPL-3.0-or-later
// What the two timer windows share: their border, size and place, and the display panel.
#include "timers/ui/TimerWindows.h"

#include "info/ui/InfoWindows.h"
#include "platform/Dispatch.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/SpeedButton.h"
#include "timers/TimerState.h"
#include "timers/ui/Timedown.h"
#include "timers/ui/Timeup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

void SetUpTimerWindow(QWidget& window, QSize client)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setFixedSize(client);
    window.setAttribute(Qt::WA_DeleteOnClose);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setBold(true);
    window.setFont(font);
    CentreOnScreen(window);
    // Timers opened together (from the command line) each show their title.
    QList<QWidget*> timers;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (qobject_cast<TTimerDown*>(other) || qobject_cast<TTimerUp*>(other))
            timers << other;
    }
    CascadePast(window, timers);
    platform::AddSpeedButtonsToTabOrder(window);
}

void SetUpDisplay(platform::BevelPanel& display)
{
    display.setBevelOuter(platform::BevelPanel::Bevel::Lowered);
    QFont font("Arial");
    font.setPixelSize(27);
    font.setBold(false);
    display.setFont(font);
    display.setFontHeight(QFontMetrics(font).height());
    display.setFontColor(Qt::black);
    // Reached by Tab after the buttons; a screen reader hears each second
    // only while it has the focus.
    display.setFocusPolicy(Qt::TabFocus);
    display.setAnnounce(platform::BevelPanel::Announce::WhenFocused);
    ShowOnDisplay(display, "00:00:00");
}

void ShowOnDisplay(platform::BevelPanel& display, const std::string& text)
{
    display.setCaption(QString::fromStdString(text));
}

void SetUpTick(QTimer& timer)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
}

void ConnectTick(QTimer& timer, QWidget& window, std::function<void()> tick)
{
    // Qt keeps this slot alive while it runs, even when the window goes
    // inside the box's loop; the timer is touched only before the handler.
    QObject::connect(&timer, &QTimer::timeout, &window, [&timer, tick = std::move(tick), busy = false]() mutable {
        // busy is set only while the handler runs, so a timeout that finds it set comes from an
        // event loop inside the handler. The single shot is spent by then; without a new start
        // here the ticking could end with it.
        if (busy) {
            timer.start(1000);
            return;
        }
        busy = true;
        platform::RunHandler(tick);
        busy = false;
    });
}

void InstallRunningTimersReport()
{
    Timers.RunningTimers = [] {
        std::vector<RunningTimer> timers;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            std::optional<RunningTimer> running;
            if (const auto* down = qobject_cast<TTimerDown*>(window))
                running = down->Running();
            else if (const auto* up = qobject_cast<TTimerUp*>(window))
                running = up->Running();
            if (running)
                timers.push_back(*running);
        }
        return timers;
    };
}
