// SPDX-License-Identifier: GPL-3.0-or-later
// The About window (TAboutBox), opened modally from the speedbar.
#include "info/ui/About.h"

#include "Version.h"
#include "info/ui/InfoWindows.h"
#include "platform/Dispatch.h"
#include "platform/forms/BorderIcons.h"

#include <QShowEvent>

#include "ui_About.h"

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AboutBox>())
{
    ui->setupUi(this);
    // A fixed border and a caption, without a system menu or close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
    ui->Panel1->setBevelWidth(2);
    ui->Panel1->setBorderWidth(1);
    ui->Panel1->setFontColor(Qt::white);
    StyleTitleLines(*ui->ProductName, *ui->Version, *ui->Copyright);
    // The project's page only when the build was told it: none is made up.
    if (const QString homepage = HORAVOX_HOMEPAGE; !homepage.isEmpty())
        ui->Memo1->append("<p align=\"center\">" + homepage.toHtmlEscaped() + "</p>");
    CentreOnScreen(*this);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

// A modal window is active from the moment it appears, and the layout's
// version text must never be seen: being shown counts as an activation.
void TAboutBox::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        platform::RemoveBorderIcons(*this);
    QDialog::showEvent(event);
    platform::RunHandler([this] { FormActivate(); });
}

void TAboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        platform::RunHandler([this] { FormActivate(); });
}

// Every way of closing ends here: OK, Enter, Escape and the window's close.
void TAboutBox::done(int result)
{
    QDialog::done(result);
    platform::RunHandler([this] { FormClose(); });
}

void TAboutBox::FormActivate()
{
    ui->OkBtn->setVisible(true);
    ui->Version->setText(VersionText());
}

void TAboutBox::FormClose()
{
    deleteLater();
}
