// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window that shows the time each second: what the idle-cost benchmark holds the clock against.
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label;
    label.setWindowTitle("Bare label");
    label.resize(180, 100);
    label.setAlignment(Qt::AlignCenter);
    QTimer timer;
    QObject::connect(
        &timer, &QTimer::timeout, &label, [&label] { label.setText(QTime::currentTime().toString("h:mm:ss AP")); });
    timer.start(1000);
    label.show();
    return app.exec();
}
