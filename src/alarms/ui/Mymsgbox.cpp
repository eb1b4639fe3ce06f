// SPDX-License-Identifier: GPL-3.0-or-later
// The message alarm's window (TMsgAlrm): repeats its sound every minute until OK, or snoozes.
#include "alarms/ui/Mymsgbox.h"

#include "alarms/AlarmRecord.h"
#include "alarms/AlarmScans.h"
#include "alarms/Snooze.h"
#include "alarms/SpokenMessage.h"
#include "clock/ClockState.h"
#include "clock/Notices.h"
#include "clock/Settings.h"
#include "info/ui/InfoWindows.h"
#include "platform/Convert.h"
#include "platform/Dispatch.h"
#include "platform/Services.h"
#include "platform/forms/Accessibility.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/Front.h"

#include "ui_Mymsgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextDocument>

QPointer<TMsgAlrm> MsgAlrm;

TMsgAlrm::TMsgAlrm()
    : ui(std::make_unique<Ui::MsgAlrm>())
{
    ui->setupUi(this);
    Memo1 = ui->Memo1;
    OKBtn = ui->OKBtn;
    SnoozeBtn = ui->SnoozeBtn;
    AlarmWav = ui->AlarmWav;
    AlarmTime = ui->AlarmTime;
    // No owner: it stays in view while the main window is minimised.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(330, 109);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, memo.color(QPalette::Button));
    Memo1->setPalette(memo);
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
    platform::NameForAccessibility(*this);
    // Read out at once, its text as its description.
    platform::SetAccessibleRole(*this, QAccessible::AlertMessage);
    CentreOnScreen(*this);
    connect(OKBtn, &QPushButton::clicked, this, platform::Handler(this, &TMsgAlrm::OKBtnClick));
    connect(SnoozeBtn, &QPushButton::clicked, this, platform::Handler(this, &TMsgAlrm::SnoozeBtnClick));
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, platform::Handler(this, &TMsgAlrm::Timer1Timer));
    Timer1.start();
}

TMsgAlrm::~TMsgAlrm() = default;

void TMsgAlrm::SetMessage(const QString& text)
{
    message_ = text.toStdString();
    Memo1->setPlainText(text);
    Memo1->setAccessibleName(text);
    setAccessibleDescription(text);
}

void TMsgAlrm::SpeakEachMinute()
{
    speaks_ = Clock.Settings.SpeakMessages;
}

void TMsgAlrm::ShowNotice(const platform::NoticeContent& content)
{
    notice_ = ShowClockNotice(content);
    if (notice_)
        connect(notice_.get(), &platform::DesktopNotice::answered, this,
            [this](const QString& action, const QString& token) {
                platform::RunHandler([&] { NoticeAnswered(action, token); });
            });
}

void TMsgAlrm::NoticeAnswered(const QString& action, const QString& activationToken)
{
    if (action == "ok")
        OKBtn->click();
    else if (action == "snooze" && !SnoozeBtn->isHidden())
        SnoozeBtn->click();
    else if (action == "show")
        platform::BringForward(*this, activationToken);
}

void TMsgAlrm::OKBtnClick()
{
    // The button's own action closes the window after this.
    platform::MessageBeep(0);
}

void TMsgAlrm::SnoozeBtnClick()
{
    const std::string snoozed = SnoozeMessage(AlarmWav->text().toStdString(), message_);
    close();
    platform::AnnounceAsWindowGoes(*this, QString::fromStdString(snoozed));
}

void TMsgAlrm::keyPressEvent(QKeyEvent* event)
{
    // Escape answers as OK does, beep included.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        OKBtn->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TMsgAlrm::Timer1Timer()
{
    if (AlarmTime->text() == "AlarmTime")
        AlarmTime->setText("0");
    if (platform::StrToInt(AlarmTime->text().toStdString()) < 1)
        AlarmTime->setText("60");
    const std::int32_t counter = platform::StrToInt(AlarmTime->text().toStdString());
    const bool ownSound = AlarmWav->text() != NoSoundFile;
    if (counter > 55 && ownSound)
        platform::sndPlaySound(AlarmWav->text().toStdString(),
            platform::SND_ASYNC | platform::SND_NOSTOP | platform::SND_ALARM | platform::SND_FADEIN);
    // The words after the first seconds of the alarm's own sound and after
    // the spoken minute, so that both are heard; over a sound that goes on
    // and on.
    speechDue_ = speechDue_ || (speaks_ && counter == 60);
    if (speechDue_ && (!ownSound || counter <= 55) && (!platform::services().sound->busy() || counter <= 50)) {
        speechDue_ = false;
        SpeakMessageAlarm(message_, AlarmWav->text().toStdString());
    }
    AlarmTime->setText(QString::fromStdString(platform::IntToStr(counter - 1)));
}

void TMsgAlrm::FormClose()
{
    notice_.reset();
    deleteLater();
}

void TMsgAlrm::closeEvent(QCloseEvent* event)
{
    platform::RunHandler([this] { FormClose(); });
    QWidget::closeEvent(event);
}

namespace {

// Every other message window that shows.
QList<QWidget*> OtherMessageWindows(const QWidget& window)
{
    QList<QWidget*> others;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && qobject_cast<TMsgAlrm*>(other))
            others << other;
    }
    return others;
}

class MessageAlarmWindows : public AlarmWindows {
public:
    explicit MessageAlarmWindows(QWidget& main)
        : main_(&main)
    {
    }

    void ShowMessageAlarm(const std::string& alarmWav, const std::string& text) override
    {
        TMsgAlrm& window = Open(alarmWav, text);
        window.SpeakEachMinute();
        platform::NoticeContent notice = ClockNotice(TMsgAlrm::tr("Alarm"), QString::fromStdString(text));
        notice.actions = {{"ok", TMsgAlrm::tr("OK")}, {"snooze", TMsgAlrm::tr("Snooze")}};
        notice.critical = true;
        notice.category = "x-horavox.alarm";
        window.ShowNotice(notice);
    }

    void ShowMissedAlarms(const std::string& list) override
    {
        TMsgAlrm& window = Open(NoSoundFile, list);
        const QString title = QCoreApplication::translate("AlarmScans", MissedAlarmsTitle);
        window.setWindowTitle(title);
        // A report of what did not ring: snoozed, it would come back as a
        // message alarm of its own.
        window.SnoozeBtn->hide();
        platform::NoticeContent notice = ClockNotice(title, QString::fromStdString(list));
        notice.actions = {{"show", TMsgAlrm::tr("Show")}};
        notice.category = "x-horavox.alarm";
        window.ShowNotice(notice);
    }

    void CloseClock() override
    {
        // After the scans, so every alarm of the minute acts before the files are written.
        if (main_)
            QTimer::singleShot(0, main_.data(), [main = main_.data()] { main->close(); });
    }

private:
    static TMsgAlrm& Open(const std::string& alarmWav, const std::string& text)
    {
        MsgAlrm = new TMsgAlrm;
        // Several alarms of one minute: each new window shows the title bar
        // of the one before.
        CascadePast(*MsgAlrm, OtherMessageWindows(*MsgAlrm));
        MsgAlrm->AlarmWav->setText(QString::fromStdString(alarmWav));
        MsgAlrm->show();
        MsgAlrm->SetMessage(QString::fromStdString(text));
        return *MsgAlrm;
    }

    QPointer<QWidget> main_;
};

} // namespace

void InstallAlarmWindowsFor(QWidget& main)
{
    static std::unique_ptr<MessageAlarmWindows> windows;
    windows = std::make_unique<MessageAlarmWindows>(main);
    InstallAlarmWindows(windows.get());
}
