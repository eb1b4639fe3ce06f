#include "app/Placeholders.h"

#include "timers/Timedown.h"
#include "timers/Timeup.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget* StandIn(QWidget* window, const QString& title)
{
    window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(title + " will open here in a coming version.", window));
    return window;
}

void ShowModal(QWidget* owner, const QString& title)
{
    QDialog dialog(owner);
    StandIn(&dialog, title);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.layout()->addWidget(buttons);
    dialog.exec();
}

} // namespace


void ShowAlarmEditor(QWidget* owner)
{
    ShowModal(owner, "Alarms");
}

// Each a new window that deletes itself when it closes.
void ShowCountUpTimer()
{
    (new TTimerUp)->show();
}

void ShowCountDownTimer()
{
    (new TTimerDown)->show();
}
