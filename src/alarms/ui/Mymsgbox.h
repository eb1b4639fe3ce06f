// SPDX-License-Identifier: GPL-3.0-or-later
// The message alarm's window (TMsgAlrm): repeats its sound every minute until OK, or snoozes.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QTextEdit;

namespace Ui {
class MsgAlrm;
}
namespace platform {
class BitBtn;
class DesktopNotice;
struct NoticeContent;
} // namespace platform

// The window of a message alarm: modeless, above other windows, repeating the
// alarm's sound at the start of every minute until OK (or Escape); Snooze
// closes it and shows it again later. Make it with new: it
// deletes itself when it closes.
class TMsgAlrm : public QWidget {
    Q_OBJECT

public:
    TMsgAlrm();
    ~TMsgAlrm() override;

    // Sets the memo's text, which is also what a screen reader reads.
    void SetMessage(const QString& text);
    // Says the message aloud with each minute's sound, as
    // Settings.SpeakMessages allows (see SpeakMessageAlarm).
    void SpeakEachMinute();

    // Shows it on the desktop's notification list too, until the window
    // closes; the notice's actions (ok, snooze, show) answer as the window does.
    void ShowNotice(const platform::NoticeContent& content);

    // Handlers.
    void OKBtnClick();
    void SnoozeBtnClick();
    void Timer1Timer();
    void FormClose();

    QTextEdit* Memo1;
    platform::BitBtn* OKBtn;
    QPushButton* SnoozeBtn;
    QLabel* AlarmWav;
    QLabel* AlarmTime;
    QTimer Timer1;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void NoticeAnswered(const QString& action, const QString& activationToken);

    std::unique_ptr<Ui::MsgAlrm> ui;
    std::string message_; // as the alarm gave it
    bool speaks_ = false;
    // This minute's words are still to be said.
    bool speechDue_ = false;
    std::unique_ptr<platform::DesktopNotice> notice_;
};

// The message window opened last; null once it has closed.
extern QPointer<TMsgAlrm> MsgAlrm;

// Lets the alarm scans open message windows and close main for a console
// program.
void InstallAlarmWindowsFor(QWidget& main);
