// SPDX-License-Identifier: GPL-3.0-or-later
// What the form control tests share: a shown, active window and a log of the events raised.
#pragma once

#include "support/Fakes.h"
#include "support/Reset.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace forms_test {

// One step of a table: what is done, and the events it must raise.
struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> events;
};

// A shown, active window for the controls under test and a log of the
// events they raise.
class FormTest : public testing::Test {
protected:
    FormTest()
    {
        testing_support::ResetProcessState();
        window.resize(300, 200);
    }

    void Show()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The log since the last call.
    std::vector<std::string> Events()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    // Runs act on the next modal window once it is open. Whatever is still
    // modal 10 s later is rejected, so a test that fails cannot hang.
    void WhenModal(std::function<void(QWidget&)> act)
    {
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                poll->deleteLater();
                poll->stop();
                act(*modal);
            }
        });
        poll->start(10);
        QTimer::singleShot(10000, &window, [] {
            while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
    }

    void Run(const std::vector<Step>& steps)
    {
        Events();
        for (const Step& step : steps) {
            step.act();
            EXPECT_EQ(Events(), step.events) << step.what;
        }
    }

    testing_support::FakeServices fakes;
    QWidget window;
    std::vector<std::string> log;
};

} // namespace forms_test
