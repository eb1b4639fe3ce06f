// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up window (TSplashform), frameless and centred, gone 3.5 seconds after the clock starts.
#include "info/ui/Splash.h"

#include "info/ui/InfoWindows.h"
#include "platform/Dispatch.h"

#include "ui_Splash.h"

TSplashform::TSplashform(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Splashform>())
    , Timer1(this)
{
    ui->setupUi(this);
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // It goes away by itself; it must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    ui->Panel1->setBevelWidth(3);
    StyleTitleLines(*ui->ProductName, *ui->Version, *ui->Copyright);
    CentreOnScreen(*this);

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(3500);
    connect(&Timer1, &QTimer::timeout, this, platform::Handler(this, &TSplashform::Timer1Timer));
    Timer1.start();
}

TSplashform::~TSplashform() = default;

void TSplashform::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    platform::RunHandler([this] { FormShow(); });
}

void TSplashform::FormShow()
{
    ui->Version->setText(VersionText());
}

void TSplashform::Timer1Timer()
{
    // The timer repeats until stopped. It is a member of this window and is signalling now, so the
    // deletion is left to the event loop.
    Timer1.stop();
    deleteLater();
}
