// SPDX-License-Identifier: GPL-3.0-or-later
// The count-down window (TTimerDown): sounds when its time has run out.
#include "timers/ui/Timedown.h"

#include "clock/Notices.h"
#include "platform/Dispatch.h"
#include "platform/Errors.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/forms/Accessibility.h"
#include "platform/forms/Front.h"
#include "platform/forms/KeyPress.h"
#include "platform/forms/OpenFileDialog.h"
#include "timers/ui/TimerWindows.h"

#include "ui_Timedown.h"

#include <QCloseEvent>
#include <QFileInfo>

using platform::Handler;

namespace {

// Runs setupUi inside the constructor's initialiser list, because hour_, min_ and sec_ are built
// from the edit boxes it creates. The header declares ui ahead of those three members, so it is
// initialised first; moving it below them would have them read a pointer not yet set.
std::unique_ptr<Ui::TimerDown> LaidOut(QWidget* window)
{
    auto ui = std::make_unique<Ui::TimerDown>();
    ui->setupUi(window);
    return ui;
}

} // namespace

TTimerDown::TTimerDown(QWidget* parent)
    : QWidget(parent)
    , ui(LaidOut(this))
    , hour_(*ui->EditHour)
    , min_(*ui->EditMin)
    , sec_(*ui->EditSec)
{
    SetUpTimerWindow(*this, {186, 85});
    ui->EditPanel->setBevelOuter(platform::BevelPanel::Bevel::Lowered);
    // The separators are 4 pixels wide: without the edit's own margins the
    // colon shows.
    for (platform::EditBox* separator : {ui->Edit3, ui->Edit5})
        separator->setTextMargins(-2, 0, -2, 0);
    SetUpDisplay(*ui->TimeLeft);
    platform::NameForAccessibility(*this);

    connect(ui->StartPauseBtn, &platform::SpeedButton::clicked, this, Handler(this, &TTimerDown::StartPauseBtnClick));
    connect(ui->SpeedButton1, &platform::SpeedButton::clicked, this, Handler(this, &TTimerDown::SpeedButton1Click));
    connect(ui->SpeedButton3, &platform::SpeedButton::clicked, this, Handler(this, &TTimerDown::SpeedButton3Click));
    connect(ui->SpeedButton4, &platform::SpeedButton::clicked, this, Handler(this, &TTimerDown::SpeedButton4Click));
    connect(ui->SpinTime, &platform::SpinButton::upClicked, this, Handler(this, &TTimerDown::SpinTimeUpClick));
    connect(ui->SpinTime, &platform::SpinButton::downClicked, this, Handler(this, &TTimerDown::SpinTimeDownClick));
    // Gives one edit box its four handlers. The connections are made after setupUi, so text the
    // layout puts in the boxes runs no change handler.
    const auto wire = [this](platform::EditBox* edit, void (TTimerDown::*change)(), void (TTimerDown::*enter)(),
                          void (TTimerDown::*exit)(), void (TTimerDown::*keyDown)(int&)) {
        connect(edit, &platform::EditBox::textChanged, this, Handler(this, change));
        connect(edit, &platform::EditBox::entered, this, Handler(this, enter));
        connect(edit, &platform::EditBox::exited, this, Handler(this, exit));
        connect(edit, &platform::EditBox::keyDown, this, Handler(this, keyDown));
    };
    wire(ui->EditHour, &TTimerDown::EditHourChange, &TTimerDown::EditHourEnter, &TTimerDown::EditHourExit,
        &TTimerDown::EditHourKeyDown);
    wire(ui->EditMin, &TTimerDown::EditMinChange, &TTimerDown::EditMinEnter, &TTimerDown::EditMinExit,
        &TTimerDown::EditMinKeyDown);
    wire(ui->EditSec, &TTimerDown::EditSecChange, &TTimerDown::EditSecEnter, &TTimerDown::EditSecExit,
        &TTimerDown::EditSecKeyDown);
    SetUpTick(Timer1);
    // ConnectTick keeps a reference to Timer1, which holds because Timer1 is a member and the
    // window is the connection's context.
    ConnectTick(Timer1, *this, [this] { Timer1Timer(); });
}

// Defined here, where the held types are complete: the header only forward-declares what ui and
// notice_ point to.
TTimerDown::~TTimerDown() = default;

// A count-down never refuses to close: the event is accepted whatever FormCloseQuery does.
// Dropping notice_ here ties the finished notice to the window's closing rather than to its later
// deletion.
void TTimerDown::closeEvent(QCloseEvent* event)
{
    platform::RunHandler([this] { FormCloseQuery(); });
    notice_.reset();
    event->accept();
}

void TTimerDown::FormCloseQuery()
{
    platform::MessageBeep(0);
}

// The button has already changed when this runs, so its checked state is the state to bring about.
// One reading of the clock serves both the stopwatch and the tick, so the first tick is measured
// from the instant counting began.
void TTimerDown::StartPauseBtnClick()
{
    const platform::TDateTime now = platform::Now();
    if (ui->StartPauseBtn->isChecked()) {
        watch_.run(now);
        ui->StartPauseBtn->setToolTip(tr("Pause timer"));
        Timer1.start(watch_.msToNextSecond(now));
    } else {
        watch_.pause(now);
        ui->StartPauseBtn->setToolTip(tr("Start timer"));
        Timer1.stop();
    }
}

// Splits seconds into two-digit fields: 3725 gives 3725 / 3600 = "01", 3725 / 60 % 60 = 62 % 60 =
// "02" and 3725 % 60 = "05". The fields must be set before the start, since each tick reads the
// time to count from them.
void TTimerDown::StartCounting(std::int64_t seconds)
{
    const auto two = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    hour_.setText(two(seconds / 3600));
    min_.setText(two(seconds / 60 % 60));
    sec_.setText(two(seconds % 60));
    // setChecked sends no clicked signal, so the handler is called by hand, after the state it
    // reads is in place.
    ui->StartPauseBtn->setChecked(true);
    StartPauseBtnClick();
}

// Works the time out afresh from the fields and the stopwatch instead of reading the display,
// which may be blank in a blink. InstallRunningTimersReport leaves out a window that returns
// nothing.
std::optional<RunningTimer> TTimerDown::Running() const
{
    if (!ui->StartPauseBtn->isChecked())
        return std::nullopt;
    try {
        const std::int64_t set = CountDownSetSeconds(hour_.text(), min_.text(), sec_.text());
        const std::int64_t left = CountDownLeft(set, watch_.elapsedMs(platform::Now()));
        // The time can be up while the button is still down, until the next tick raises it; such a
        // count-down is not reported as running.
        if (left > 0)
            return RunningTimer {RunningTimer::Kind::CountDown, left, std::nullopt};
    } catch (const platform::EConvertError&) {
        // Fields being typed into: not a time yet.
    }
    return std::nullopt;
}

// Each timeout is a single shot, so the tick re-arms itself before anything else. Reading the
// fields can throw EConvertError while they are being typed into, and a tick armed only afterwards
// would then be the last.
void TTimerDown::Timer1Timer()
{
    const platform::TDateTime now = platform::Now();
    // Ticking goes on in the end phase, until the window closes.
    Timer1.start(watch_.msToNextSecond(now));
    // The set time is read again at each tick, so a change to the fields while the count-down runs
    // takes effect at the next one.
    const std::int64_t set = CountDownSetSeconds(hour_.text(), min_.text(), sec_.text());
    const std::int64_t left = CountDownLeft(set, watch_.elapsedMs(now));
    if (left > 0) {
        ShowTimeLeft(ElapsedText(left));
        return;
    }
    // The panel's enabled state marks the first tick after the time is up. Disabling it below
    // makes this block run once and also fixes the set time for the ticks that follow.
    if (ui->EditPanel->isEnabled()) {
        // Up without a click: the timer stays on.
        ui->StartPauseBtn->setChecked(false);
        ui->StartPauseBtn->setEnabled(false);
        ui->EditPanel->setEnabled(false);
        // A screen reader says the window and the display's "00:00:00".
        activateWindow();
        ui->TimeLeft->setFocus();
        platform::AnnounceToScreenReader(*this, tr("Count-down finished"));
        ShowFinishedNotice(set);
    }
    // blink_ starts false, so the first tick of the end phase shows "00:00:00", the second a
    // blank, and so on in turn.
    blink_ = !blink_;
    ShowTimeLeft(blink_ ? "00:00:00" : "");
    // The display blinks at each tick, but the window comes forward and sounds only on the ticks
    // that cycle_ picks.
    if (cycle_.tick()) {
        platform::BringForward(*this);
        PlayRunOutSound();
    }
}

void TTimerDown::PlayRunOutSound() const
{
    constexpr unsigned Flags = platform::SND_ASYNC | platform::SND_NOSTOP | platform::SND_ALARM;
    if (!soundPath_.empty()) {
        platform::sndPlaySound(soundPath_, Flags);
        return;
    }
    // The program's own, as loud as the spoken words: the desktop's default
    // sound is far quieter than they are.
    static const std::optional<QByteArray> runOut = platform::FindResource("SOUND", "RUNOUT");
    if (!runOut) {
        platform::sndPlaySound("", Flags);
        return;
    }
    // The sound plays on after this call returns, so its bytes must outlive it; the static runOut
    // keeps them, and spares a lookup at each sounding.
    platform::sndPlaySound(
        {reinterpret_cast<const std::uint8_t*>(runOut->constData()), static_cast<std::size_t>(runOut->size())},
        Flags | platform::SND_MEMORY);
}

void TTimerDown::ShowFinishedNotice(std::int64_t set)
{
    platform::NoticeContent content = ClockNotice(tr("Count down finished"),
        tr("The count-down of %1 has run out.").arg(QString::fromStdString(ElapsedText(set))));
    content.actions = {{"close", tr("Close")}};
    content.critical = true;
    content.category = "x-horavox.timer";
    notice_ = ShowClockNotice(content);
    // There may be no notice to connect to; the window then still shows and sounds the end by
    // itself.
    if (notice_)
        connect(notice_.get(), &platform::DesktopNotice::answered, this, [this](const QString& action) {
            if (action == "close")
                close();
        });
}

void TTimerDown::SpeedButton1Click()
{
    platform::OpenFileDialog dialog(this, tr("Wave files|*.wav"));
    dialog.widenToDecodedSounds("*.wav");
    dialog.setChangesFolder(false);
    // An empty path means that no file was chosen, and the sound chosen before stays.
    const QString path = dialog.execute();
    if (path.isEmpty())
        return;
    // The bare name is shown as the layout has it; the full path is played,
    // since the current folder is not the file's.
    ui->AlarmWav->setText(QFileInfo(path).fileName());
    // PlayRunOutSound reads this at each sounding, so a file chosen while the alarm is already
    // going is used from the next one.
    soundPath_ = path.toStdString();
}

void TTimerDown::SpeedButton3Click()
{
    close();
}

void TTimerDown::SpeedButton4Click()
{
    platform::services().help->showContext(45);
}

void TTimerDown::SpinTimeUpClick()
{
    Spin(+1);
}

void TTimerDown::SpinTimeDownClick()
{
    Spin(-1);
}

void TTimerDown::Spin(int step)
{
    // Until a field has had the focus there is nothing to step, and the spin button does nothing.
    if (target_)
        StepCountDownField(*target_, step);
}

// The hours pass 24 as their limit and no neighbour, having no larger unit beside them. Minutes
// and seconds pass 60 and the next larger field, hour_ and min_.
void TTimerDown::EditHourChange()
{
    CountDownFieldChange(hour_, 24, nullptr);
}

void TTimerDown::EditMinChange()
{
    CountDownFieldChange(min_, 60, &hour_);
}

void TTimerDown::EditSecChange()
{
    CountDownFieldChange(sec_, 60, &min_);
}

void TTimerDown::EditHourEnter()
{
    FieldEnter(hour_);
}

void TTimerDown::EditMinEnter()
{
    FieldEnter(min_);
}

void TTimerDown::EditSecEnter()
{
    FieldEnter(sec_);
}

// Selecting the whole text lets the next digit typed replace it. target_ is not cleared when the
// field is left, so the spin button still has a field to step after the focus has moved on.
void TTimerDown::FieldEnter(platform::EditField& field)
{
    field.edit().selectAll();
    target_ = &field;
    ui->SpinTime->setFocusControl(&field.edit());
}

void TTimerDown::EditHourExit()
{
    // Hours keep their range on leaving too.
    CountDownFieldChange(hour_, 24, nullptr);
    PadCountDownField(hour_);
}

// Minutes and seconds are only padded on leaving; their range rule runs at each change.
void TTimerDown::EditMinExit()
{
    PadCountDownField(min_);
}

void TTimerDown::EditSecExit()
{
    PadCountDownField(sec_);
}

void TTimerDown::EditHourKeyDown(int& key)
{
    FieldKeyDown(hour_, key);
}

void TTimerDown::EditMinKeyDown(int& key)
{
    FieldKeyDown(min_, key);
}

void TTimerDown::EditSecKeyDown(int& key)
{
    FieldKeyDown(sec_, key);
}

// Takes the up and down arrows only; other keys go back unchanged for the edit box.
void TTimerDown::FieldKeyDown(platform::EditField& field, int& key)
{
    if (key != platform::VK_UP && key != platform::VK_DOWN)
        return;
    StepCountDownField(field, key == platform::VK_UP ? +1 : -1);
    // Stepping rewrites the text, so the selection is made again for digits typed next.
    field.edit().selectAll();
    // The zero goes back through the reference, so the caller no longer sees an arrow key.
    key = 0;
}

void TTimerDown::ShowTimeLeft(const std::string& text)
{
    ShowOnDisplay(*ui->TimeLeft, text);
}
