// SPDX-License-Identifier: GPL-3.0-or-later
// The About window (TAboutBox), opened modally from the speedbar.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutBox;
}

// The About window, opened modally. Make it with new: it deletes itself when
// it closes, so every opening makes a new one.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Handlers.
    void FormActivate();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    std::unique_ptr<Ui::AboutBox> ui;
};
