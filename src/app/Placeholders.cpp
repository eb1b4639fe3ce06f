/*
 * Builds simple windows that show only a title and a label saying what will open there. The three
 * public functions pick a title and a style: ShowModal blocks in exec until the dialog is
 * answered, while ShowModeless returns at once and leaves its window on screen.
 */
#include "app/Placeholders.h"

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
    // StandIn must have run first: it gives the dialog the layout that the buttons join.
    dialog.layout()->addWidget(buttons);
    dialog.exec();
}

// Modeless, and gone when closed.
void ShowModeless(const QString& title)
{
    QWidget* window = StandIn(new QWidget, title);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace


void ShowOptionsDialog(QWidget* owner)
{
    ShowModal(owner, "Preferences");
}

void ShowCountUpTimer()
{
    ShowModeless("Count up");
}

void ShowCountDownTimer()
{
    ShowModeless("Count Down");
}
