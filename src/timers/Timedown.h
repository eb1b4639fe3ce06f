#pragma once

#include "timers/CountDown.h"
#include "timers/Stopwatch.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

namespace Ui {
class TimerDown;
}
namespace platform {
class EditBox;
}

// An entry field's edit box as the count-down's rules see it.
class EditField : public CountDownField {
public:
    explicit EditField(platform::EditBox& edit)
        : edit_(edit)
    {
    }
    std::string text() const override;
    // The box's change handler runs inside; its failure is this call's.
    void setText(const std::string& text) override;
    bool hasFocus() const override;
    platform::EditBox& edit() const { return edit_; }

private:
    platform::EditBox& edit_;
};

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
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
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
    // The chosen sound's full path; empty for the default sound.
    const std::string& soundPath() const { return soundPath_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FieldEnter(EditField& field);
    void FieldKeyDown(EditField& field, int& key);
    void Spin(int step);
    void ShowTimeLeft(const std::string& text);
    void BringToFront();

    std::unique_ptr<Ui::TimerDown> ui;
    EditField hour_;
    EditField min_;
    EditField sec_;
    // The field that last had the focus; the spin button steps it.
    EditField* target_ = nullptr;
    QTimer Timer1;
    Stopwatch watch_;
    SoundCycle cycle_;
    bool blink_ = false;
    std::string soundPath_;
};
