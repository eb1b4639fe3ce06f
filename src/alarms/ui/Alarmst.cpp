// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm editor window (TAlarmSet): the list of alarms and the controls of the one shown.
#include "alarms/ui/Alarmst.h"

#include "alarms/AlarmListLine.h"
#include "alarms/AlarmState.h"
#include "alarms/AlarmTable.h"
#include "alarms/TimeDateFields.h"
#include "info/ui/InfoWindows.h"
#include "platform/Convert.h"
#include "platform/Dispatch.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/forms/Accessibility.h"
#include "platform/forms/Control.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/OpenFileDialog.h"
#include "platform/forms/SpeedButton.h"

#include "ui_Alarmst.h"

#include <QFontMetrics>
#include <QListWidget>

using platform::Handler;

namespace {

// Only marked for translation here; tr looks the text up when the box is shown. The text is the
// lookup key, so altering even its double space loses the existing translations.
constexpr const char* ChangedQuestion = QT_TRANSLATE_NOOP("TAlarmSet", "Alarm has changed.  Save Changes?");
constexpr const char* DeleteQuestion = QT_TRANSLATE_NOOP("TAlarmSet", "Are you sure you want to delete this alarm?");
constexpr const char* WarningTitle = QT_TRANSLATE_NOOP("TAlarmSet", "Warning!");

const QColor Black(0, 0, 0);
const QColor Grey(128, 128, 128);

// Called from the constructor's initialiser list, because the field members that follow bind to
// widgets that must exist by then. So ui has to stay ahead of them in the class's member order.
std::unique_ptr<Ui::AlarmSet> SetUp(QDialog* dialog)
{
    auto ui = std::make_unique<Ui::AlarmSet>();
    ui->setupUi(dialog);
    return ui;
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QString& text)
{
    return text.toStdString();
}

// Sets the colour for the disabled group too, so the style's own disabled shade does not replace
// it.
void SetFontColor(QWidget* control, bool enabled)
{
    QPalette palette = control->palette();
    const QColor colour = enabled ? Black : Grey;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    control->setPalette(palette);
}

void EnableWithFont(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    SetFontColor(control, enabled);
}

} // namespace

void LabelCaption::setCaption(const std::string& caption)
{
    label_->setText(Q(caption));
}

// takeItem removes the item from the list and hands its ownership to the caller, hence the delete.
// For an index without an item it returns null, and deleting null does nothing.
void ListLines::RemoveLine(int index)
{
    delete list_->takeItem(index);
}

void ListLines::InsertLine(int index, const std::string& line)
{
    list_->insertItem(index, Q(line));
}

// The time and date groups keep references to the field members, so the fields must be constructed
// before the groups and live as long as they do.
TAlarmSet::TAlarmSet(QWidget* parent)
    : QDialog(parent)
    , ui(SetUp(this))
    , sHour_(*ui->STimeHour)
    , sMin_(*ui->STimeMin)
    , sAP_(*ui->STimeAP)
    , cHour_(*ui->CTimeHour)
    , cMin_(*ui->CtimeMin)
    , cAP_(*ui->CTimeAP)
    , month_(*ui->AMonth)
    , day_(*ui->ADay)
    , year_(*ui->AYear)
    , dayName_(ui->ADayName)
    , start_(TimeFields::Group::Start, sHour_, sMin_, sAP_)
    , stop_(TimeFields::Group::Stop, cHour_, cMin_, cAP_)
    , date_(month_, day_, year_, dayName_)
    , lines_(ui->AlarmListBox)
{
    // With CustomizeWindowHint the window gets just the parts named here, so it has no minimise or
    // maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setFixedSize(519, 354);

    // The font is sized in pixels to suit the fixed window size; a size in points would grow with
    // the screen's resolution and no longer fit.
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    setFont(font);
    ui->Panel1->setBevelOuter(platform::BevelPanel::Bevel::Lowered);
    ui->Panel1->setBevelWidth(2);
    ui->Panel2->setStyleSheet("background-color: palette(dark);");
    // The list's columns line up in a fixed-pitch font of 8 pixels a character,
    // the pitch the column headings are placed for.
    QFont fixed("Liberation Mono");
    fixed.setPixelSize(13);
    // The spacing makes up the difference to 8 pixels: a digit 7 wide gets 1 more, one 9 wide gets
    // 1 less.
    fixed.setLetterSpacing(QFont::AbsoluteSpacing, 8 - QFontMetrics(fixed).horizontalAdvance('0'));
    ui->AlarmListBox->setFont(fixed);
    SetFontColor(ui->AlarmListBox, true);

    // Until a box is entered the spin buttons have no target of their own, so both start on the
    // hour.
    ui->STimeCtrl->setFocusControl(ui->STimeHour);
    ui->CTimeCtrl->setFocusControl(ui->CTimeHour);
    ArrangeForFormats();
    // The plain buttons keep the controls' rules too: the date group's
    // Today button shows no hint.
    for (QWidget* button :
        std::initializer_list<QWidget*> {ui->Button1, ui->Button4, ui->Button5, ui->SaveAlarmBtn, ui->TodayBtn})
        platform::FollowControlRules(*button);
    platform::NameForAccessibility(*this);
    platform::AddSpeedButtonsToTabOrder(*this);
    // Connected after the set-up, so that nothing done to the controls above reaches the handlers.
    Connect();
    CentreOnScreen(*this);
    ui->AlarmText->setFocus();
}

// Defined here because the unique_ptr to the generated Ui class needs the complete type for its
// delete, and ui_Alarmst.h supplies it in this file.
TAlarmSet::~TAlarmSet() = default;

// The date boxes in the short date's order with its separator between them;
// a 24-hour dial has no AM/PM boxes.
void TAlarmSet::ArrangeForFormats()
{
    const platform::FormatSettings& fs = platform::FormatConventions();
    ui->STimeAP->setVisible(!fs.TwentyFourHour);
    ui->CTimeAP->setVisible(!fs.TwentyFourHour);
    const std::string order = DateFieldOrder();
    // The letter must come from DateFieldOrder: whatever is not 'm' or 'd' is taken for the year.
    const auto box = [this](char field) -> QWidget* {
        return field == 'm' ? ui->AMonth : field == 'd' ? ui->ADay : ui->AYear;
    };
    // In "mdy" order the boxes keep the places they have in the form. The move below takes the
    // month box's place as the left edge, so it counts on the form having that box first.
    if (order != "mdy") {
        // From where the first box is, each box its own width, a separator after it.
        int x = ui->AMonth->x();
        QWidget* const separators[] = {ui->ASep1, ui->ASep2};
        for (std::size_t i = 0; i < order.size(); ++i) {
            QWidget* field = box(order[i]);
            field->move(x, field->y());
            x += field->width();
            // Three boxes have two separators between them. The next box overlaps the separator by
            // one pixel: with a box at 10 that is 20 wide and a separator 6 wide, the separator
            // goes to 30 and the next box to 35.
            if (i < 2) {
                separators[i]->move(x, separators[i]->y());
                x += separators[i]->width() - 1;
            }
        }
    }
    // The tab order follows the fields as shown, and the spin button comes after the last one
    // whichever field that is.
    QWidget::setTabOrder(box(order[0]), box(order[1]));
    QWidget::setTabOrder(box(order[1]), box(order[2]));
    QWidget::setTabOrder(box(order[2]), ui->ADateCtrl);
    // Replaced as soon as a date box is entered; until then the spin button steps the first field
    // shown.
    ui->ADateCtrl->setFocusControl(box(order[0]));
    ui->ASep1->setText(QString(QChar::fromLatin1(fs.DateSeparator)));
    ui->ASep2->setText(QString(QChar::fromLatin1(fs.DateSeparator)));
}

void TAlarmSet::Connect()
{
    using platform::CheckBox;
    using platform::ComboBox;
    using platform::EditBox;
    using platform::RadioButton;
    using platform::SpinButton;
    connect(ui->AlarmListBox, &platform::ListBox::clickEvent, this, Handler(this, &TAlarmSet::AlarmListBoxClick));
    connect(ui->Button5, &QPushButton::clicked, this, Handler(this, &TAlarmSet::Button5Click));
    connect(ui->SaveAlarmBtn, &QPushButton::clicked, this, Handler(this, &TAlarmSet::SaveAlarmBtnClick));
    connect(ui->Button4, &QPushButton::clicked, this, Handler(this, &TAlarmSet::Button4Click));
    connect(ui->Button1, &QPushButton::clicked, this, Handler(this, &TAlarmSet::Button1Click));
    connect(ui->SpeedButton1, &QToolButton::clicked, this, Handler(this, &TAlarmSet::SpeedButton1Click));
    // The four kinds share one handler, which works out the control states afresh from whichever
    // button is checked.
    for (RadioButton* kind : {ui->OnceBtn, ui->RecursBtn, ui->EveryBtn, ui->DailyBtn})
        connect(kind, &RadioButton::clickEvent, this, Handler(this, &TAlarmSet::OnceBtnClick));
    connect(ui->Active, &CheckBox::clickEvent, this, Handler(this, &TAlarmSet::ActiveClick));
    connect(ui->StartMin, &CheckBox::clickEvent, this, Handler(this, &TAlarmSet::StartMinClick));
    connect(ui->CTimeActive, &CheckBox::clickEvent, this, Handler(this, &TAlarmSet::CTimeActiveClick));
    connect(ui->AlarmText, &EditBox::textChanged, this, Handler(this, &TAlarmSet::AlarmTextChange));
    connect(ui->RecursWhich, &ComboBox::changed, this, Handler(this, &TAlarmSet::RecursWhichChange));
    connect(ui->RecursDay, &ComboBox::changed, this, Handler(this, &TAlarmSet::RecursDayChange));
    connect(ui->EveryMin, &EditBox::textChanged, this, Handler(this, &TAlarmSet::EveryMinChange));
    connect(ui->EveryInterval, &ComboBox::changed, this, Handler(this, &TAlarmSet::EveryIntervalChange));
    connect(ui->EveryDay, &ComboBox::changed, this, Handler(this, &TAlarmSet::EveryDayChange));

    // One row for each time and date box, so that all nine are wired alike. A null exit means that
    // leaving the box runs nothing.
    struct Box {
        EditBox* box;
        void (TAlarmSet::*change)();
        void (TAlarmSet::*enter)();
        void (TAlarmSet::*exit)();
        void (TAlarmSet::*keyDown)(int&);
    };
    const Box boxes[] = {
        {ui->STimeHour, &TAlarmSet::STimeHourChange, &TAlarmSet::STimeHourEnter, &TAlarmSet::STimeHourExit,
            &TAlarmSet::STimeHourKeyDown},
        {ui->STimeMin, &TAlarmSet::STimeMinChange, &TAlarmSet::STimeMinEnter, &TAlarmSet::STimeMinExit,
            &TAlarmSet::STimeMinKeyDown},
        {ui->STimeAP, &TAlarmSet::STimeAPChange, &TAlarmSet::STimeAPEnter, &TAlarmSet::STimeAPExit,
            &TAlarmSet::STimeAPKeyDown},
        {ui->CTimeHour, &TAlarmSet::CTimeHourChange, &TAlarmSet::CTimeHourEnter, &TAlarmSet::CTimeHourExit,
            &TAlarmSet::CTimeHourKeyDown},
        {ui->CtimeMin, &TAlarmSet::CtimeMinChange, &TAlarmSet::CtimeMinEnter, &TAlarmSet::CtimeMinExit,
            &TAlarmSet::CtimeMinKeyDown},
        {ui->CTimeAP, &TAlarmSet::CTimeAPChange, &TAlarmSet::CTimeAPEnter, &TAlarmSet::CTimeAPExit,
            &TAlarmSet::CTimeAPKeyDown},
        {ui->AMonth, &TAlarmSet::AMonthChange, &TAlarmSet::AMonthEnter, &TAlarmSet::AMonthExit,
            &TAlarmSet::AMonthKeyDown},
        {ui->ADay, &TAlarmSet::ADayChange, &TAlarmSet::ADayEnter, &TAlarmSet::ADayExit, &TAlarmSet::ADayKeyDown},
        // The year box has no exit handler.
        {ui->AYear, &TAlarmSet::AYearChange, &TAlarmSet::AYearEnter, nullptr, &TAlarmSet::AYearKeyDown},
    };
    for (const Box& b : boxes) {
        connect(b.box, &EditBox::textChanged, this, Handler(this, b.change));
        connect(b.box, &EditBox::entered, this, Handler(this, b.enter));
        if (b.exit)
            connect(b.box, &EditBox::exited, this, Handler(this, b.exit));
        connect(b.box, &EditBox::keyDown, this, Handler(this, b.keyDown));
    }
    connect(ui->STimeCtrl, &SpinButton::upClicked, this, Handler(this, &TAlarmSet::STimeCtrlUpClick));
    connect(ui->STimeCtrl, &SpinButton::downClicked, this, Handler(this, &TAlarmSet::STimeCtrlDownClick));
    connect(ui->CTimeCtrl, &SpinButton::upClicked, this, Handler(this, &TAlarmSet::CTimeCtrlUpClick));
    connect(ui->CTimeCtrl, &SpinButton::downClicked, this, Handler(this, &TAlarmSet::CTimeCtrlDownClick));
    connect(ui->ADateCtrl, &SpinButton::upClicked, this, Handler(this, &TAlarmSet::ADateCtrlUpClick));
    connect(ui->ADateCtrl, &SpinButton::downClicked, this, Handler(this, &TAlarmSet::ADateCtrlDownClick));
    connect(ui->TodayBtn, &QPushButton::clicked, this, Handler(this, &TAlarmSet::TodayBtnClick));
}

// A modal dialog is active from the moment it appears.
void TAlarmSet::showEvent(QShowEvent* event)
{
    // The first fill happens here even if no activation event follows. FormActivate may then be
    // called again by changeEvent and returns at once.
    QDialog::showEvent(event);
    platform::RunHandler([this] { FormActivate(); });
}

void TAlarmSet::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes both when the window gains activation and when it loses it; isActiveWindow
    // picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        platform::RunHandler([this] { FormActivate(); });
}

// OK, Escape and the window's close all ask first, unless the program is
// ending (the alarm file is written by then, and nobody may be there to
// answer); a failure while storing keeps the dialog open. OK writes the alarm
// file, which retries a write that failed at an earlier change.
void TAlarmSet::done(int result)
{
    // Cleared for each attempt to close, so a write made during an earlier attempt cannot suppress
    // the one due now.
    writtenAtClose_ = false;
    bool canClose = platform::Ending();
    if (!canClose) {
        // canClose is set only after FormCloseQuery has returned normally. If storing throws, it
        // keeps its false value and the dialog stays open.
        platform::RunHandler([&] {
            bool answer = true;
            FormCloseQuery(answer);
            canClose = answer;
        });
    }
    if (!canClose)
        return;
    // A "Yes" in FormCloseQuery has just written the file through StoreEditedAlarm, so OK does not
    // write it a second time. Escape and the window's close do not write here.
    if (result == QDialog::Accepted && !platform::Ending() && !writtenAtClose_)
        SaveAlarms();
    // The modal loop is ended before FormClose asks for the deletion of the dialog.
    QDialog::done(result);
    platform::RunHandler([this] { FormClose(); });
}

// The spin buttons know widgets while the field rules know FieldBox objects; this finds the
// wrapper of a widget. It returns the same objects the groups were built with, which their
// comparison by address needs. Another widget, or null, gives nullptr, and CtrlClick then steps
// nothing.
const platform::FieldBox* TAlarmSet::FieldOf(const QWidget* widget) const
{
    for (const platform::EditField* field : {&sHour_, &sMin_, &sAP_, &cHour_, &cMin_, &cAP_, &month_, &day_, &year_}) {
        if (&field->edit() == widget)
            return field;
    }
    return nullptr;
}

// A snapshot of the controls in plain values, on which the rules for states and storing work
// without widgets. Texts are taken as they stand, without padding or checking.
AlarmControls TAlarmSet::ControlTexts() const
{
    AlarmControls c;
    c.AlarmText = S(ui->AlarmText->text());
    // Just the caption, which after a choice of file is the name without its folder. The full path
    // is kept in Alarms.EditAlarm.AlarmWav.
    c.AlarmWavCaption = S(ui->AlarmWav->text());
    c.STimeHour = sHour_.text();
    c.STimeMin = sMin_.text();
    c.STimeAP = sAP_.text();
    c.CTimeHour = cHour_.text();
    c.CtimeMin = cMin_.text();
    c.CTimeAP = cAP_.text();
    c.CTimeActive = ui->CTimeActive->isChecked();
    c.OnceBtn = ui->OnceBtn->isChecked();
    c.RecursBtn = ui->RecursBtn->isChecked();
    c.EveryBtn = ui->EveryBtn->isChecked();
    c.DailyBtn = ui->DailyBtn->isChecked();
    c.AMonth = month_.text();
    c.ADay = day_.text();
    c.AYear = year_.text();
    c.RecursWhich = ui->RecursWhich->currentIndex();
    c.RecursDay = ui->RecursDay->currentIndex();
    c.EveryMin = S(ui->EveryMin->text());
    c.EveryInterval = ui->EveryInterval->currentIndex();
    // The range follows the unit shown, also where the spin edit's maximum
    // was left from another alarm.
    c.EveryMinMaximum = EveryMinMaximumOf(c.EveryInterval);
    c.EveryDay = ui->EveryDay->currentIndex();
    c.Active = ui->Active->isChecked();
    c.StartMin = ui->StartMin->isChecked();
    return c;
}

void TAlarmSet::ShowNextAt(const TAlarmRecord& record)
{
    ui->NextLbl->setText(Q(NextLineText(record)));
}

// Hands the control values and the list to the core function of the same name; the leading :: is
// needed because this member hides it. If that call throws, the file is not written and the
// controls stay as they are.
void TAlarmSet::StoreEditedAlarm()
{
    ::StoreEditedAlarm(ControlTexts(), lines_);
    if (ui->AlarmWav->text().isEmpty())
        ui->AlarmWav->setText(NoSoundFile);
    // A failure has shown its box; the table stays and the next write retries.
    SaveAlarms();
}

void TAlarmSet::FormActivate()
{
    // Filled at the first activation only: coming back from a message box, a
    // file dialog or another window must not reset a new alarm being typed.
    if (filled_)
        return;
    // Set before the filling starts, so an activation that arrives meanwhile does not add the
    // lines twice.
    filled_ = true;
    // Empty slots get no line. Elsewhere in this dialog row r stands for slot r + 1, which holds
    // as long as the used slots follow one another from slot 1 without a gap.
    for (int slot = 1; slot <= TAlarmTable::Slots; ++slot) {
        if (Alarms.AlarmTable[slot].Kind != KindEmpty)
            ui->AlarmListBox->addItem(Q(AlarmListLine(Alarms.AlarmTable[slot])));
    }
    if (ui->AlarmListBox->count() > 0) {
        RecordToControls(1);
        Alarms.CurrentAlarm = 1;
        ui->AlarmListBox->setCurrentRow(0);
    } else {
        SetNewAlarmDefaults();
    }
    UpdateControlStates();
    // Loading the controls and UpdateControlStates both set the mark; without this reset, closing
    // an untouched editor would ask to save.
    Alarms.AlarmChanged = false;
}

// Loads one slot into the controls and leaves CurrentAlarm to the caller. The change handlers that
// run on the way set AlarmChanged, so the caller clears it once the load is complete.
void TAlarmSet::RecordToControls(int slot)
{
    const TAlarmRecord& r = Alarms.AlarmTable[slot];
    const AlarmControls c = ControlsOf(r);
    // Each value set runs the control's handler, so the order is the form's.
    ui->AlarmText->setText(Q(c.AlarmText));
    ui->AlarmWav->setText(Q(c.AlarmWavCaption));
    // The label holds just a caption, so the path has to be carried over separately; otherwise the
    // next store would go with the sound of the alarm shown before.
    Alarms.EditAlarm.AlarmWav = r.AlarmWav;
    sHour_.setText(c.STimeHour);
    sMin_.setText(c.STimeMin);
    sAP_.setText(c.STimeAP);
    cHour_.setText(c.CTimeHour);
    cMin_.setText(c.CtimeMin);
    cAP_.setText(c.CTimeAP);
    for (const auto& [checked, button] : {std::pair {c.OnceBtn, ui->OnceBtn}, {c.RecursBtn, ui->RecursBtn},
             {c.EveryBtn, ui->EveryBtn}, {c.DailyBtn, ui->DailyBtn}}) {
        // Only the button to be checked is set; checking it releases the others of its group.
        if (checked)
            button->setChecked(true);
    }
    ui->NextLbl->setText(Q(c.NextLbl));
    // The month's change checks the date with the day shown before, which may
    // be a typed text that is no number: a load must not stop there.
    day_.setText("1");
    month_.setText(c.AMonth);
    // The day box's change handler checks nothing, so the day can stand beside the previous
    // alarm's year for a moment. The year comes last, and its check sees the whole date: 29
    // February 24 loads intact over a box that showed 25.
    day_.setText(c.ADay);
    year_.setText(c.AYear);
    // Set outright, since a year text equal to the one shown may bring no change event and so no
    // new weekday name.
    dayName_.setCaption(c.ADayName);
    ui->RecursWhich->setCurrentIndex(c.RecursWhich);
    ui->RecursDay->setCurrentIndex(c.RecursDay);
    ui->EveryMin->setText(Q(c.EveryMin));
    ui->EveryInterval->setCurrentIndex(c.EveryInterval);
    // While the count was set above, EveryMinChange took the maximum from the unit still shown;
    // this puts in the one that belongs to the record.
    ui->EveryMin->setMaxValue(c.EveryMinMaximum);
    ui->EveryDay->setCurrentIndex(c.EveryDay);
    ui->Active->setChecked(c.Active);
    ui->StartMin->setChecked(c.StartMin);
    ui->CTimeActive->setChecked(c.CTimeActive);
}

void TAlarmSet::SetNewAlarmDefaults()
{
    // -1 means that no stored alarm is shown. Delete tests for it and then does nothing.
    Alarms.CurrentAlarm = -1;
    ui->AlarmText->setText("");
    ui->AlarmWav->setText("");
    sHour_.setText("12");
    sAP_.setText("PM");
    sMin_.setText("00");
    cHour_.setText("12");
    cAP_.setText("PM");
    cMin_.setText("00");
    date_.ShowToday();
    ui->OnceBtn->setChecked(true);
    // The list positions count from 0 and the weekday numbers from 1, so today's number less one
    // selects today.
    const int weekday = platform::DayOfWeek(platform::Date()) - 1;
    ui->RecursWhich->setCurrentIndex(0);
    ui->RecursDay->setCurrentIndex(weekday);
    ui->EveryInterval->setCurrentIndex(1);
    ui->EveryDay->setCurrentIndex(weekday);
    // Clears the current row as well as the highlight, so that a list click without a row cannot
    // bring back the old alarm.
    ui->AlarmListBox->setCurrentRow(-1);
    ui->AlarmListBox->clearSelection();
    ui->CTimeActive->setChecked(false);
    ui->Active->setChecked(true);
    ui->StartMin->setChecked(false);
    UpdateControlStates();
    // Has to follow the settings above, most of which mark the alarm as changed by way of their
    // handlers.
    Alarms.AlarmChanged = false;
    // Without this the sound path of the alarm shown before would remain in EditAlarm for the new
    // one.
    Alarms.EditAlarm.AlarmWav = "";
}

// The rules are the core's (StatesOf); each part is copied where the form
// applies it.
void TAlarmSet::EnableNextLbl()
{
    ui->NextLbl->setEnabled(StatesOf(ControlTexts()).NextLbl);
}

void TAlarmSet::EnableStopTime()
{
    const bool on = StatesOf(ControlTexts()).StopTime;
    for (QWidget* control :
        std::initializer_list<QWidget*> {ui->CTimeHour, ui->CtimeMin, ui->CTimeAP, ui->CTimeCtrl, ui->Edit3})
        control->setEnabled(on);
}

// The rule can dictate the selection of RecursWhich as well as whether it is enabled. Setting the
// index can run RecursWhichChange, which only sets the mark, so this does not call itself again.
void TAlarmSet::ApplyRecursDayRule()
{
    const AlarmControlStates states = StatesOf(ControlTexts());
    ui->RecursWhich->setCurrentIndex(states.RecursWhichSelection);
    EnableWithFont(ui->RecursWhich, states.RecursWhich);
}

// Works out the enabled state of the dependent controls after a change of kind or a load. It sets
// AlarmChanged, which is right for a click on a kind; code that only loads has to clear the mark
// afterwards.
void TAlarmSet::UpdateControlStates()
{
    EnableNextLbl();
    Alarms.AlarmChanged = true;
    const AlarmControlStates states = StatesOf(ControlTexts());
    for (QWidget* control : std::initializer_list<QWidget*> {
             ui->AMonth, ui->ADay, ui->AYear, ui->ADateCtrl, ui->ASep1, ui->ASep2, ui->ADayName, ui->TodayBtn})
        control->setEnabled(states.DateGroup);
    EnableWithFont(ui->RecursDay, states.RecursDay);
    for (QWidget* control : std::initializer_list<QWidget*> {ui->EveryMin, ui->EveryInterval, ui->EveryDay})
        EnableWithFont(control, states.EveryGroup);
    EnableStopTime();
    ApplyRecursDayRule();
}

void TAlarmSet::SaveAlarmBtnClick()
{
    StoreEditedAlarm();
    // Rows count from 0 and slots from 1: slot 3 is row 2. Selecting the row also makes it the
    // current item announced below.
    ui->AlarmListBox->setCurrentRow(Alarms.CurrentAlarm - 1);
    ShowNextAt(Alarms.EditAlarm);
    Alarms.AlarmChanged = false;
    ui->AlarmText->setFocus();
    // The focus stays on the text: a screen reader hears the stored line.
    if (const QListWidgetItem* stored = ui->AlarmListBox->currentItem())
        platform::AnnounceToScreenReader(*this, stored->text());
}

void TAlarmSet::Button5Click()
{
    // "Yes" stores and goes on, "No" drops the edits. Cancel returns before anything is reset, so
    // the typed alarm and its mark remain. If storing throws, the defaults are not loaded either.
    if (Alarms.AlarmChanged) {
        switch (platform::MessageBox(
            this, tr(ChangedQuestion), tr(WarningTitle), platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION)) {
        case platform::IDYES: StoreEditedAlarm(); break;
        case platform::IDNO: break;
        default: ui->AlarmText->setFocus(); return;
        }
    }
    Alarms.AlarmChanged = false;
    SetNewAlarmDefaults();
    ui->AlarmText->setFocus();
}

void TAlarmSet::Button4Click()
{
    // The test for -1 comes first, so nothing is asked when no stored alarm is shown.
    if (Alarms.CurrentAlarm != -1
        && platform::MessageBox(
               this, tr(DeleteQuestion), tr(WarningTitle), platform::MB_YESNO | platform::MB_ICONEXCLAMATION)
            == platform::IDYES) {
        DeleteCurrentAlarm(lines_);
        SaveAlarms();
        // Given the deleted alarm's row and the number of lines left, this names the row to show
        // next. -1 means there is none, and the editor turns to a new alarm.
        const int row = RowAfterDelete(Alarms.CurrentAlarm - 1, ui->AlarmListBox->count());
        if (row == -1) {
            SetNewAlarmDefaults();
        } else {
            // CurrentAlarm must agree with the selected row, because the next store or delete
            // works on it.
            Alarms.CurrentAlarm = static_cast<std::int16_t>(row + 1);
            ui->AlarmListBox->setCurrentRow(row);
            RecordToControls(Alarms.CurrentAlarm);
        }
        Alarms.AlarmChanged = false;
    }
    ui->AlarmText->setFocus();
}

void TAlarmSet::AlarmListBoxClick()
{
    const int row = ui->AlarmListBox->currentRow();
    // No row is current after SetNewAlarmDefaults, and row + 1 would then name slot 0.
    if (row < 0)
        return;
    RecordToControls(row + 1);
    Alarms.CurrentAlarm = static_cast<std::int16_t>(row + 1);
    Alarms.AlarmChanged = false;
}

// Changes canClose only to refuse, so the caller passes in true. Without unsaved changes it asks
// nothing.
void TAlarmSet::FormCloseQuery(bool& canClose)
{
    if (!Alarms.AlarmChanged)
        return;
    switch (platform::MessageBox(
        this, tr(ChangedQuestion), tr(WarningTitle), platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION)) {
    case platform::IDYES:
        StoreEditedAlarm();
        // Reached only if storing did not throw. It tells done that the file has been written for
        // this close.
        writtenAtClose_ = true;
        Alarms.AlarmChanged = false;
        break;
    // The edits are given up here, so the mark goes too.
    case platform::IDNO: Alarms.AlarmChanged = false; break;
    default: canClose = false; break;
    }
}

void TAlarmSet::FormClose()
{
    // Deletion waits for the event loop because this runs inside a call on the dialog itself; an
    // immediate delete would pull the object from under done and exec.
    deleteLater();
}

void TAlarmSet::Button1Click()
{
    platform::OpenFileDialog dialog(this, tr("Executibles|*.exe|Batch files|*.bat|Wav Files|*.wav"));
    dialog.listExecutables("*.exe");
    dialog.widenPattern("*.bat", {"*.sh"});
    dialog.widenToDecodedSounds("*.wav");
    const std::string path = S(dialog.execute());
    // Done before the test for an empty path, so the focus returns to the text after a cancelled
    // choice as well.
    ui->AlarmText->setFocus();
    if (path.empty())
        return;
    // Checked before the box is written: if the check throws, the old text stays.
    CheckAlarmPathFits(path, AlarmField::Text);
    ui->AlarmText->setText(Q(path));
}

void TAlarmSet::SpeedButton1Click()
{
    platform::OpenFileDialog dialog(this, tr("wave files|*.wav"));
    dialog.widenToDecodedSounds("*.wav");
    const std::string path = S(dialog.execute());
    if (path.empty())
        return;
    // Comes before the three changes below, so a path that is refused by an exception leaves the
    // caption, the stored path and the mark as they were.
    CheckAlarmPathFits(path, AlarmField::Sound);
    // The sound caption has no change handler in Connect, so the mark must be set by hand.
    Alarms.AlarmChanged = true;
    // The label shows the bare file name and EditAlarm keeps the full path. The two must change
    // together, as storing draws on both.
    ui->AlarmWav->setText(Q(FileNamePart(path)));
    Alarms.EditAlarm.AlarmWav = path;
}

void TAlarmSet::OnceBtnClick()
{
    UpdateControlStates();
}

void TAlarmSet::ActiveClick()
{
    Alarms.AlarmChanged = true;
    // Switching the alarm on or off needs no full UpdateControlStates; the state of the next-time
    // label is worked out again from all the controls.
    EnableNextLbl();
}

void TAlarmSet::StartMinClick()
{
    Alarms.AlarmChanged = true;
}

void TAlarmSet::CTimeActiveClick()
{
    Alarms.AlarmChanged = true;
    EnableStopTime();
}

void TAlarmSet::AlarmTextChange()
{
    Alarms.AlarmChanged = true;
}

void TAlarmSet::RecursWhichChange()
{
    Alarms.AlarmChanged = true;
}

void TAlarmSet::RecursDayChange()
{
    Alarms.AlarmChanged = true;
    // The chosen day can decide which entries of RecursWhich make sense, so its rule is applied
    // again at each change.
    ApplyRecursDayRule();
}

void TAlarmSet::EveryMinChange()
{
    Alarms.AlarmChanged = true;
    // The maximum is renewed with every change of the count, so one left over from another alarm's
    // unit does not persist.
    ui->EveryMin->setMaxValue(EveryMinMaximumOf(ui->EveryInterval->currentIndex()));
}

void TAlarmSet::EveryIntervalChange()
{
    Alarms.AlarmChanged = true;
    const int unit = ui->EveryInterval->currentIndex();
    // The maximum of the new unit goes in before the count is fitted to that unit.
    ui->EveryMin->setMaxValue(EveryMinMaximumOf(unit));
    const QString count = Q(EveryMinForUnit(S(ui->EveryMin->text()), unit));
    // Written only if it differs: setting the text again would move the cursor and drop the
    // selection for nothing.
    if (count != ui->EveryMin->text())
        ui->EveryMin->setText(count);
}

void TAlarmSet::EveryDayChange()
{
    Alarms.AlarmChanged = true;
}

// The time and date groups: the rules are the fields', the focus controls the dialog's.

void TAlarmSet::STimeHourChange()
{
    start_.HourChange();
}

void TAlarmSet::STimeHourEnter()
{
    start_.HourEnter();
    // The spin button has no value of its own and steps the box entered last. The target remains
    // when the focus moves on, so a click on the spin button still reaches that box.
    ui->STimeCtrl->setFocusControl(ui->STimeHour);
}

void TAlarmSet::STimeHourExit()
{
    start_.HourExit();
}

void TAlarmSet::STimeHourKeyDown(int& key)
{
    start_.HourKeyDown(key);
}

void TAlarmSet::STimeMinChange()
{
    start_.MinuteChange();
}

void TAlarmSet::STimeMinEnter()
{
    ui->STimeCtrl->setFocusControl(ui->STimeMin);
}

void TAlarmSet::STimeMinExit()
{
    start_.MinuteExit();
}

void TAlarmSet::STimeMinKeyDown(int& key)
{
    start_.MinuteKeyDown(key);
}

void TAlarmSet::STimeAPChange()
{
    start_.APChange();
}

void TAlarmSet::STimeAPEnter()
{
    ui->STimeCtrl->setFocusControl(ui->STimeAP);
}

void TAlarmSet::STimeAPExit()
{
    start_.APExit();
}

void TAlarmSet::STimeAPKeyDown(int& key)
{
    start_.APKeyDown(key);
}

void TAlarmSet::STimeCtrlUpClick()
{
    // FieldOf translates the remembered widget into the field that the group knows; without a
    // match nothing is stepped.
    start_.CtrlClick(Direction::Upward, FieldOf(ui->STimeCtrl->focusControl()));
}

void TAlarmSet::STimeCtrlDownClick()
{
    start_.CtrlClick(Direction::Downward, FieldOf(ui->STimeCtrl->focusControl()));
}

void TAlarmSet::CTimeHourChange()
{
    stop_.HourChange();
}

void TAlarmSet::CTimeHourEnter()
{
    // Unlike the start group's, this call selects nothing, as HourEnter acts only for
    // Group::Start. The spin target still has to be set.
    stop_.HourEnter();
    ui->CTimeCtrl->setFocusControl(ui->CTimeHour);
}

void TAlarmSet::CTimeHourExit()
{
    stop_.HourExit();
}

void TAlarmSet::CTimeHourKeyDown(int& key)
{
    stop_.HourKeyDown(key);
}

void TAlarmSet::CtimeMinChange()
{
    stop_.MinuteChange();
}

void TAlarmSet::CtimeMinEnter()
{
    ui->CTimeCtrl->setFocusControl(ui->CtimeMin);
}

void TAlarmSet::CtimeMinExit()
{
    stop_.MinuteExit();
}

void TAlarmSet::CtimeMinKeyDown(int& key)
{
    stop_.MinuteKeyDown(key);
}

void TAlarmSet::CTimeAPChange()
{
    stop_.APChange();
}

void TAlarmSet::CTimeAPEnter()
{
    ui->CTimeCtrl->setFocusControl(ui->CTimeAP);
}

void TAlarmSet::CTimeAPExit()
{
    stop_.APExit();
}

void TAlarmSet::CTimeAPKeyDown(int& key)
{
    stop_.APKeyDown(key);
}

void TAlarmSet::CTimeCtrlUpClick()
{
    stop_.CtrlClick(Direction::Upward, FieldOf(ui->CTimeCtrl->focusControl()));
}

void TAlarmSet::CTimeCtrlDownClick()
{
    stop_.CtrlClick(Direction::Downward, FieldOf(ui->CTimeCtrl->focusControl()));
}

void TAlarmSet::AMonthChange()
{
    date_.MonthChange();
}

void TAlarmSet::AMonthEnter()
{
    date_.MonthEnter();
    ui->ADateCtrl->setFocusControl(ui->AMonth);
}

void TAlarmSet::AMonthExit()
{
    date_.MonthExit();
}

void TAlarmSet::AMonthKeyDown(int& key)
{
    date_.MonthKeyDown(key);
}

void TAlarmSet::ADayChange()
{
    date_.DayChange();
}

void TAlarmSet::ADayEnter()
{
    // The day has no rule of its own on entry; only the spin target moves.
    ui->ADateCtrl->setFocusControl(ui->ADay);
}

void TAlarmSet::ADayExit()
{
    date_.DayExit();
}

void TAlarmSet::ADayKeyDown(int& key)
{
    date_.DayKeyDown(key);
}

void TAlarmSet::AYearChange()
{
    date_.YearChange();
}

void TAlarmSet::AYearEnter()
{
    // Entering the year selects nothing, and there is no handler for leaving it: its date check
    // runs at every change instead.
    ui->ADateCtrl->setFocusControl(ui->AYear);
}

void TAlarmSet::AYearKeyDown(int& key)
{
    date_.YearKeyDown(key);
}

void TAlarmSet::ADateCtrlUpClick()
{
    date_.CtrlClick(Direction::Upward, FieldOf(ui->ADateCtrl->focusControl()));
}

void TAlarmSet::ADateCtrlDownClick()
{
    date_.CtrlClick(Direction::Downward, FieldOf(ui->ADateCtrl->focusControl()));
}

void TAlarmSet::TodayBtnClick()
{
    date_.ShowToday();
    // Entering the month box runs AMonthEnter, so its text is selected and the date spin button
    // points to the month.
    ui->AMonth->setFocus();
}

// Blocks until the editor has closed. The dialog is not deleted here, because FormClose schedules
// that itself; the owner is just its parent window.
void ShowAlarmEditor(QWidget* owner)
{
    (new TAlarmSet(owner))->exec();
}
