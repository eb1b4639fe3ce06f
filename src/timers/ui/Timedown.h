// SPDX-License-Identifier: GPL-3.0-or-later
// The count-down window (TTimerDown): sounds when its time has run out.
#pragma once

#include "platform/forms/EditField.h"
#include "timers/CountDown.h"
#include "timers/Stopwatch.h"
#include "voice/Phrase.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class TimerDown;
}
namespace platform {
class DesktopNotice;
class EditBox;
} // namespace platform

// A count-down that sounds when it has run out. Modeless, any number at a
// time; make it with new: it deletes itself when it closes.
class TTimerDown : public QWidget {
    Q_OBJECT

public:
    explicit TTimerDown(QWidget* parent = nullptr);
    ~TTimerDown() override;

    // Handlers.
    void FormCloseQuery();
    void StartPauseBtnClick();
    void Timer1Timer();
    void SpeedButton1Click(); // choose the sound file
    void SpeedButton3Click(); // Finished
    void SpeedButton4Click(); // Help
    void SpinTimeUpClick();
    void SpinTimeDownClick();
    void EditHourChange();
    void EditHourEnter();
    void EditHourExit();
    void EditHourKeyDown(int& key);
    void EditMinChange();
    void EditMinEnter();
    void EditMinExit();
    void EditMinKeyDown(int& key);
    void EditSecChange();
    void EditSecEnter();
    void EditSecExit();
    void EditSecKeyDown(int& key);

    const QTimer& tickTimer() const { return Timer1; }
    // Sets the fields to seconds (1 to LongestCountDown) and starts as the
    // Start button would.
    void StartCounting(std::int64_t seconds);
    // What is left while it counts down; none while paused or run out.
    std::optional<RunningTimer> Running() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FieldEnter(platform::EditField& field);
    void FieldKeyDown(platform::EditField& field, int& key);
    void Spin(int step);
    void ShowTimeLeft(const std::string& text);
    // The chosen sound at the alarm volume, else the program's run-out sound.
    void PlayRunOutSound() const;
    // On the desktop's notification list until the window closes; its Close
    // closes the window.
    void ShowFinishedNotice(std::int64_t set);

    std::unique_ptr<Ui::TimerDown> ui;
    platform::EditField hour_;
    platform::EditField min_;
    platform::EditField sec_;
    // The field that last had the focus; the spin button steps it.
    platform::EditField* target_ = nullptr;
    QTimer Timer1;
    Stopwatch watch_;
    SoundCycle cycle_;
    bool blink_ = false;
    // The chosen sound's full path; empty for the default sound.
    std::string soundPath_;
    std::unique_ptr<platform::DesktopNotice> notice_;
};
