#include "alarms/AlarmEditing.h"
#include "alarms/AlarmListLine.h"
#include "alarms/AlarmTable.h"
#include "alarms/Alarmst.h"
#include "clock/Program.h"
#include "platform/Format.h"
#include "support/Fakes.h"
#include "support/ProcessState.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        platform::FormatConventions().ShortDateFormat = "mm/dd/yy";
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
    }

    testing_support::FakeServices fakes;
};

TEST_F(Editor, Smoke)
{
    auto* dialog = new TAlarmSet;
    dialog->show();
    QTest::qWait(50);
    for (const auto& m : fakes.errors.messages)
        ADD_FAILURE() << m;
    EXPECT_EQ(dialog->findChild<QLineEdit*>("STimeHour")->text(), "12");
    delete dialog;
}

} // namespace
