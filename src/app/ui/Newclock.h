// SPDX-License-Identifier: GPL-3.0-or-later
// The main window (TMain): the speedbar, the clock face and the once-a-second tick's timer.
#pragma once

#include "clock/FaceLayout.h"
#include "clock/Settings.h"
#include "core/Tick.h"
#include "remote/ClockRequest.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QMenu;
class QAction;
class ClockTray;

// Speaks the time in the main window, as the tray's command does.
inline constexpr QKeyCombination SpeakTimeKey(Qt::CTRL, Qt::Key_T);

namespace Ui {
class Main;
}
namespace platform {
class BevelPanel;
}

// The main window: the speedbar, the clock face and the once-a-second tick.
class TMain : public QWidget, public SettingsWindow, public ClockControl, private TickWork {
    Q_OBJECT

public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    // Bounds as the settings file stores them: the frame's place, the inner size.
    int Top() const override { return y(); }
    int Left() const override { return x(); }
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void SetTop(int value) override;
    void SetLeft(int value) override;
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    void HideSpeedBar() override;

    // Requests from outside (the session bus, the command line).
    void ShowClock() override;
    void ShowAlarms() override;
    void ShowOptions() override;
    void OpenCountDown(std::int64_t seconds) override;
    void OpenCountUp(double rate) override;
    int OpenTimerWindows() const override;
    void CloseClock() override;

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormResize();
    void FormCloseQuery();
    void SpeedButton1Click(); // Preferences
    void SpeedButton2Click(); // Alarms
    void SpeedButton4Click(); // Timers menu
    void SpeedButton5Click(); // About
    void SpeedButton6Click(); // Help
    void SpeedButton7Click(); // Exit
    void UpMenuItemClick(); // Count up
    void CountDown1Click(); // Count Down
    void Panel2Click(); // the face: hide or show the speedbar
    void Timer1Timer();

    // The clock face.
    void ComputeFaceArea();
    void ScaleFaceBorders(Rounding rounding);
    void FitFaceFont();
    void ShrinkFaceFont();
    void ApplyFaceSettings();
    // Rescales the borders to the face's height against the design height 66,
    // then refits the font to the new inner area.
    void RescaleFace(Rounding rounding);

    // The close of the main window runs once; a shutdown by a signal or the end
    // of the session reports failures on standard error only, as nobody is
    // there to answer a dialog.
    void CloseQuietly();
    // What a close saves, saved without closing, with failures on standard
    // error: the session manager's commit at a logout that may be cancelled.
    void CommitDataQuietly();

    platform::BevelPanel* face() const;
    QWidget* speedBar() const;
    // Made at their first use: most runs never open them, and the menus' code
    // would be resident all day.
    QMenu* popupMenu();
    QMenu* contextMenu();
    const QTimer& tickTimer() const { return Timer1; }
    ClockTray& tray() const { return *tray_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AlignPanels();
    void SetSpeedBarVisible(bool visible);
    void ApplyStayOnTop();
    qint64 SinceReading() const;
    void ScheduleTick();
    // For settings changed between ticks.
    void TickAtNextSecond();
    void SaveFiles();
    void ShowContextMenu(const QPoint& place, bool byKeyboard);
    QPoint KeyboardMenuPlace() const;

    // What the tick hands out.
    void CompleteFirstActivation() override;
    void ShowTime(const std::string& text) override;
    void RefitFace() override;

    std::unique_ptr<Ui::Main> ui;
    QTimer Timer1;
    QElapsedTimer sinceReading_;
    QMenu* PopupMenu1 = nullptr;
    QAction* UpMenuItem = nullptr;
    QAction* CountDown1 = nullptr;
    QMenu* ContextMenu = nullptr;
    std::unique_ptr<ClockTray> tray_;
    int announcedMinute_ = -1;
    bool closed_ = false;
    // Set while an activation runs: a box it shows runs the event loop.
    bool activating_ = false;
};

int MeasureTextWidth(const QWidget& window, const QString& text, const QFont& font);
