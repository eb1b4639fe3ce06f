// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's icon in the desktop's tray.
#pragma once

#include <QObject>
#include <QSystemTrayIcon>

#include <memory>
#include <string>

class QMenu;
class TMain;

// While [Options] Tray Icon is on: its tooltip the time and the next alarm,
// its menu the main window's commands, a click shows or hides the main
// window, and the main window's close button hides it there. Every command is
// also on the main window's speedbar, its context menu or a key.
class ClockTray : public QObject {
    Q_OBJECT

public:
    explicit ClockTray(TMain& main);
    ~ClockTray() override;

    // Shows or takes away the icon as the setting says.
    void Apply();
    // The time as the face shows it.
    void ShowTime(const std::string& time);
    // True when a close by the window's close button only hides it here.
    bool HidesOnClose() const;
    // Hides the main window, saying the first time that the clock runs on.
    void HideMain();
    void ShowOrHideMain();

    QSystemTrayIcon& icon() { return icon_; }
    QMenu& menu();

private:
    TMain& main_;
    QSystemTrayIcon icon_;
    std::unique_ptr<QMenu> menu_;
    bool toldHidden_ = false;
};
