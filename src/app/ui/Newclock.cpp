// SPDX-License-Identifier: GPL-3.0-or-later
// The main window (TMain): the speedbar, the clock face and the once-a-second tick's timer.
#include "app/ui/Newclock.h"

#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/ui/Alarmst.h"
#include "alarms/ui/Mymsgbox.h"
#include "app/ui/Tray.h"
#include "clock/ClockReading.h"
#include "clock/ClockState.h"
#include "core/Ask.h"
#include "info/ui/About.h"
#include "options/CustomColors.h"
#include "options/ui/Options.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/forms/Accessibility.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Hints.h"
#include "platform/forms/OpenWindows.h"
#include "platform/forms/SpeedButton.h"
#include "remote/BusService.h"
#include "remote/ClockRequest.h"
#include "timers/RateList.h"
#include "timers/ui/Timedown.h"
#include "timers/ui/TimerWindows.h"
#include "timers/ui/Timeup.h"
#include "titlebar/TitleBar.h"
#include "voice/VoiceState.h"

#include "ui_Newclock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
#include <functional>

using platform::BevelPanel;
using platform::Handler;

namespace {

// The speedbar's height; the face fills the rest of the window.
constexpr int SpeedBarHeight = 28;
// The smallest window: a size of 0 in the settings would leave it unmapped,
// invisible at every start.
constexpr int LeastWidth = 32;
constexpr int LeastHeight = 16;

} // namespace

int MeasureTextWidth(const QWidget& window, const QString& text, const QFont& font)
{
    return static_cast<std::int16_t>(QFontMetrics(font, &window).horizontalAdvance(text));
}

TMain::TMain(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Main>())
    , tray_(std::make_unique<ClockTray>(*this))
{
    ui->setupUi(this);
    setObjectName("Main");
    move(241, 144);
    setMinimumSize(LeastWidth, LeastHeight);

    // The face's look at design time, until the settings are applied.
    ui->Panel2->setCaption("Panel2");
    ui->Panel2->setColor(platform::ColorFromValue(0xC0C0C0));
    ui->Panel2->setFontColor(platform::ColorFromValue(0x000080));
    ui->Panel2->setBevelWidth(3);

    platform::SetAccessibleRole(*ui->Panel1, QAccessible::ToolBar);
    ui->Panel1->setAccessibleName(tr("Speed bar"));
    // The face is the first Tab stop and has the focus as the window opens:
    // a listener hears the time then, and reaches it again by Tab.
    ui->Panel2->setFocusPolicy(Qt::TabFocus);
    platform::AddSpeedButtonsToTabOrder(*this);
    // The buttons follow the face round the circle of stops; the window's
    // own first stop would be the first button, which is built first.
    ui->Panel2->setFocus();
    // The face changes every second: a screen reader hears the new minute
    // (ShowTime), not every second while the face has the focus.
    ui->Panel2->setAnnounce(BevelPanel::Announce::WhenAsked);

    connect(ui->SpeedButton1, &QToolButton::clicked, this, Handler(this, &TMain::SpeedButton1Click));
    connect(ui->SpeedButton2, &QToolButton::clicked, this, Handler(this, &TMain::SpeedButton2Click));
    connect(ui->SpeedButton4, &QToolButton::clicked, this, Handler(this, &TMain::SpeedButton4Click));
    connect(ui->SpeedButton5, &QToolButton::clicked, this, Handler(this, &TMain::SpeedButton5Click));
    connect(ui->SpeedButton6, &QToolButton::clicked, this, Handler(this, &TMain::SpeedButton6Click));
    connect(ui->SpeedButton7, &QToolButton::clicked, this, Handler(this, &TMain::SpeedButton7Click));
    connect(ui->Panel2, &BevelPanel::clicked, this, Handler(this, &TMain::Panel2Click));

    // A single shot re-armed by each tick for just after the next second or
    // minute that can change anything: a late tick is followed by one tick,
    // never by a queue of them.
    Timer1.setSingleShot(true);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, Handler(this, &TMain::Timer1Timer));

    platform::RunHandler([this] { FormCreate(); });
    PlaceWindow(*this);
    ScheduleTick();
}

TMain::~TMain() = default;

BevelPanel* TMain::face() const
{
    return ui->Panel2;
}

QWidget* TMain::speedBar() const
{
    return ui->Panel1;
}

void TMain::SetTop(int value)
{
    move(x(), value);
}

void TMain::SetLeft(int value)
{
    move(value, y());
}

void TMain::SetWidth(int value)
{
    resize(value, height());
}

void TMain::SetHeight(int value)
{
    resize(width(), value);
}

void TMain::HideSpeedBar()
{
    SetSpeedBarVisible(false);
    ui->Panel2->setToolTip(tr("Show Speedbar"));
}

void TMain::SetSpeedBarVisible(bool visible)
{
    ui->Panel1->setVisible(visible);
    AlignPanels();
}

// The speedbar along the top, the face filling the rest.
void TMain::AlignPanels()
{
    const int top = ui->Panel1->isVisibleTo(this) ? SpeedBarHeight : 0;
    ui->Panel1->setGeometry(0, 0, width(), SpeedBarHeight);
    ui->Panel2->setGeometry(0, top, width(), std::max(0, height() - top));
}

void TMain::FormCreate()
{
    ApplyTimeFormat();
    Alarms.RecomputeAlarms = true;
    Clock.ProgramFolder = platform::ProgramFileFolder();
    // Left by a clock killed while it wrote one of its files.
    for (const std::string& file : {AlarmFilePath(), Clock.ProgramFolder + CustomColorsFileName,
             Clock.ProgramFolder + RateFileName, platform::ProfilePath(SettingsFileName)})
        platform::RemoveStaleTemporaries(file);
    LoadAlarms();
    InstallAlarmWindowsFor(*this);
    InstallRunningTimersReport();
}

void TMain::ShowClock()
{
    platform::BringUp(*this);
}

void TMain::ShowAlarms()
{
    SpeedButton2Click();
}

void TMain::ShowOptions()
{
    SpeedButton1Click();
}

void TMain::OpenCountDown(std::int64_t seconds)
{
    auto* timer = new TTimerDown;
    timer->show();
    timer->StartCounting(seconds);
}

void TMain::OpenCountUp(double rate)
{
    auto* timer = new TTimerUp;
    timer->show();
    timer->StartCounting(rate);
}

int TMain::OpenTimerWindows() const
{
    int open = 0;
    for (const QWidget* window : QApplication::topLevelWidgets())
        open += window->isVisible()
            && (qobject_cast<const TTimerDown*>(window) || qobject_cast<const TTimerUp*>(window));
    return open;
}

void TMain::CloseClock()
{
    // A request to quit is the user's close: an editor holding changes asks
    // about them first, and a Cancel there keeps the clock running.
    if (QWidget* editor = platform::OpenWindow(TAlarmSet::staticMetaObject); editor && !editor->close())
        return;
    close();
}

void TMain::FormShow()
{
    ApplyStayOnTop();
}

void TMain::ApplyStayOnTop()
{
    const bool onTop = Clock.Settings.StayOnTop;
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow* window = windowHandle(); window && isVisible()) {
        // Changed on the shown window, without hiding and showing it again.
        overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void TMain::FormActivate()
{
    // A box about a bad setting runs the event loop: the tick or a new
    // activation there must not load the settings again and show it twice.
    if (activating_)
        return;
    const QScopedValueRollback<bool> activating(activating_, true);
    if (!Clock.FirstActivationDone) {
        platform::FormatSettings& conventions = platform::FormatConventions();
        conventions.TimeSeparator = ':';
        conventions.TimeAMString = "AM";
        conventions.TimePMString = "PM";
        Clock.LastMinute = 100;
        LoadSettings(*this);
        ApplyStayOnTop();
        tray_->Apply();
        // A key held elsewhere is told in the options dialog, not at every start.
        if (Voice.GrabSpeakKey)
            Voice.GrabSpeakKey(Clock.Settings.SpeakKey);
    }
    ApplyFaceSettings();
    platform::SetShowHints(Clock.Settings.ShowHints);
    const bool first = !Clock.FirstActivationDone;
    Clock.FirstActivationDone = true;
    // What was asked from outside meanwhile finds the user's settings.
    if (first)
        ServeHeldRequests();
}

void TMain::FormResize()
{
    RescaleFace(Rounding::HalfEven);
}

void TMain::RescaleFace(Rounding rounding)
{
    Clock.Settings.ScaleHeight = 66;
    ScaleFaceBorders(rounding);
    ComputeFaceArea();
    FitFaceFont();
}

void TMain::FormCloseQuery()
{
    if (closed_)
        return;
    closed_ = true;
    platform::MessageBeep(0);
    // Their windows go with the clock: the runs reach the log first.
    TTimerUp::FinishAllAtClockClose();
    SaveFiles();
    // No window keeps a stale time in its title after the clock has gone.
    RestoreTitleBar();
}

void TMain::SaveFiles()
{
    // Settings that were never loaded are all zero: writing them would wipe
    // the user's file.
    if (Clock.FirstActivationDone)
        SaveSettings(*this);
    SaveAlarms();
}

namespace {

// Nobody is there to answer a dialog at a signal or a logout.
void OnStandardError(const std::function<void()>& work)
{
    platform::ErrorBox* const shown = platform::services().errors;
    platform::services().errors = &platform::StandardErrorBox();
    work();
    platform::services().errors = shown;
}

} // namespace

void TMain::CloseQuietly()
{
    // A close already under way (its error box was just ended) finishes on its
    // own, but the message loop must end all the same.
    if (closed_) {
        QCoreApplication::quit();
        return;
    }
    OnStandardError([this] { close(); });
}

void TMain::CommitDataQuietly()
{
    OnStandardError([this] { platform::RunHandler([this] { SaveFiles(); }); });
}

void TMain::SpeedButton1Click()
{
    // One dialog at a time: a request from outside can come while it is open.
    if (platform::BringUpOpen(TOption::staticMetaObject))
        return;
    // It deletes itself when it closes. OK writes the settings at once, so a
    // crash cannot take them back.
    if ((new TOption(this))->exec() == QDialog::Accepted && Clock.FirstActivationDone)
        SaveSettings(*this);
    ApplyFaceSettings();
    ApplyStayOnTop();
    tray_->Apply();
    platform::SetShowHints(Clock.Settings.ShowHints);
    if (!Clock.Settings.TitleBarClock && !Clock.Settings.TitleBarRes)
        RestoreTitleBar();
    // The seconds or the title bar may tick each second from now on.
    TickAtNextSecond();
}

void TMain::SpeedButton2Click()
{
    // A second editor would share the first one's current alarm.
    if (platform::BringUpOpen(TAlarmSet::staticMetaObject))
        return;
    ShowAlarmEditor(this);
}

QMenu* TMain::popupMenu()
{
    if (!PopupMenu1) {
        PopupMenu1 = new QMenu(this);
        PopupMenu1->setObjectName("PopupMenu1");
        UpMenuItem = PopupMenu1->addAction(tr("Count up "));
        UpMenuItem->setObjectName("UpMenuItem");
        CountDown1 = PopupMenu1->addAction(tr("Count Down"));
        CountDown1->setObjectName("CountDown1");
        connect(UpMenuItem, &QAction::triggered, this, Handler(this, &TMain::UpMenuItemClick));
        connect(CountDown1, &QAction::triggered, this, Handler(this, &TMain::CountDown1Click));
    }
    return PopupMenu1;
}

// The speedbar's commands from the keyboard and the face.
QMenu* TMain::contextMenu()
{
    if (!ContextMenu) {
        ContextMenu = new QMenu(this);
        ContextMenu->setObjectName("ContextMenu");
        const auto command = [this](const QString& caption, void (TMain::*handler)()) {
            connect(ContextMenu->addAction(caption), &QAction::triggered, this, Handler(this, handler));
        };
        command(tr("&Preferences"), &TMain::SpeedButton1Click);
        command(tr("&Alarms"), &TMain::SpeedButton2Click);
        command(tr("Count &up"), &TMain::UpMenuItemClick);
        command(tr("Count &Down"), &TMain::CountDown1Click);
        command(tr("A&bout Horavox"), &TMain::SpeedButton5Click);
        command(tr("&Help"), &TMain::SpeedButton6Click);
        command(tr("E&xit"), &TMain::SpeedButton7Click);
    }
    return ContextMenu;
}

void TMain::SpeedButton4Click()
{
    popupMenu()->popup(QPoint(x() + 58, y() + 49));
}

void TMain::SpeedButton5Click()
{
    if (platform::BringUpOpen(TAboutBox::staticMetaObject))
        return;
    // It deletes itself when it closes.
    (new TAboutBox(this))->exec();
}

void TMain::SpeedButton6Click()
{
    platform::services().help->showIndex();
}

void TMain::SpeedButton7Click()
{
    close();
}

void TMain::UpMenuItemClick()
{
    // A new window each time; it deletes itself when it closes.
    (new TTimerUp)->show();
}

void TMain::CountDown1Click()
{
    (new TTimerDown)->show();
}

void TMain::Panel2Click()
{
    if (ui->Panel1->isVisibleTo(this)) {
        SetSpeedBarVisible(false);
        ui->Panel2->setToolTip(tr("Show Speedbar"));
    } else {
        SetSpeedBarVisible(true);
        ui->Panel2->setToolTip(tr("Hide Speedbar"));
    }
    RescaleFace(Rounding::HalfEven);
    Clock.Settings.SpeedBar = ui->Panel1->isVisibleTo(this);
}

void TMain::Timer1Timer()
{
    sinceReading_.start();
    ClockTick(*this);
    AnnounceBusChanges();
    ScheduleTick();
}

void TMain::CompleteFirstActivation()
{
    if (isVisible())
        FormActivate();
}

void TMain::ShowTime(const std::string& text)
{
    ui->Panel2->setCaption(QString::fromStdString(text));
    tray_->ShowTime(text);
    const int minute = platform::DecodeTime(Clock.LastReading).minute;
    if (minute != announcedMinute_) {
        announcedMinute_ = minute;
        ui->Panel2->announce();
    }
}

void TMain::ShowContextMenu(const QPoint& place, bool byKeyboard)
{
    // The Menu key comes both as a key and as a context-menu request.
    QMenu& menu = *contextMenu();
    if (menu.isVisible())
        return;
    menu.popup(place);
    // From the keyboard the first command is chosen, so a screen reader says it.
    if (byKeyboard)
        menu.setActiveAction(menu.actions().first());
}

void TMain::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKeyboard = event->reason() != QContextMenuEvent::Mouse;
    ShowContextMenu(byKeyboard ? KeyboardMenuPlace() : event->globalPos(), byKeyboard);
    event->accept();
}

void TMain::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        ShowContextMenu(KeyboardMenuPlace(), true);
        return;
    }
    if (event->keyCombination() == SpeakTimeKey) {
        platform::RunHandler([] { SayNow(SayWhat::Time); });
        return;
    }
    QWidget::keyPressEvent(event);
}

// Below the focused button, else in the middle of the face.
QPoint TMain::KeyboardMenuPlace() const
{
    if (const QWidget* focused = focusWidget(); focused && focused->isVisible())
        return focused->mapToGlobal(QPoint(0, focused->height()));
    return ui->Panel2->mapToGlobal(ui->Panel2->rect().center());
}

void TMain::RefitFace()
{
    ComputeFaceArea();
    ShrinkFaceFont();
}

qint64 TMain::SinceReading() const
{
    return sinceReading_.isValid() ? sinceReading_.elapsed() : 0;
}

void TMain::ScheduleTick()
{
    // From the reading of this tick, so a plain second reads the clock once.
    Timer1.start(MsToNextTick(SinceReading()));
}

void TMain::TickAtNextSecond()
{
    const int wait = MsToNextSecond(SinceReading());
    if (!Timer1.isActive() || Timer1.remainingTime() > wait)
        Timer1.start(wait);
}

void TMain::ComputeFaceArea()
{
    const BevelPanel& face = *ui->Panel2;
    ::ComputeFaceArea({face.width(), face.height(), face.bevelOuter() != BevelPanel::Bevel::None,
        face.bevelInner() != BevelPanel::Bevel::None, face.bevelWidth(), face.borderWidth()});
}

void TMain::ScaleFaceBorders(Rounding rounding)
{
    const int faceHeight = ui->Panel2->height();
    ui->Panel2->setBevelWidth(
        ScaleFaceWidth(Clock.Settings.BevelWidth, faceHeight, Clock.Settings.ScaleHeight, rounding));
    ui->Panel2->setBorderWidth(
        ScaleFaceWidth(Clock.Settings.BorderWidth, faceHeight, Clock.Settings.ScaleHeight, rounding));
}

void TMain::FitFaceFont()
{
    ui->Panel2->setFontHeight(Clock.FaceInnerHeight);
    ShrinkFaceFont();
}

void TMain::ShrinkFaceFont()
{
    BevelPanel& face = *ui->Panel2;
    const QString caption = face.caption();
    face.setFontHeight(FitFontHeight(face.fontHeight(), Clock.FaceInnerWidth,
        [&](int height) { return MeasureTextWidth(*this, caption, face.fontForHeight(height)); }));
}

void TMain::ApplyFaceSettings()
{
    BevelPanel& face = *ui->Panel2;
    QFont font = face.font();
    if (!Clock.Settings.FontName.empty())
        font.setFamily(QString::fromStdString(Clock.Settings.FontName));
    if (const auto style = FontStyleFromText(Clock.Settings.FontStyle.str())) {
        font.setBold(style->bold);
        font.setItalic(style->italic);
    }
    face.setFont(font);
    face.setColor(platform::ColorFromValue(Clock.Settings.DisplayColor));
    face.setFontColor(platform::ColorFromValue(Clock.Settings.FontColor));
    const auto bevel = [](std::int16_t value, BevelPanel::Bevel current) {
        return value >= 0 && value <= 2 ? static_cast<BevelPanel::Bevel>(value) : current;
    };
    face.setBevelInner(bevel(Clock.Settings.BevelInner, face.bevelInner()));
    face.setBevelOuter(bevel(Clock.Settings.BevelOuter, face.bevelOuter()));
    face.setCaption(QString::fromStdString(CurrentTimeText()));
    RescaleFace(Rounding::Truncate);
}

bool TMain::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        platform::RunHandler([this] { FormActivate(); });
    return QWidget::event(event);
}

void TMain::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        platform::RunHandler([this] { FormShow(); });
    QWidget::showEvent(event);
}

void TMain::resizeEvent(QResizeEvent* event)
{
    AlignPanels();
    platform::RunHandler([this] { FormResize(); });
    QWidget::resizeEvent(event);
}

void TMain::closeEvent(QCloseEvent* event)
{
    // The close button with the tray icon on: the clock runs on there. Exit,
    // a quit request and a shutdown still close it.
    if (event->spontaneous() && tray_->HidesOnClose()) {
        event->ignore();
        tray_->HideMain();
        return;
    }
    platform::RunHandler([this] { FormCloseQuery(); });
    event->accept();
    // The main window's close ends the program, whatever other windows are open.
    QCoreApplication::quit();
}
