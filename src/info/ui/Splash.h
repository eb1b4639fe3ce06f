// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up window (TSplashform), frameless and centred, gone 3.5 seconds after the clock starts.
#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class Splashform;
}

// The start-up window: no frame, above every other window, centred. Make it
// with new: it removes and deletes itself 3.5 seconds after the message loop
// starts.
class TSplashform : public QWidget {
    Q_OBJECT

public:
    explicit TSplashform(QWidget* parent = nullptr);
    ~TSplashform() override;

    // Handlers.
    void FormShow();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::Splashform> ui;
    QTimer Timer1;
};
