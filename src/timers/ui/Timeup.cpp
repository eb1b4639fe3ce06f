#include "timers/ui/Timeup.h"

#include "clock/ProcessState.h"
#include "platform/Convert.h"
#include "platform/Dispatch.h"
#include "platform/Services.h"
#include "platform/forms/Accessibility.h"
#include "timers/Billing.h"
#include "timers/RateList.h"
#include "timers/ui/TimerWindows.h"

#include "ui_Timeup.h"

#include <QShowEvent>

using platform::Handler;

TTimerUp::TTimerUp(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TimerUp>())
{
    ui->setupUi(this);
    SetUpTimerWindow(*this, {186, 84});
    ui->MoneyBox->setEditText("99.99");
    SetUpDisplay(*ui->Elapsed);
    platform::NameForAccessibility(*this);

    connect(ui->RunPauseBtn, &platform::SpeedButton::clicked, this, Handler(this, &TTimerUp::RunPauseBtnClick));
    connect(ui->MoneyBtn, &platform::SpeedButton::clicked, this, Handler(this, &TTimerUp::MoneyBtnClick));
    connect(ui->SpeedButton3, &platform::SpeedButton::clicked, this, Handler(this, &TTimerUp::SpeedButton3Click));
    connect(ui->SpeedButton4, &platform::SpeedButton::clicked, this, Handler(this, &TTimerUp::SpeedButton4Click));
    SetUpTick(Timer1);
    ConnectTick(Timer1, *this, [this] { Timer1Timer(); });
}

TTimerUp::~TTimerUp() = default;

void TTimerUp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        platform::RunHandler([this] { FormShow(); });
    }
}

void TTimerUp::FormShow()
{
    SetRates(LoadRates(ProgramFolder + RateFileName));
}

void TTimerUp::RunPauseBtnClick()
{
    const platform::TDateTime now = platform::Now();
    if (ui->RunPauseBtn->isChecked()) {
        ui->RunPauseBtn->setToolTip("Pause Timer");
        watch_.run(now);
        Timer1.start(watch_.msToNextSecond(now));
    } else {
        ui->RunPauseBtn->setToolTip("Start Timer");
        watch_.pause(now);
        Timer1.stop();
    }
}

void TTimerUp::Timer1Timer()
{
    const platform::TDateTime now = platform::Now();
    Timer1.start(watch_.msToNextSecond(now));
    figuredMs_ = watch_.elapsedMs(now);
    const std::int64_t seconds = figuredMs_ / 1000;
    if (ui->MoneyBtn->isChecked()) {
        const double rate = platform::StrToFloat(ui->MoneyBox->currentText().toStdString());
        if (rate != 0) {
            ShowElapsed(AmountText(BillAmount(rate, seconds)));
            return;
        }
    }
    ShowElapsed(ElapsedText(seconds));
}

void TTimerUp::MoneyBtnClick()
{
    const std::int64_t seconds = figuredMs_ / 1000;
    if (!ui->MoneyBtn->isChecked()) {
        ui->MoneyBox->setEnabled(true);
        ui->MoneyBtn->setToolTip("Use Dollar Amount");
        ShowElapsed(ElapsedText(seconds));
        return;
    }
    // The rate cannot change while money is shown.
    ui->MoneyBox->setEnabled(false);
    ui->MoneyBtn->setToolTip("See Elapsed Time");
    const std::string text = RateText(ui->MoneyBox->currentText().toStdString());
    ui->MoneyBox->setEditText(QString::fromStdString(text));
    std::vector<std::string> rates = Rates();
    if (AddRate(rates, text)) {
        SetRates(rates);
        SaveRates(ProgramFolder + RateFileName, rates);
    }
    ShowElapsed(AmountText(BillAmount(platform::StrToFloat(text), seconds)));
}

void TTimerUp::SpeedButton3Click()
{
    close();
}

void TTimerUp::SpeedButton4Click()
{
    platform::services().help->showContext(42);
}

void TTimerUp::ShowElapsed(const std::string& text)
{
    ShowOnDisplay(*ui->Elapsed, text);
}

std::vector<std::string> TTimerUp::Rates() const
{
    std::vector<std::string> rates;
    for (int i = 0; i < ui->MoneyBox->count(); ++i)
        rates.push_back(ui->MoneyBox->itemText(i).toStdString());
    return rates;
}

// The first entry becomes the text.
void TTimerUp::SetRates(const std::vector<std::string>& rates)
{
    const QString text = ui->MoneyBox->currentText();
    ui->MoneyBox->clear();
    for (const std::string& rate : rates)
        ui->MoneyBox->addItem(QString::fromStdString(rate));
    if (rates.empty())
        ui->MoneyBox->setEditText(text);
    else
        ui->MoneyBox->setCurrentIndex(0);
}
