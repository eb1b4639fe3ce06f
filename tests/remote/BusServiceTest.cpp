#include "remote/BusService.h"
#include "alarms/NextOccurrence.h"
#include "clock/ProcessState.h"
#include "support/Fakes.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <string>
#include <vector>

namespace {

class RecordingControl : public ClockControl {
public:
    void ShowClock() override { calls.push_back("show"); }
    void ShowAlarms() override { calls.push_back("alarms"); }
    void ShowOptions() override { calls.push_back("options"); }
    void OpenCountDown(std::int64_t seconds) override { calls.push_back("down " + std::to_string(seconds)); }
    void OpenCountUp(double rate) override { calls.push_back("up " + std::to_string(rate)); }
    void CloseClock() override { calls.push_back("close"); }

    std::vector<std::string> calls;
};

struct Answer {
    int status;
    std::string out;
};

class Bus : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        fakes.clock.set(1995, 11, 15, 10, 30, 20);
        ASSERT_TRUE(StartBusService(control));
    }
    void TearDown() override { StopBusService(); }

    // gdbus, with this clock's event loop running to answer it.
    Answer gdbus(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("gdbus", QStringList {"call", "--session", "-d", BusName, "-o", BusPath} + arguments);
        while (process.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The windows' requests run from the event loop.
        QCoreApplication::processEvents();
        return {process.exitCode(), process.readAll().toStdString()};
    }
    Answer method(const QString& name, const QStringList& arguments = {})
    {
        return gdbus(QStringList {"-m", QString(BusInterface) + "." + name} + arguments);
    }

    int argc = 1;
    char name[8] = "horavox";
    char* argv[2] = {name, nullptr};
    QCoreApplication app {argc, argv};
    testing_support::FakeServices fakes;
    RecordingControl control;
};

TEST_F(Bus, MethodsReachTheClock)
{
    const struct {
        const char* method;
        QStringList arguments;
        const char* call;
    } cases[] = {{"CountDown", {"90"}, "down 90"}, {"CountDown", {"359999"}, "down 359999"},
        {"CountUp", {"12.5"}, "up 12.500000"}, {"CountUp", {"0"}, "up 0.000000"}, {"Show", {}, "show"},
        {"ShowAlarms", {}, "alarms"}, {"ShowOptions", {}, "options"}, {"Quit", {}, "close"}};
    for (const auto& c : cases) {
        control.calls.clear();
        const Answer answer = method(c.method, c.arguments);
        EXPECT_EQ(answer.status, 0) << c.method << ": " << answer.out;
        EXPECT_EQ(control.calls, std::vector<std::string> {c.call}) << c.method;
    }
}

TEST_F(Bus, SayCutsInWithThePhrase)
{
    EXPECT_EQ(method("Say", {"time"}).status, 0);
    EXPECT_EQ(fakes.sound.cutIns, 1);
    EXPECT_EQ(fakes.sound.requests.size(), 2u); // ten thirty
    EXPECT_EQ(method("Say", {"next"}).status, 0);
    EXPECT_EQ(fakes.sound.cutIns, 2);
}

TEST_F(Bus, BadArgumentsAreRefusedAndChangeNothing)
{
    const struct {
        const char* method;
        QStringList arguments;
        const char* message;
    } cases[] = {{"Say", {"now"}, "Say takes time, date or next, not 'now'"},
        {"CountDown", {"0"}, "a count-down takes 1 second to 99:59:59"},
        {"CountDown", {"360000"}, "a count-down takes 1 second to 99:59:59, not 360000 seconds"},
        {"CountUp", {" -1"}, "an hourly rate is a number from 0 to 999999999.99"}};
    for (const auto& c : cases) {
        const Answer answer = method(c.method, c.arguments);
        EXPECT_NE(answer.status, 0) << c.method;
        EXPECT_NE(answer.out.find(std::string(InvalidArgsError) + ": " + c.message), std::string::npos)
            << c.method << ": " << answer.out;
    }
    EXPECT_TRUE(control.calls.empty());
    EXPECT_EQ(fakes.sound.sequences, 0);
}

TEST_F(Bus, PropertiesTellTheNextAlarm)
{
    const auto all = [&] { return gdbus({"-m", "org.freedesktop.DBus.Properties.GetAll", BusInterface}).out; };
    EXPECT_EQ(all(), "({'NextAlarm': <''>, 'NextAlarmText': <''>, 'Speaking': <false>},)\n");
    AlarmTable[1].Kind = KindOnce;
    AlarmTable[1].Active = true;
    AlarmTable[1].AlarmText = "Call Bob";
    AlarmTable[1].NextAt = platform::EncodeDate(1995, 11, 16) + platform::EncodeTime(7, 30, 0, 0);
    fakes.sound.busyAnswer = true;
    EXPECT_EQ(all(), "({'NextAlarm': <'1995-11-16T07:30:00'>, 'NextAlarmText': <'Call Bob'>, 'Speaking': <true>},)\n");
}

TEST_F(Bus, AFiringAlarmIsSignalled)
{
    QProcess monitor;
    monitor.start("stdbuf", {"-oL", "gdbus", "monitor", "--session", "-d", BusName});
    ASSERT_TRUE(monitor.waitForStarted());
    // gdbus watches once it has found the owner.
    std::string said;
    for (int i = 0; i < 500 && said.find("is owned by") == std::string::npos; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        monitor.waitForReadyRead(10);
        said += monitor.readAll().toStdString();
    }
    ASSERT_TRUE(Process.AlarmFired);
    Process.AlarmFired("Call Bob");
    std::string seen;
    for (int i = 0; i < 300 && seen.find("Call Bob") == std::string::npos; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        monitor.waitForReadyRead(10);
        seen += monitor.readAll().toStdString();
    }
    monitor.kill();
    monitor.waitForFinished();
    EXPECT_NE(seen.find("org.horavox.Horavox1.AlarmFired ('Call Bob',)"), std::string::npos) << seen;
}

} // namespace
