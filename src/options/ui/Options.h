// SPDX-License-Identifier: GPL-3.0-or-later
// The "Program Options" dialog (TOption): edits a copy of the settings, with a sample of the clock face.
#pragma once

#include "clock/FaceLayout.h"
#include "options/CustomColors.h"

#include <QColor>
#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class Option;
}

// "Program Options": edits DialogSettings, a copy of Settings, with a sample
// of the clock face; OK copies the whole record back. Make it with new: it
// deletes itself when it closes, so every opening makes a new one.
class TOption : public QDialog {
    Q_OBJECT

public:
    explicit TOption(QWidget* parent = nullptr);
    ~TOption() override;

    // Handlers.
    void FormShow();
    void FormClose();
    void OKBtnClick();
    void HelpBtnClick();
    void PlayVoiceClick();
    void OneMinClick();
    void FiveMinClick();
    void TenMinClick();
    void FifteenMinClick();
    void ThirtyMinClick();
    void SixtyMinClick();
    void PlayWaveClick();
    void WaveFileNameChange();
    void Button2Click(); // Browse for the wave file
    void BeforeBtnClick();
    void AfterBtnClick();
    void RecordedVoiceClick();
    void SystemVoiceClick();
    void FontNameChange();
    void FontStyleChange();
    void BevelOutsideChange();
    void BevelInsideChange();
    void BevelWidthChange();
    void BorderWidthChange();
    void FontColorBtnClick();
    void BackColorBtnClick();
    void StayOnTopClick();
    void AutoStartClick();
    void NotificationsClick();
    void TrayIconClick();
    void SpeakMessagesClick();
    void ShowSecClick();
    void AllShowHintsClick();
    void TitleResClick();
    void TitleClockClick();
    void AllWinClick();
    void ParentWinClick();
    void QuietHoursClick();
    void QuietDaysChange();
    void VoiceVolumeChange();
    void AlarmVolumeChange();
    void RoundMinutesChange();
    void RoundModeChange();
    void MinimumMinutesChange();
    void SpeakKeyChange();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FillLists();
    void RefitSample();
    void SetSampleFontName(const std::string& name);
    void ApplyStyle(std::optional<FaceFontStyle> style);
    // Runs the colour dialog over the custom colours; on confirmation sets
    // value to the chosen colour and returns true.
    bool ChooseColor(std::int32_t& value);
    void SaveCustomColors();

    std::unique_ptr<Ui::Option> ui;
    CustomColorList customColors_;
    // The colour dialog opens with the colour last chosen in it.
    QColor lastColor_ = Qt::black;
    // OK's handler refused a value; the OK button's own accept is ignored.
    bool okRefused_ = false;
};
