// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor window (TAlarmSet): the list of alarms and the controls of the one shown.
#pragma once

#include "alarms/AlarmEditing.h"
#include "alarms/TimeDateFields.h"
#include "platform/forms/EditField.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QListWidget;

namespace Ui {
class AlarmSet;
}
namespace platform {
class EditBox;
}

class LabelCaption : public CaptionLabel {
public:
    explicit LabelCaption(QLabel* label)
        : label_(label)
    {
    }
    void setCaption(const std::string& caption) override;

private:
    QLabel* label_;
};

// The editor's list box as the alarm table sees it.
class ListLines : public AlarmList {
public:
    explicit ListLines(QListWidget* list)
        : list_(list)
    {
    }
    void RemoveLine(int index) override;
    void InsertLine(int index, const std::string& line) override;

private:
    QListWidget* list_;
};

// The alarm editor, opened modally from the main window. Make it with new: it
// deletes itself when it closes, so every opening makes a new one.
class TAlarmSet : public QDialog {
    Q_OBJECT

public:
    explicit TAlarmSet(QWidget* parent = nullptr);
    ~TAlarmSet() override;

    // Routines of the form.
    void RecordToControls(int slot);
    void SetNewAlarmDefaults();
    void UpdateControlStates();
    // Stores the alarm the controls show (Save, New and closing with Yes) and
    // writes the alarm file, so a crash loses nothing that was saved.
    void StoreEditedAlarm();

    // Handlers.
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void FormClose();
    void AlarmListBoxClick();
    void Button5Click(); // New
    void SaveAlarmBtnClick();
    void Button4Click(); // Delete
    void Button1Click(); // Browse
    void SpeedButton1Click(); // choose the wave file
    void OnceBtnClick();
    void ActiveClick();
    void StartMinClick();
    void CTimeActiveClick();
    void AlarmTextChange();
    void RecursWhichChange();
    void RecursDayChange();
    void EveryMinChange();
    void EveryIntervalChange();
    void EveryDayChange();

    void STimeHourChange();
    void STimeHourEnter();
    void STimeHourExit();
    void STimeHourKeyDown(int& key);
    void STimeMinChange();
    void STimeMinEnter();
    void STimeMinExit();
    void STimeMinKeyDown(int& key);
    void STimeAPChange();
    void STimeAPEnter();
    void STimeAPExit();
    void STimeAPKeyDown(int& key);
    void STimeCtrlUpClick();
    void STimeCtrlDownClick();
    void CTimeHourChange();
    void CTimeHourEnter();
    void CTimeHourExit();
    void CTimeHourKeyDown(int& key);
    void CtimeMinChange();
    void CtimeMinEnter();
    void CtimeMinExit();
    void CtimeMinKeyDown(int& key);
    void CTimeAPChange();
    void CTimeAPEnter();
    void CTimeAPExit();
    void CTimeAPKeyDown(int& key);
    void CTimeCtrlUpClick();
    void CTimeCtrlDownClick();
    void AMonthChange();
    void AMonthEnter();
    void AMonthExit();
    void AMonthKeyDown(int& key);
    void ADayChange();
    void ADayEnter();
    void ADayExit();
    void ADayKeyDown(int& key);
    void AYearChange();
    void AYearEnter();
    void AYearKeyDown(int& key);
    void ADateCtrlUpClick();
    void ADateCtrlDownClick();
    void TodayBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void ArrangeForFormats();
    void Connect();
    AlarmControls ControlTexts() const;
    const platform::FieldBox* FieldOf(const QWidget* widget) const;
    void ShowNextAt(const TAlarmRecord& record);
    void EnableNextLbl();
    void EnableStopTime();
    void ApplyRecursDayRule();

    std::unique_ptr<Ui::AlarmSet> ui;
    platform::EditField sHour_, sMin_, sAP_, cHour_, cMin_, cAP_, month_, day_, year_;
    LabelCaption dayName_;
    TimeFields start_;
    TimeFields stop_;
    DateFields date_;
    ListLines lines_;
    bool filled_ = false;
    // The closing question stored the alarm and wrote the file: OK need not
    // write it again.
    bool writtenAtClose_ = false;
};

// Opens the alarm editor modally over owner.
void ShowAlarmEditor(QWidget* owner);
