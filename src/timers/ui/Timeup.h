#pragma once

#include "timers/Stopwatch.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TimerUp;
}

// A count-up timer that can bill the time at an hourly rate. Modeless, any
// number at a time; make it with new: it deletes itself when it closes.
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

    const QTimer& tickTimer() const { return Timer1; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowElapsed(const std::string& text);
    std::vector<std::string> Rates() const;
    void SetRates(const std::vector<std::string>& rates);

    std::unique_ptr<Ui::TimerUp> ui;
    QTimer Timer1;
    Stopwatch watch_;
    // The elapsed time of the last tick, which money mode bills.
    std::int64_t figuredMs_ = 0;
    bool shown_ = false;
};
