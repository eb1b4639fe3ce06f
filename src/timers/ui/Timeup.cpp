// SPDX-License-Identifier: GPL-3.0-or-later
// The count-up window (TTimerUp): counts time and bills it at an hourly rate, logged at close.
#include "timers/ui/Timeup.h"

#include "clock/ClockState.h"
#include "clock/Notices.h"
#include "platform/Convert.h"
#include "platform/Dispatch.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/forms/Accessibility.h"
#include "platform/forms/MessageBox.h"
#include "timers/Billing.h"
#include "timers/RateList.h"
#include "timers/ui/TimerWindows.h"

#include "ui_Timeup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QUrl>

using platform::Handler;

TTimerUp::TTimerUp(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TimerUp>())
{
    ui->setupUi(this);
    SetUpTimerWindow(*this, {186, 84});
    // Stands until the first show loads the rate list, and stays if that list is empty, since
    // SetRates then keeps the text.
    ui->MoneyBox->setEditText("99.99");
    SetUpDisplay(*ui->Elapsed);
    platform::NameForAccessibility(*this);

    connect(ui->RunPauseBtn, &platform::SpeedButton::clicked, this, Handler(this, &TTimerUp::RunPauseBtnClick));
    connect(ui->MoneyBtn, &platform::SpeedButton::clicked, this, Handler(this, &TTimerUp::MoneyBtnClick));
    connect(ui->SpeedButton3, &platform::SpeedButton::clicked, this, Handler(this, &TTimerUp::SpeedButton3Click));
    connect(ui->SpeedButton4, &platform::SpeedButton::clicked, this, Handler(this, &TTimerUp::SpeedButton4Click));
    SetUpTick(Timer1);
    ConnectTick(Timer1, *this, [this] { Timer1Timer(); });

    // The menu is a child of the window and goes with it; its actions are kept as members because
    // the event filter triggers CopyItem directly.
    PopupMenu1 = new QMenu(this);
    CopyItem = PopupMenu1->addAction(tr("&Copy"));
    CopyItem->setShortcut(QKeySequence::Copy);
    // Ctrl+C wherever the focus is, not only while the menu is open.
    addAction(CopyItem);
    OpenLogItem = PopupMenu1->addAction(tr("&Open log"));
    PopupMenu1->addSeparator();
    ResetItem = PopupMenu1->addAction(tr("&Reset..."));
    connect(CopyItem, &QAction::triggered, this, Handler(this, &TTimerUp::CopyClick));
    connect(OpenLogItem, &QAction::triggered, this, Handler(this, &TTimerUp::OpenLogClick));
    connect(ResetItem, &QAction::triggered, this, Handler(this, &TTimerUp::ResetClick));
    // The edit boxes keep their own Ctrl+C for a selection and their own menu
    // for a right click; the Menu key and a Ctrl+C with nothing selected are
    // the window's.
    ui->Edit1->installEventFilter(this);
    // The combo box's inner line edit gets the keys, so the filter goes on that and not on
    // MoneyBox itself.
    ui->MoneyBox->lineEdit()->installEventFilter(this);
}

// Defined here, where Ui::TimerUp is complete.
TTimerUp::~TTimerUp() = default;

// Qt sends a show event each time the window is shown again. The flag lets the rates load once
// only, so a later show does not replace a rate typed in the meantime with the first of the list.
void TTimerUp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        platform::RunHandler([this] { FormShow(); });
    }
}

void TTimerUp::closeEvent(QCloseEvent* event)
{
    // Starts as false so that a FormCloseQuery that ends in an error leaves the window open with
    // its count.
    bool canClose = false;
    platform::RunHandler([&] { FormCloseQuery(canClose); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TTimerUp::contextMenuEvent(QContextMenuEvent* event)
{
    ShowMenu(event->globalPos());
}

// Returning true keeps the event from the edit box; false lets the box handle it as usual.
bool TTimerUp::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return false;
    // Only a menu asked for from the keyboard is taken, and it opens at the box's lower left
    // corner. A right click has another reason and falls through to the box's own menu.
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        ShowMenu(edit->mapToGlobal(QPoint(0, edit->height())));
        return true;
    }
    // A line edit with the focus claims Ctrl+C for itself, so CopyItem's shortcut would not fire
    // there; with nothing selected the action is triggered by hand.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)
        && !edit->hasSelectedText()) {
        CopyItem->trigger();
        return true;
    }
    return false;
}

void TTimerUp::ShowMenu(const QPoint& where)
{
    PopupMenu1->popup(where);
}

void TTimerUp::FormShow()
{
    SetRates(LoadRates(Clock.ProgramFolder + RateFileName));
}

// Follows the button's new state. Pausing stops the tick but does not redraw: the display keeps
// the second last shown, and figuredMs_ the count behind it.
void TTimerUp::RunPauseBtnClick()
{
    const platform::TDateTime now = platform::Now();
    if (ui->RunPauseBtn->isChecked()) {
        ui->RunPauseBtn->setToolTip(tr("Pause Timer"));
        watch_.run(now);
        Timer1.start(watch_.msToNextSecond(now));
        AnnounceRunPause(tr("Timer started"));
    } else {
        ui->RunPauseBtn->setToolTip(tr("Start Timer"));
        watch_.pause(now);
        Timer1.stop();
        // Read after the pause, so the time announced is the one the stopwatch stopped at. Whole
        // seconds only: 61900 ms is announced as 61 seconds.
        AnnounceRunPause(
            tr("Timer paused at %1").arg(QString::fromStdString(ElapsedText(watch_.elapsedMs(now) / 1000))));
    }
}

void TTimerUp::AnnounceRunPause(const QString& what)
{
    // Said in place of the button's new name, which a screen reader would
    // otherwise hear as it changes.
    QString text = what;
    if (ui->RunPauseBtn->hasFocus())
        text += ". " + ui->RunPauseBtn->accessibleName();
    platform::AnnounceToScreenReader(*this, text);
}

// Re-arms the single shot and stores the count before the rate is read, because StrToFloat throws
// on text that is no number; the ticks and figuredMs_ then go on regardless.
void TTimerUp::Timer1Timer()
{
    const platform::TDateTime now = platform::Now();
    Timer1.start(watch_.msToNextSecond(now));
    figuredMs_ = watch_.elapsedMs(now);
    const std::int64_t seconds = figuredMs_ / 1000;
    if (ui->MoneyBtn->isChecked()) {
        const double rate = platform::StrToFloat(ui->MoneyBox->currentText().toStdString());
        // A rate of zero has no amount to show, so the elapsed time is shown instead.
        if (rate != 0) {
            ShowElapsed(AmountText(BillAmount(rate, BilledSeconds(seconds, Clock.Settings.Billing))));
            return;
        }
    }
    ShowElapsed(ElapsedText(seconds));
}

// Switches the display at once, without waiting for a tick, so it works while paused too. It uses
// figuredMs_, the count at the last tick, and so changes the unit shown but not the moment.
void TTimerUp::MoneyBtnClick()
{
    const std::int64_t seconds = figuredMs_ / 1000;
    if (!ui->MoneyBtn->isChecked()) {
        ui->MoneyBox->setEnabled(true);
        ui->MoneyBtn->setToolTip(tr("Use Dollar Amount"));
        ShowElapsed(ElapsedText(seconds));
        return;
    }
    // The rate cannot change while money is shown.
    ui->MoneyBox->setEnabled(false);
    ui->MoneyBtn->setToolTip(tr("See Elapsed Time"));
    // The rate is put in the form RateText gives before it is compared with the list, and the box
    // shows that same form.
    const std::string text = RateText(ui->MoneyBox->currentText().toStdString());
    ui->MoneyBox->setEditText(QString::fromStdString(text));
    std::vector<std::string> rates = Rates();
    // The box and the rate file are rewritten only when AddRate reports that the list has changed.
    if (AddRate(rates, text)) {
        SetRates(rates);
        SaveRates(Clock.ProgramFolder + RateFileName, rates);
    }
    ShowElapsed(AmountText(BillAmount(platform::StrToFloat(text), BilledSeconds(seconds, Clock.Settings.Billing))));
}

// The window must have been shown first: FormShow loads the stored rates, and before that
// MoneyBtnClick could save a list without them. Loading later would also replace the rate set
// here. A rate of zero or less starts a plain time count.
void TTimerUp::StartCounting(double rate)
{
    if (rate > 0) {
        ui->MoneyBox->setEditText(QString::fromStdString(platform::FormatFloat("0.00", rate)));
        // Checked before the call because MoneyBtnClick acts on the button's state, and setChecked
        // does not run it.
        ui->MoneyBtn->setChecked(true);
        MoneyBtnClick();
    }
    ui->RunPauseBtn->setChecked(true);
    RunPauseBtnClick();
}

// Takes the count from the stopwatch at the moment of asking, not from the last tick. The amount
// stays empty when time is shown, when the rate is zero or when it cannot be read; the timer
// itself is still reported.
std::optional<RunningTimer> TTimerUp::Running() const
{
    if (!ui->RunPauseBtn->isChecked())
        return std::nullopt;
    const std::int64_t seconds = watch_.elapsedMs(platform::Now()) / 1000;
    RunningTimer timer {RunningTimer::Kind::CountUp, seconds, std::nullopt};
    if (ui->MoneyBtn->isChecked()) {
        try {
            if (const double rate = platform::StrToFloat(ui->MoneyBox->currentText().toStdString()); rate != 0)
                timer.amount = BillAmount(rate, seconds);
        } catch (const platform::EConvertError&) {
            // The display shows the time then too.
        }
    }
    return timer;
}

void TTimerUp::SpeedButton3Click()
{
    close();
}

void TTimerUp::FormCloseQuery(bool& canClose)
{
    canClose = LogRun(false);
}

// Takes a snapshot for the log and for Copy, leaving the stopwatch as it is. A rate that cannot be
// read throws from here, which LogRun turns into a report.
CountUpRun TTimerUp::Run() const
{
    const double rate = platform::StrToFloat(RateText(ui->MoneyBox->currentText().toStdString()));
    return CountedRun(watch_, platform::Now(), rate, Clock.Settings.Billing, ui->Edit1->text().toStdString());
}

// Returns whether the window may close. With clockClosing a platform exception is reported but
// never holds the window back; otherwise it returns false and leaves finished_ unset, so the next
// close tries to log again.
bool TTimerUp::LogRun(bool clockClosing)
{
    // Keeps a run from being logged twice: FinishAllAtClockClose calls LogRun itself, and the
    // close() that follows comes back here through FormCloseQuery.
    if (finished_)
        return true;
    try {
        const CountUpRun run = Run();
        // A run under one second leaves no log entry but still counts as finished.
        if (run.Seconds >= 1)
            AppendCountUpLog(Clock.ProgramFolder + CountUpLogName, run);
        // The window goes: a listener hears what became of the count.
        if (!clockClosing)
            platform::AnnounceAsWindowGoes(*this, FinishedText(run));
    } catch (const platform::Exception& e) {
        if (!clockClosing) {
            // Open, the window still holds the count.
            ReportNotLogged(tr("Count-up not logged, its window stays open: %1")
                                .arg(QString::fromStdString(e.what()))
                                .toStdString());
            return false;
        }
        // The window is about to go, so the report carries the time and description that would
        // otherwise be lost. Both are read afresh, since run does not exist in this handler and
        // making it may be what failed.
        const std::string counted = ElapsedText(watch_.elapsedMs(platform::Now()) / 1000);
        const std::string description = ui->Edit1->text().toStdString();
        const QString what = QString::fromStdString(e.what());
        const QString time = QString::fromStdString(counted);
        ReportNotLogged((description.empty() ? tr("Count-up not logged: %1\nIt counted %2.").arg(what, time)
                                             : tr("Count-up not logged: %1\nIt counted %2 for \"%3\".")
                                                   .arg(what, time, QString::fromStdString(description)))
                            .toStdString());
    }
    finished_ = true;
    return true;
}

// Uses the same one-second limit as LogRun, so it says "logged" only for a run that was. The time
// given is the time counted, while the amount comes from the billed seconds, which the billing
// setting can make different.
QString TTimerUp::FinishedText(const CountUpRun& run)
{
    if (run.Seconds < 1)
        return tr("Timer finished: under a second, nothing logged");
    return tr("Timer finished: %1, %2, logged in %3")
        .arg(QString::fromStdString(ElapsedText(run.Seconds)),
            QString::fromStdString(AmountText(BillAmount(run.Rate, run.BilledSeconds))), CountUpLogName);
}

void TTimerUp::ReportNotLogged(const std::string& message)
{
    // On the notification list too: it outlives a clock that is closing.
    platform::NoticeContent content = ClockNotice(tr("Count-up not logged"), QString::fromStdString(message));
    content.category = "x-horavox.timer";
    PostClockNotice(content);
    platform::ReportError(message);
}

// Logs each run with clockClosing set before closing its window; close() alone would log with
// false, and a failure would then keep the window open. The windows are walked in a list Qt has
// copied, so closing one does not disturb the loop.
void TTimerUp::FinishAllAtClockClose()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* countUp = qobject_cast<TTimerUp*>(window)) {
            countUp->LogRun(true);
            countUp->close();
        }
    }
}

void TTimerUp::CopyClick()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(CountUpSummary(Run())));
}

void TTimerUp::OpenLogClick()
{
    const std::string path = Clock.ProgramFolder + CountUpLogName;
    // Checked first, so that a log not yet made is not reported below as lacking a program to open
    // it.
    if (!platform::FileExists(path)) {
        platform::ShowError(tr("Nothing is logged yet: %1 is made when the first count-up is finished.")
                                .arg(QString::fromStdString(path))
                                .toStdString());
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))))
        platform::ShowError(
            tr("Cannot open %1: no program to show it was found. Open it in a spreadsheet or a text editor.")
                .arg(QString::fromStdString(path))
                .toStdString());
}

// The question shows the time counted when it was opened. A running stopwatch is not paused for
// it, so a Yes also discards what was counted while the question stood.
void TTimerUp::ResetClick()
{
    const std::string counted = ElapsedText(watch_.elapsedMs(platform::Now()) / 1000);
    const QString question
        = tr("Reset the count to 00:00:00? The %1 counted so far are not logged.").arg(QString::fromStdString(counted));
    if (platform::MessageBox(this, question, tr("Reset"), platform::MB_YESNO | platform::MB_ICONQUESTION)
        != platform::IDYES)
        return;
    Timer1.stop();
    watch_.reset();
    // Cleared along with the stopwatch, or the money button would bring the old count back to the
    // display.
    figuredMs_ = 0;
    // setChecked does not run RunPauseBtnClick, which is why the tick is stopped and the tool tip
    // set by hand here.
    ui->RunPauseBtn->setChecked(false);
    ui->RunPauseBtn->setToolTip(tr("Start Timer"));
    // Reset keeps the display's mode: a zero amount if money is shown, else a zero time.
    ShowElapsed(ui->MoneyBtn->isChecked() ? AmountText(0) : ElapsedText(0));
}

void TTimerUp::SpeedButton4Click()
{
    platform::services().help->showContext(42);
}

void TTimerUp::ShowElapsed(const std::string& text)
{
    ShowOnDisplay(*ui->Elapsed, text);
}

// The combo box itself holds the list in memory, in the order shown; text typed but not added is
// not part of it.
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
    // Saved first because clear() empties an editable box's text as well; it is put back when
    // there is no entry to take its place.
    const QString text = ui->MoneyBox->currentText();
    ui->MoneyBox->clear();
    for (const std::string& rate : rates)
        ui->MoneyBox->addItem(QString::fromStdString(rate));
    if (rates.empty())
        ui->MoneyBox->setEditText(text);
    else
        ui->MoneyBox->setCurrentIndex(0);
}
