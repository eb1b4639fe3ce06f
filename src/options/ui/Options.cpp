// SPDX-License-Identifier: GPL-3.0-or-later
// The "Program Options" dialog (TOption): edits a copy of the settings, with a sample of the clock face.
#include "options/ui/Options.h"

#include "clock/ClockState.h"
#include "clock/FaceLayout.h"
#include "clock/QuietHours.h"
#include "info/ui/InfoWindows.h"
#include "options/Autostart.h"
#include "options/DialogSettings.h"
#include "options/OptionsState.h"
#include "platform/Convert.h"
#include "platform/DateTime.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "platform/forms/Accessibility.h"
#include "platform/forms/BevelPanel.h"
#include "platform/forms/ColorDialog.h"
#include "platform/forms/Colors.h"
#include "platform/forms/OpenFileDialog.h"
#include "platform/x11/GlobalKey.h"
#include "voice/VoiceState.h"

#include "ui_Options.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeySequence>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShowEvent>
#include <QTabBar>

#include <algorithm>
#include <cstdint>
#include <utility>

using platform::BevelPanel;
using platform::Handler;

namespace {

std::string Text(const QString& text)
{
    return text.toStdString();
}

// The words the font style and bevel boxes store, shown translated.
constexpr const char* FontStyleWords[] = {QT_TRANSLATE_NOOP("TOption", "Regular"), QT_TRANSLATE_NOOP("TOption", "Bold"),
    QT_TRANSLATE_NOOP("TOption", "Italic"), QT_TRANSLATE_NOOP("TOption", "BoldItalic")};
// The order the boxes list them in. It may differ from the order of the bevel values, because a
// choice is matched by its word and not by its index.
constexpr const char* BevelWords[] = {QT_TRANSLATE_NOOP("TOption", "Raised"), QT_TRANSLATE_NOOP("TOption", "Lowered"),
    QT_TRANSLATE_NOOP("TOption", "None")};

// A null word gives an empty text, so the nullptr that BevelName returns for an unknown value can
// be passed straight in.
QString Shown(const char* word)
{
    return word ? QCoreApplication::translate("TOption", word) : QString();
}

// The stored word of a box's text: the one it translates, else the text as typed.
template <std::size_t N>
std::string Stored(const QString& shown, const char* const (&words)[N])
{
    // The reverse of Shown: each word is translated again and compared with the box's text, so the
    // settings hold the untranslated word in every language. Should two words translate alike, the
    // first one wins.
    for (const char* word : words) {
        if (shown == Shown(word))
            return word;
    }
    return Text(shown);
}

// A chosen colour as a stored colour value, red in the low byte.
std::int32_t ColorValue(const QColor& color)
{
    // Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023, which is 0x0080FF.
    return color.red() | color.green() << 8 | color.blue() << 16;
}

// A number typed into a spin edit, brought within low..high; a text that is
// no number is refused with the conversion's message.
std::int16_t BoundedFromText(const QString& text, int low, int high)
{
    // StrToInt throws before anything is returned, so a caller that assigns the result keeps its
    // old value when the text is refused.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(platform::StrToInt(Text(text)), low, high));
}

// A width typed into a spin edit; a number too large for the setting keeps
// the largest value it holds rather than wrapping round.
std::int16_t WidthFromText(const QString& text)
{
    // 40000 becomes 32767 here; cast without the clamp it would turn negative.
    return BoundedFromText(text, INT16_MIN, INT16_MAX);
}

QString PercentText(int percent)
{
    return QString("%1 %").arg(percent);
}

// The size is in pixels, not points, so the text keeps its proportion to a layout measured in
// pixels whatever the screen's resolution setting.
QFont SansFont(int pixels)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// Builds the window, gives the sample its starting look, fills the lists and connects the
// handlers. No setting is read here; FormShow does that when the dialog appears.
TOption::TOption(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::Option>())
{
    ui->setupUi(this);
    platform::NameForAccessibility(*this);
    // The key chooser's own edit box and clear button, for a screen reader;
    // the box names the key as the desktop does ("Super+Alt+T").
    for (auto* edit : ui->SpeakKey->findChildren<QLineEdit*>()) {
        edit->setAccessibleName(ui->SpeakKey->accessibleName());
        // setText emits textChanged again and so runs this a second time; the comparison ends the
        // loop once the name comes back unchanged. With the edit as context object, the connection
        // ends with the edit.
        connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
            const QString named = QString::fromStdString(platform::KeyNameForPeople(text.toStdString()));
            if (named != text)
                edit->setText(named);
        });
    }
    for (auto* button : ui->SpeakKey->findChildren<QAbstractButton*>())
        button->setAccessibleName(tr("Clear the Speak now key"));
    // A fixed border: a caption and a close box, nothing to resize.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    // Child controls without a font of their own inherit this bold one, which is why the tab bar
    // and the sample are given theirs separately.
    QFont font = SansFont(13);
    font.setBold(true);
    setFont(font);
    ui->TabbedNotebook1->tabBar()->setFont(SansFont(12));
    CentreOnScreen(*this);

    // The sample's look in the layout, until the settings are given to it.
    BevelPanel& sample = *ui->Sample;
    // A time as the clock shows it: "12:12 PM" on the 12-hour dial, "12:12" on 24 hours.
    sample.setCaption(QString::fromStdString(
        platform::FormatDateTime(platform::ClockTimePattern(), platform::EncodeTime(12, 12, 0, 0))));
    // A font of its own, not the form's bold one.
    QFont face("Arial");
    face.setBold(false);
    face.setItalic(false);
    sample.setFont(face);
    sample.setColor(platform::ColorFromValue(0xC0C0C0));
    sample.setFontColor(Qt::black);
    sample.setBevelOuter(BevelPanel::Bevel::Lowered);
    sample.setBevelInner(BevelPanel::Bevel::Raised);
    sample.setBevelWidth(5);
    sample.setBorderWidth(5);
    sample.setFontHeight(48);

    // The lists are filled before any handler is connected, so the first entry becoming current
    // cannot write a choice into the settings copy.
    FillLists();

    using Click = void (TOption::*)();
    // Each table pairs a control with the method to run, and the loop after it makes the
    // connections. A new control needs a row here as well as its handler, or its changes never
    // reach the settings copy.
    const std::pair<QPushButton*, Click> buttons[] = {
        {ui->OKBtn, &TOption::OKBtnClick},
        {ui->HelpBtn, &TOption::HelpBtnClick},
        {ui->Button2, &TOption::Button2Click},
        {ui->FontColorBtn, &TOption::FontColorBtnClick},
        {ui->BackColorBtn, &TOption::BackColorBtnClick},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, Handler(this, handler));
    // LoginStart has no row: it is no part of the settings record, and OKBtnClick reads the box
    // itself.
    const std::pair<platform::CheckBox*, Click> checkBoxes[] = {
        {ui->PlayVoice, &TOption::PlayVoiceClick},
        {ui->PlayWave, &TOption::PlayWaveClick},
        {ui->StayOnTop, &TOption::StayOnTopClick},
        {ui->AutoStart, &TOption::AutoStartClick},
        {ui->ShowSec, &TOption::ShowSecClick},
        {ui->AllShowHints, &TOption::AllShowHintsClick},
        {ui->Notifications, &TOption::NotificationsClick},
        {ui->TrayIcon, &TOption::TrayIconClick},
        {ui->SpeakMessages, &TOption::SpeakMessagesClick},
        {ui->TitleRes, &TOption::TitleResClick},
        {ui->TitleClock, &TOption::TitleClockClick},
        {ui->QuietHours, &TOption::QuietHoursClick},
    };
    for (const auto& [box, handler] : checkBoxes)
        connect(box, &platform::CheckBox::clickEvent, this, Handler(this, handler));
    const std::pair<platform::RadioButton*, Click> radioButtons[] = {
        {ui->OneMin, &TOption::OneMinClick},
        {ui->FiveMin, &TOption::FiveMinClick},
        {ui->TenMin, &TOption::TenMinClick},
        {ui->FifteenMin, &TOption::FifteenMinClick},
        {ui->ThirtyMin, &TOption::ThirtyMinClick},
        {ui->SixtyMin, &TOption::SixtyMinClick},
        {ui->BeforeBtn, &TOption::BeforeBtnClick},
        {ui->AfterBtn, &TOption::AfterBtnClick},
        {ui->RecordedVoice, &TOption::RecordedVoiceClick},
        {ui->SystemVoice, &TOption::SystemVoiceClick},
        {ui->AllWin, &TOption::AllWinClick},
        {ui->ParentWin, &TOption::ParentWinClick},
    };
    for (const auto& [button, handler] : radioButtons)
        connect(button, &platform::RadioButton::clickEvent, this, Handler(this, handler));
    const std::pair<platform::ComboBox*, Click> comboBoxes[] = {
        {ui->FontName, &TOption::FontNameChange},
        {ui->FontStyle, &TOption::FontStyleChange},
        {ui->BevelOutside, &TOption::BevelOutsideChange},
        {ui->BevelInside, &TOption::BevelInsideChange},
        {ui->QuietDays, &TOption::QuietDaysChange},
        {ui->RoundMinutes, &TOption::RoundMinutesChange},
        {ui->RoundMode, &TOption::RoundModeChange},
    };
    for (const auto& [box, handler] : comboBoxes)
        connect(box, &platform::ComboBox::changed, this, Handler(this, handler));
    // QuietFrom, QuietTo, AlarmFade and SnoozeMinutes are left out because OKBtnClick converts
    // them. A half-typed time such as "12:" is therefore not judged at every keystroke.
    const std::pair<platform::EditBox*, Click> editBoxes[] = {
        {ui->WaveFileName, &TOption::WaveFileNameChange},
        {ui->BevelWidth, &TOption::BevelWidthChange},
        {ui->BorderWidth, &TOption::BorderWidthChange},
        {ui->MinimumMinutes, &TOption::MinimumMinutesChange},
    };
    for (const auto& [box, handler] : editBoxes)
        connect(box, &platform::EditBox::textChanged, this, Handler(this, handler));
    const std::pair<QSlider*, Click> sliders[] = {
        {ui->VoiceVolume, &TOption::VoiceVolumeChange},
        {ui->AlarmVolume, &TOption::AlarmVolumeChange},
    };
    for (const auto& [slider, handler] : sliders)
        connect(slider, &QSlider::valueChanged, this, Handler(this, handler));
    connect(ui->SpeakKey, &QKeySequenceEdit::keySequenceChanged, this, Handler(this, &TOption::SpeakKeyChange));
}

// The members, ui among them, are destroyed before the QDialog base that hides the window, so a
// handler started by that hiding would reach through a dead ui pointer.
TOption::~TOption()
{
    // A dialog destroyed while shown (its owner going first) hides as it goes,
    // which takes the focus from its boxes: no handler may run on what is left.
    for (QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

void TOption::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, for example when the window is restored
    // after being minimized. Running FormShow then would replace the user's unsaved edits with the
    // clock's settings.
    if (!event->spontaneous())
        platform::RunHandler([this] { FormShow(); });
    QDialog::showEvent(event);
}

// Every way of closing ends here: OK, Cancel, Escape and the window's close.
void TOption::done(int result)
{
    // OK's own action follows its click handler: an OK refused there keeps the
    // dialog open.
    if (result == Accepted && okRefused_) {
        // One refusal holds back one closing, and the next OK sets the flag afresh. Cancel and
        // Escape arrive as Rejected and pass even while the flag is set.
        okRefused_ = false;
        return;
    }
    // The base class hides the window and records the result first; only then does FormClose
    // schedule the deletion.
    QDialog::done(result);
    platform::RunHandler([this] { FormClose(); });
}

void TOption::FormShow()
{
    BevelPanel& sample = *ui->Sample;
    // A fresh copy at each showing. The handlers change only this copy, so leaving with Cancel
    // needs no undoing: Clock.Settings is written in OKBtnClick alone.
    Options.DialogSettings = Clock.Settings;
    // The copy carries the height of this sample, and OK hands it to the clock together with the
    // rest of the record.
    Options.DialogSettings.ScaleHeight = static_cast<std::int16_t>(sample.height());
    // A snapshot taken before any control is touched. The handlers that run below write to the
    // copy, but cannot change what the remaining controls are about to be given.
    const OptionControls c = OptionControlsOf(Options.DialogSettings);

    // Setting a button runs its handler, which writes the same value back.
    ui->PlayVoice->setChecked(c.PlayVoice);
    // In the order of SpeakIntervals, as IntervalButton indexes both: 3 means 15 minutes and
    // FifteenMin. The assertion below compares only the lengths, so the order has to be kept by
    // hand.
    platform::RadioButton* const intervals[]
        = {ui->OneMin, ui->FiveMin, ui->TenMin, ui->FifteenMin, ui->ThirtyMin, ui->SixtyMin};
    static_assert(std::size(intervals) == std::size(SpeakIntervals));
    // With -1 no button is set, and the unusual interval stays in the copy until the user picks
    // one.
    if (c.IntervalButton >= 0)
        intervals[c.IntervalButton]->setChecked(true);
    ui->PlayWave->setChecked(c.PlayWave);
    ui->WaveFileName->setText(QString::fromStdString(c.WaveFileName));
    if (c.BeforeBtn)
        ui->BeforeBtn->setChecked(true);
    if (c.AfterBtn)
        ui->AfterBtn->setChecked(true);
    ui->QuietHours->setChecked(c.QuietHours);
    ui->QuietFrom->setText(QString::fromStdString(c.QuietFrom));
    ui->QuietTo->setText(QString::fromStdString(c.QuietTo));
    ui->QuietDays->setCurrentIndex(c.QuietDays);
    ui->VoiceVolume->setValue(c.VoiceVolume);
    ui->AlarmVolume->setValue(c.AlarmVolume);
    ui->AlarmFade->setText(QString::fromStdString(c.AlarmFade));
    ui->SnoozeMinutes->setText(QString::fromStdString(c.SnoozeMinutes));
    (c.SystemVoice ? ui->SystemVoice : ui->RecordedVoice)->setChecked(true);

    // An empty optional leaves the bevel as it was, at first the Raised and Lowered pair from the
    // constructor.
    if (c.BevelInner)
        sample.setBevelInner(static_cast<BevelPanel::Bevel>(*c.BevelInner));
    if (c.BevelOuter)
        sample.setBevelOuter(static_cast<BevelPanel::Bevel>(*c.BevelOuter));
    ui->BevelWidth->setText(QString::number(c.BevelWidth));
    // The sample is given the width directly too, so its look does not depend on the box's handler
    // having run.
    sample.setBevelWidth(c.BevelWidth);
    ui->BorderWidth->setText(QString::number(c.BorderWidth));
    sample.setBorderWidth(c.BorderWidth);

    sample.setFontColor(platform::ColorFromValue(c.FontColor));
    sample.setColor(platform::ColorFromValue(c.DisplayColor));
    // An empty font name or style leaves that part of the sample's font alone.
    SetSampleFontName(c.FontName);
    ApplyStyle(c.FontStyle);

    ui->StayOnTop->setChecked(c.StayOnTop);
    ui->AllShowHints->setChecked(c.AllShowHints);
    ui->AutoStart->setChecked(c.AutoStart);
    ui->ShowSec->setChecked(c.ShowSec);
    ui->Notifications->setChecked(c.Notifications);
    ui->TrayIcon->setChecked(c.TrayIcon);
    ui->SpeakMessages->setChecked(c.SpeakMessages);
    // Read from the autostart folder, not from the settings, so the box is right even if the entry
    // was removed outside the program.
    ui->LoginStart->setChecked(AutostartOn());
    ui->TitleRes->setChecked(c.TitleRes);
    ui->TitleClock->setChecked(c.TitleClock);
    if (c.AllWin)
        ui->AllWin->setChecked(true);
    if (c.ParentWin)
        ui->ParentWin->setChecked(true);
    // PortableText names keys the same way in every language. SpeakKeyChange writes this format
    // too, and the two must stay alike for a stored key to be read back.
    ui->SpeakKey->setKeySequence(
        QKeySequence::fromString(QString::fromStdString(Options.DialogSettings.SpeakKey), QKeySequence::PortableText));

    // Comes after both bevels, the bevel width and the border width, since the font height is
    // worked out from all four.
    RefitSample();

    // These boxes are filled from the sample, not from the record: where a stored value was
    // unusable, they name the look the sample kept.
    const QFont font = sample.font();
    ui->FontStyle->setEditText(Shown(FontStyleText({font.bold(), font.italic()})));
    ui->FontName->setEditText(font.family());
    ui->BevelOutside->setEditText(Shown(BevelName(static_cast<int>(sample.bevelOuter()))));
    ui->BevelInside->setEditText(Shown(BevelName(static_cast<int>(sample.bevelInner()))));
    ui->RoundMinutes->setCurrentIndex(c.RoundMinutes);
    ui->RoundMode->setCurrentIndex(c.RoundMode);
    ui->MinimumMinutes->setText(QString::number(c.MinimumMinutes));
}

// The lists of choices, filled once: FormShow only picks from them.
void TOption::FillLists()
{
    // Each family once, without the foundries that tell two copies apart.
    static const QRegularExpression foundry(R"( \[[^\]]*\]$)");
    // "Face [Maker]" becomes "Face". The pattern is tied to the end of the name and needs the
    // space, so brackets elsewhere in a name are kept.
    QStringList families;
    for (QString family : QFontDatabase::families())
        families << family.remove(foundry);
    // Two copies of a family become equal only once the foundry is cut off, so the duplicates are
    // removed after the loop.
    families.removeDuplicates();
    families.sort(Qt::CaseInsensitive);
    ui->FontName->addItems(families);
    for (const char* word : FontStyleWords)
        ui->FontStyle->addItem(Shown(word));
    for (QComboBox* box : {ui->BevelOutside, ui->BevelInside}) {
        for (const char* word : BevelWords)
            box->addItem(Shown(word));
    }
    // Each entry carries its minutes as item data, which RoundMinutesChange reads back, so the
    // translated text is never parsed. The entries follow RoundSteps because OptionControlsOf
    // answers with an index into it.
    for (const std::int16_t minutes : RoundSteps)
        ui->RoundMinutes->addItem(QString::fromStdString(RoundStepText(minutes)), minutes);
    // RoundModeChange casts the entry's index to RoundMode, so this order must match the enum's
    // values.
    for (const RoundMode mode : {RoundMode::Up, RoundMode::Nearest, RoundMode::Down})
        ui->RoundMode->addItem(Shown(RoundModeName(mode)));
}

// The sample's font fills what its bevels and border leave of its height.
void TOption::RefitSample()
{
    // Works from the sample's present state, so the callers set the bevel or width first and call
    // this last.
    BevelPanel& sample = *ui->Sample;
    sample.setFontHeight(
        FaceInnerArea({sample.width(), sample.height(), sample.bevelOuter() != BevelPanel::Bevel::None,
                          sample.bevelInner() != BevelPanel::Bevel::None, sample.bevelWidth(), sample.borderWidth()})
            .height);
}

// The font is copied, given the new family and set again, so bold and italic survive a change of
// name.
void TOption::SetSampleFontName(const std::string& name)
{
    if (name.empty())
        return;
    QFont font = ui->Sample->font();
    font.setFamily(QString::fromStdString(name));
    ui->Sample->setFont(font);
}

// Changes only bold and italic and keeps the family. A text that names no style arrives as an
// empty optional and leaves the sample as it is.
void TOption::ApplyStyle(std::optional<FaceFontStyle> style)
{
    if (!style)
        return;
    QFont font = ui->Sample->font();
    font.setBold(style->bold);
    font.setItalic(style->italic);
    ui->Sample->setFont(font);
}

void TOption::OKBtnClick()
{
    // A time that is no time is refused with the conversion's message.
    okRefused_ = true;
    // A conversion that throws leaves the method with okRefused_ still true, so done() ignores the
    // button's own accept. Nothing has reached Clock.Settings by then, because all four boxes are
    // converted before the copy is handed over.
    Options.DialogSettings.QuietFrom = static_cast<std::int16_t>(QuietTimeFromText(Text(ui->QuietFrom->text())));
    Options.DialogSettings.QuietTo = static_cast<std::int16_t>(QuietTimeFromText(Text(ui->QuietTo->text())));
    Options.DialogSettings.AlarmFade = BoundedFromText(ui->AlarmFade->text(), 0, MaxAlarmFade);
    Options.DialogSettings.SnoozeMinutes
        = BoundedFromText(ui->SnoozeMinutes->text(), MinSnoozeMinutes, MaxSnoozeMinutes);
    okRefused_ = false;
    // Compared before the assignment below; after it the two keys are always equal and a new key
    // would go unnoticed.
    const bool newKey = Options.DialogSettings.SpeakKey != Clock.Settings.SpeakKey;
    Clock.Settings = Options.DialogSettings;
    ApplySoundVolumes();
    // Not a setting: the entry itself tells whether the clock starts at login.
    const bool loginStart = ui->LoginStart->isChecked();
    // Only a difference from the entry on disk is acted on, so an unchanged box does not rewrite
    // the file. A failure is reported, but the other settings are already taken over and the
    // dialog still closes.
    if (loginStart != AutostartOn()) {
        if (const auto problem = SetAutostart(loginStart))
            platform::ShowError(
                tr("Horavox cannot change its start at login: %1").arg(QString::fromStdString(*problem)).toStdString());
    }
    // Told once, here, over the dialog; the start after keeps quiet about it.
    if (newKey && Voice.GrabSpeakKey) {
        // Passes on the key just stored. A returned text is the reason it failed; the key stays in
        // the settings all the same.
        if (const auto problem = Voice.GrabSpeakKey(Clock.Settings.SpeakKey))
            platform::ShowError(*problem);
    }
    accept();
}

void TOption::SpeakKeyChange()
{
    // One key, not a sequence of them: the first one pressed.
    const QKeySequence keys = ui->SpeakKey->keySequence();
    // An empty sequence has no element 0, so clearing the box has to be handled apart. "Ctrl+A,
    // Ctrl+B" is cut to "Ctrl+A".
    const QKeySequence key = keys.isEmpty() ? QKeySequence() : QKeySequence(keys[0]);
    // Setting the shortened key signals a change and enters this handler again, now with a count
    // of one, so it goes no deeper.
    if (keys.count() > 1)
        ui->SpeakKey->setKeySequence(key);
    Options.DialogSettings.SpeakKey = key.toString(QKeySequence::PortableText).toStdString();
}

// The button's own action then opens the help at the context it carries.
void TOption::HelpBtnClick()
{
    // Each tab page has a help context of its own, and copying the current page's to the button
    // makes the help open at the topic in view.
    ui->HelpBtn->setProperty("helpContext", ui->TabbedNotebook1->currentWidget()->property("helpContext"));
}

// Like the other check box handlers, this stores into the working copy only; the clock sees
// nothing before OK.
void TOption::PlayVoiceClick()
{
    Options.DialogSettings.PlayVoice = ui->PlayVoice->isChecked();
}

// The six interval handlers and SpeakIntervals must hold the same numbers, or the next FormShow
// would check another button or none.
void TOption::OneMinClick()
{
    Options.DialogSettings.HowOften = 1;
}

void TOption::FiveMinClick()
{
    Options.DialogSettings.HowOften = 5;
}

void TOption::TenMinClick()
{
    Options.DialogSettings.HowOften = 10;
}

void TOption::FifteenMinClick()
{
    Options.DialogSettings.HowOften = 15;
}

void TOption::ThirtyMinClick()
{
    Options.DialogSettings.HowOften = 30;
}

void TOption::SixtyMinClick()
{
    Options.DialogSettings.HowOften = 60;
}

void TOption::PlayWaveClick()
{
    Options.DialogSettings.PlayWave = ui->PlayWave->isChecked();
}

void TOption::WaveFileNameChange()
{
    Options.DialogSettings.WaveFile = Text(ui->WaveFileName->text());
}

void TOption::Button2Click()
{
    platform::OpenFileDialog dialog(this, tr("Wav Files | *.wav"));
    dialog.widenToDecodedSounds("*.wav");
    const QString path = dialog.execute();
    // An empty path means the file dialog was cancelled, and the old name stays.
    if (path.isEmpty())
        return;
    // Setting the text runs WaveFileNameChange, which stores the path, so it is not stored here.
    ui->WaveFileName->setText(path);
}

// 1 stands for before and 2 for after; OptionControlsOf reads the same two numbers back.
void TOption::BeforeBtnClick()
{
    Options.DialogSettings.BeforeAfter = 1;
}

void TOption::AfterBtnClick()
{
    Options.DialogSettings.BeforeAfter = 2;
}

void TOption::RecordedVoiceClick()
{
    Options.DialogSettings.SystemVoice = false;
}

void TOption::SystemVoiceClick()
{
    Options.DialogSettings.SystemVoice = true;
}

void TOption::FontNameChange()
{
    const std::string name = Text(ui->FontName->currentText());
    SetSampleFontName(name);
    Options.DialogSettings.FontName = name;
    // The style is read again along with the name, so the copy holds the pair that the two boxes
    // show.
    Options.DialogSettings.FontStyle = Stored(ui->FontStyle->currentText(), FontStyleWords);
    ApplyStyle(FontStyleFromText(Options.DialogSettings.FontStyle.str()));
    ui->Sample->setFontHeight(ui->Sample->height() - 20);
}

// The translated word is turned back before it is stored, and the style is then read from the
// stored text, just as FormShow reads it.
void TOption::FontStyleChange()
{
    Options.DialogSettings.FontStyle = Stored(ui->FontStyle->currentText(), FontStyleWords);
    ApplyStyle(FontStyleFromText(Options.DialogSettings.FontStyle.str()));
}

void TOption::BevelOutsideChange()
{
    // A text that is no bevel name, such as a half-typed word, changes neither the sample nor the
    // copy; both keep the last bevel that was named in full.
    if (const auto bevel = BevelFromName(Stored(ui->BevelOutside->currentText(), BevelWords))) {
        ui->Sample->setBevelOuter(static_cast<BevelPanel::Bevel>(*bevel));
        Options.DialogSettings.BevelOuter = *bevel;
    }
    RefitSample();
}

void TOption::BevelInsideChange()
{
    if (const auto bevel = BevelFromName(Stored(ui->BevelInside->currentText(), BevelWords))) {
        ui->Sample->setBevelInner(static_cast<BevelPanel::Bevel>(*bevel));
        Options.DialogSettings.BevelInner = *bevel;
    }
    RefitSample();
}

void TOption::BevelWidthChange()
{
    // Converted before anything is changed: an emptied box or a stray letter throws here, and the
    // sample and the copy both keep the former width.
    const std::int16_t width = WidthFromText(ui->BevelWidth->text());
    ui->Sample->setBevelWidth(width);
    Options.DialogSettings.BevelWidth = width;
    RefitSample();
}

void TOption::BorderWidthChange()
{
    const std::int16_t width = WidthFromText(ui->BorderWidth->text());
    ui->Sample->setBorderWidth(width);
    Options.DialogSettings.BorderWidth = width;
    RefitSample();
}

void TOption::FontColorBtnClick()
{
    // The field is passed by reference, so ChooseColor has already stored the new colour in the
    // copy when it returns true. After a cancel the field is unchanged.
    if (!ChooseColor(Options.DialogSettings.FontColor))
        return;
    ui->Sample->setFontColor(platform::ColorFromValue(Options.DialogSettings.FontColor));
    // Saving comes last because it throws when the file cannot be written; by then the copy and
    // the sample already have the colour.
    SaveCustomColors();
}

void TOption::BackColorBtnClick()
{
    if (!ChooseColor(Options.DialogSettings.DisplayColor))
        return;
    ui->Sample->setColor(platform::ColorFromValue(Options.DialogSettings.DisplayColor));
    SaveCustomColors();
}

void TOption::StayOnTopClick()
{
    Options.DialogSettings.StayOnTop = ui->StayOnTop->isChecked();
}

void TOption::AutoStartClick()
{
    Options.DialogSettings.AutoStart = ui->AutoStart->isChecked();
}

void TOption::NotificationsClick()
{
    Options.DialogSettings.Notifications = ui->Notifications->isChecked();
}

void TOption::TrayIconClick()
{
    Options.DialogSettings.TrayIcon = ui->TrayIcon->isChecked();
}

void TOption::SpeakMessagesClick()
{
    Options.DialogSettings.SpeakMessages = ui->SpeakMessages->isChecked();
}

void TOption::ShowSecClick()
{
    Options.DialogSettings.ShowSec = ui->ShowSec->isChecked();
}

void TOption::AllShowHintsClick()
{
    Options.DialogSettings.ShowHints = ui->AllShowHints->isChecked();
}

void TOption::TitleResClick()
{
    Options.DialogSettings.TitleBarRes = ui->TitleRes->isChecked();
}

void TOption::TitleClockClick()
{
    Options.DialogSettings.TitleBarClock = ui->TitleClock->isChecked();
}

void TOption::AllWinClick()
{
    // Only the checked button may store its number, so an event from the one being switched off
    // cannot overwrite its partner's choice.
    if (ui->AllWin->isChecked())
        Options.DialogSettings.AllWindows = 1;
}

void TOption::ParentWinClick()
{
    // Stores 2, though OptionControlsOf shows any value other than 1 as this button.
    if (ui->ParentWin->isChecked())
        Options.DialogSettings.AllWindows = 2;
}

void TOption::QuietHoursClick()
{
    Options.DialogSettings.QuietHours = ui->QuietHours->isChecked();
}

void TOption::QuietDaysChange()
{
    // The index itself is the stored value. FillLists does not fill this list, so the entries in
    // the layout must stand in the order of the QuietDays values.
    Options.DialogSettings.QuietDays = static_cast<std::int16_t>(ui->QuietDays->currentIndex());
}

void TOption::VoiceVolumeChange()
{
    Options.DialogSettings.VoiceVolume = static_cast<std::int16_t>(ui->VoiceVolume->value());
    // The label follows the slider from here, so a stored 75 reads "75 %" while the user is still
    // dragging.
    ui->VoiceVolumeText->setText(PercentText(Options.DialogSettings.VoiceVolume));
}

void TOption::AlarmVolumeChange()
{
    Options.DialogSettings.AlarmVolume = static_cast<std::int16_t>(ui->AlarmVolume->value());
    ui->AlarmVolumeText->setText(PercentText(Options.DialogSettings.AlarmVolume));
}

void TOption::RoundMinutesChange()
{
    // Takes the minutes from the entry's data: "6 minutes" gives 6. With no entry current the data
    // is empty and converts to 0.
    Options.DialogSettings.Billing.RoundMinutes = static_cast<std::int16_t>(ui->RoundMinutes->currentData().toInt());
}

void TOption::RoundModeChange()
{
    Options.DialogSettings.Billing.Mode = static_cast<RoundMode>(ui->RoundMode->currentIndex());
}

void TOption::MinimumMinutesChange()
{
    // A text that is no number throws before the assignment, so the previous minimum stays in the
    // copy.
    Options.DialogSettings.Billing.MinimumMinutes = MinimumMinutesFromText(Text(ui->MinimumMinutes->text()));
}

void TOption::FormClose()
{
    // The deletion waits for the event loop, so the click handler and done(), still on the call
    // stack, finish on a living object. A second call before then changes nothing.
    deleteLater();
}

// Runs the colour dialog with the custom colours from their file and returns false on cancel, with
// value untouched. On true the custom colours are updated in memory only; the caller writes them
// with SaveCustomColors.
bool TOption::ChooseColor(std::int32_t& value)
{
    // The folder and the name are simply joined, so ProgramFolder must end with a separator.
    const std::string path = Clock.ProgramFolder + CustomColorsFileName;
    if (platform::FileExists(path))
        customColors_.Load(path);
    // The dialog's custom colours are the list's for the time it runs.
    for (int slot = 0; slot < CustomColorCount; ++slot) {
        // A slot without a readable colour is shown white. As all the slots are taken back after a
        // choice, it then gets a line of its own with FFFFFF.
        const auto color = customColors_.Color(slot);
        platform::SetCustomColor(slot, color ? platform::ColorFromValue(static_cast<std::int32_t>(*color)) : Qt::white);
    }
    const std::optional<QColor> chosen = platform::ColorDialog(this, lastColor_);
    if (!chosen)
        return false;
    // Reached only after a choice, so custom colours edited before a cancel are dropped. A pure
    // red in slot 0 is kept as "ColorA=0000FF", red being the low byte.
    for (int slot = 0; slot < CustomColorCount; ++slot)
        customColors_.SetColor(slot, static_cast<std::uint32_t>(ColorValue(platform::CustomColor(slot))));
    // Both colour buttons share this, so the next dialog opens on the colour chosen last,
    // whichever button it was for.
    lastColor_ = *chosen;
    value = ColorValue(*chosen);
    return true;
}

void TOption::SaveCustomColors()
{
    // The same path that ChooseColor loads from. Lines that belong to no slot are written back as
    // they were read.
    customColors_.Save(Clock.ProgramFolder + CustomColorsFileName);
}
