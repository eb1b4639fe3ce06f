#pragma once

#include "support/Fakes.h"
#include "support/ProcessState.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace forms_test {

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

    testing_support::FakeServices fakes;
    QWidget window;
    std::vector<std::string> log;
};

} // namespace forms_test
