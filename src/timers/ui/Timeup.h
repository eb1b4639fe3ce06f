// SPDX-License-Identifier: GPL-3.0-or-later
// The count-up window (TTimerUp): counts time and bills it at an hourly rate, logged at close.
#pragma once

#include "timers/CountUpLog.h"
#include "timers/Stopwatch.h"
#include "voice/Phrase.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCloseEvent;
class QContextMenuEvent;
class QMenu;

namespace Ui {
class TimerUp;
}

// A count-up timer that can bill the time at an hourly rate. Modeless, any
// number at a time; make it with new: it deletes itself when it closes. A run
// of a second or more is logged to the program folder's Timeup.csv as the
// window closes; a log that cannot be written keeps the window open.
class TTimerUp : public QWidget {
    Q_OBJECT

public:
    explicit TTimerUp(QWidget* parent = nullptr);
    ~TTimerUp() override;

    // Handlers.
    void FormShow();
    void RunPauseBtnClick();
    void MoneyBtnClick();
    void Timer1Timer();
    void SpeedButton3Click(); // Finished
    void SpeedButton4Click(); // Help
    void FormCloseQuery(bool& canClose);
    void CopyClick(); // Ctrl+C and the menu's Copy
    void OpenLogClick();
    void ResetClick();

    const QTimer& tickTimer() const { return Timer1; }
    // The window's context menu: Copy, Open log, Reset.
    QMenu& contextMenu() const { return *PopupMenu1; }

    // The clock is closing: every open count-up is logged and closed. A log
    // that cannot be written is reported with what it would have held, as
    // nothing stays open to keep it.
    static void FinishAllAtClockClose();
    // Starts counting as the Run button would; with a rate above 0 in money
    // mode at that rate first, as if typed and chosen.
    void StartCounting(double rate);
    // What it has counted while it runs; none while paused.
    std::optional<RunningTimer> Running() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What has been counted up to now, at the rate in the rate box.
    CountUpRun Run() const;
    // Appends the run to the log unless it is under a second or logged
    // already; true when nothing is left to log. A failure is reported; at
    // the clock's close the report keeps what was counted and the window may
    // go all the same.
    bool LogRun(bool clockClosing);
    // Has a screen reader say what the Run/Pause button did.
    void AnnounceRunPause(const QString& what);
    // What a screen reader says as the window is finished.
    static QString FinishedText(const CountUpRun& run);
    // In the error box and on the desktop's notification list.
    static void ReportNotLogged(const std::string& message);
    void ShowMenu(const QPoint& where);
    void ShowElapsed(const std::string& text);
    std::vector<std::string> Rates() const;
    void SetRates(const std::vector<std::string>& rates);

    std::unique_ptr<Ui::TimerUp> ui;
    QTimer Timer1;
    QMenu* PopupMenu1;
    QAction* CopyItem;
    QAction* OpenLogItem;
    QAction* ResetItem;
    Stopwatch watch_;
    // The elapsed time of the last tick, which money mode bills.
    std::int64_t figuredMs_ = 0;
    bool shown_ = false;
    // Logged, or given up at the clock's close: the window may go.
    bool finished_ = false;
};
