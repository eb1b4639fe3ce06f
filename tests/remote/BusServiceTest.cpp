// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the clock on the session bus: its methods, bad arguments, properties, the fired signal.
#include "remote/BusService.h"
#include "alarms/AlarmState.h"
#include "alarms/NextOccurrence.h"
#include "alarms/Snooze.h"
#include "clock/ClockState.h"
#include "clock/SingleInstance.h"
#include "platform/Files.h"
#include "platform/LineChannel.h"
#include "remote/InstanceChannel.h"
#include "remote/RemoteState.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class RecordingControl : public ClockControl {
public:
    void ShowClock() override { calls.push_back("show"); }
    void ShowAlarms() override { calls.push_back("alarms"); }
    void ShowOptions() override { calls.push_back("options"); }
    void OpenCountDown(std::int64_t seconds) override { calls.push_back("down " + std::to_string(seconds)); }
    void OpenCountUp(double rate) override { calls.push_back("up " + std::to_string(rate)); }
    int OpenTimerWindows() const override
    {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
            [](const std::string& call) { return call.starts_with("down") || call.starts_with("up"); }));
    }
    void CloseClock() override { calls.push_back("close"); }

    std::vector<std::string> calls;
};

struct Answer {
    int status;
    std::string out;
};

// A clock's event loop, services and windows, as a request finds them once
// the first activation has read the settings.
class AskedClock : public ::testing::Test {
protected:
    AskedClock() { Clock.FirstActivationDone = true; }

    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are members declared before app: built earlier and destroyed later.
    int argc = 1;
    char name[8] = "horavox";
    char* argv[2] = {name, nullptr};
    QCoreApplication app {argc, argv};
    testing_support::FakeServices fakes;
    RecordingControl control;
};

class Bus : public AskedClock {
protected:
    void SetUp() override
    {
        testing_support::ResetProcessState();
        Clock.FirstActivationDone = true;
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
        // waitForFinished would block this thread, whose event loop has to answer the call, and
        // gdbus would wait in vain. Turning the loop in slices of up to 10 ms serves the request
        // and also lets QProcess notice the exit.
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

    // The clock's signals as gdbus monitor prints them, watched from outside
    // as a desktop widget would, once gdbus has found the clock.
    struct Monitor {
        Monitor()
        {
            process.start("stdbuf", {"-oL", "gdbus", "monitor", "--session", "-d", BusName});
            for (int i = 0; i < 500 && process.waitForStarted() && seen.find("is owned by") == std::string::npos; ++i)
                watch(10);
        }
        ~Monitor()
        {
            process.kill();
            process.waitForFinished();
        }
        bool started() const { return process.state() == QProcess::Running; }
        // Runs this clock's event loop for ms, adding what gdbus printed to seen.
        void watch(int ms)
        {
            for (int i = 0; i < ms / 10; ++i) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                process.waitForReadyRead(10);
                seen += process.readAll().toStdString();
            }
        }

        QProcess process;
        std::string seen;
    };
};

TEST_F(Bus, MethodsReachTheClock)
{
    // 359999 seconds is 99 * 3600 + 59 * 60 + 59, or 99:59:59, the longest count-down accepted;
    // 360000 is refused in a later test.
    const struct {
        const char* method;
        QStringList arguments;
        const char* call;
    } cases[] = {{"CountDown", {"90"}, "down 90"}, {"CountDown", {"359999"}, "down 359999"},
        {"CountUp", {"12.5"}, "up 12.500000"}, {"CountUp", {"0"}, "up 0.000000"}, {"Show", {}, "show"},
        {"ShowAlarms", {}, "alarms"}, {"ShowOptions", {}, "options"}, {"Quit", {}, "close"}};
    for (const auto& c : cases) {
        // Emptied for each case, so the comparison below also proves that the method made exactly
        // one call.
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
    // Messages are searched for as part of the output, so the case for 0 may stop before the
    // closing ", not 0 seconds". The space before -1 keeps gdbus from taking it for an option.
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

TEST_F(Bus, TimersBeyondTheMostOpenAreRefusedAndChangeNothing)
{
    for (int i = 0; i < 40; ++i) {
        const Answer answer = i % 2 ? method("CountUp", {"0"}) : method("CountDown", {"90"});
        if (i < MostTimerWindows) {
            EXPECT_EQ(answer.status, 0) << i << answer.out;
        } else {
            EXPECT_NE(answer.status, 0) << i;
            EXPECT_NE(answer.out.find("org.horavox.Horavox1.Error.TooManyTimers"), std::string::npos) << answer.out;
        }
    }
    EXPECT_EQ(control.OpenTimerWindows(), MostTimerWindows);
}

TEST_F(Bus, PropertiesTellTheNextAlarm)
{
    const auto all = [&] { return gdbus({"-m", "org.freedesktop.DBus.Properties.GetAll", BusInterface}).out; };
    EXPECT_EQ(all(), "({'NextAlarm': <''>, 'NextAlarmText': <''>, 'Speaking': <false>},)\n");
    Alarms.AlarmTable[1].Kind = KindOnce;
    Alarms.AlarmTable[1].Active = true;
    Alarms.AlarmTable[1].AlarmText = "Call Bob";
    Alarms.AlarmTable[1].NextAt = platform::EncodeDate(1995, 11, 16) + platform::EncodeTime(7, 30, 0, 0);
    fakes.sound.busyAnswer = true;
    EXPECT_EQ(all(), "({'NextAlarm': <'1995-11-16T07:30:00'>, 'NextAlarmText': <'Call Bob'>, 'Speaking': <true>},)\n");
}

// Watched from outside the clock, as a desktop widget would.
TEST_F(Bus, ChangedPropertiesAreSignalledWithTheirNewValuesOnly)
{
    Monitor monitor;
    ASSERT_TRUE(monitor.started());
    std::string& seen = monitor.seen;
    const auto watch = [&](int ms) { monitor.watch(ms); };
    TAlarmRecord alarm;
    alarm.Kind = KindOnce;
    alarm.Active = true;
    alarm.AlarmText = "Call Bob";
    alarm.NextAt = platform::EncodeDate(1995, 11, 16) + platform::EncodeTime(7, 30, 0, 0);
    const std::string set = "org.freedesktop.DBus.Properties.PropertiesChanged ('org.horavox.Horavox1', "
                            "{'NextAlarm': <'1995-11-16T07:30:00'>, 'NextAlarmText': <'Call Bob'>}, @as [])";
    // The monitor's match rule may come after it tells the owner: the alarm
    // comes and goes until a change is seen.
    for (int i = 0; i < 50 && seen.find(set) == std::string::npos; ++i) {
        Alarms.AlarmTable[1] = i % 2 ? TAlarmRecord {} : alarm;
        AnnounceBusChanges();
        watch(100);
    }
    ASSERT_NE(seen.find(set), std::string::npos) << seen;
    if (Alarms.AlarmTable[1].Kind == KindEmpty) {
        Alarms.AlarmTable[1] = alarm;
        AnnounceBusChanges();
    }
    watch(200);
    seen.clear();
    for (int i = 0; i < 3; ++i)
        AnnounceBusChanges();
    watch(300);
    EXPECT_EQ(seen.find("PropertiesChanged"), std::string::npos) << "told with nothing changed: " << seen;
    // A snooze between ticks is told without one, and comes first.
    SnoozeMessage("NONE", "Tea");
    for (int i = 0; i < 100 && seen.find("PropertiesChanged") == std::string::npos; ++i)
        watch(10);
    EXPECT_NE(seen.find("PropertiesChanged ('org.horavox.Horavox1', "
                        "{'NextAlarm': <'1995-11-15T10:31:20'>, 'NextAlarmText': <'Tea'>}, @as [])"),
        std::string::npos)
        << seen;
}

// The clock's first activation reads the settings: what is asked before it
// waits for it, so a dialog shows the user's values and Say speaks in the
// user's voice. The caller is answered at once all the same.
TEST_F(Bus, RequestsBeforeTheFirstActivationWaitForItInTheirOrder)
{
    Clock.FirstActivationDone = false;
    const struct {
        const char* method;
        QStringList arguments;
    } asked[] = {{"ShowOptions", {}}, {"Say", {"time"}}, {"CountDown", {"90"}}, {"ShowAlarms", {}},
        {"org.freedesktop.Application.ActivateAction", {"count-up", "[]", "{}"}}, {"Show", {}}, {"Quit", {}}};
    for (const auto& a : asked) {
        const QString name = a.method;
        const Answer answer
            = name.contains('.') ? gdbus(QStringList {"-m", name} + a.arguments) : method(name, a.arguments);
        EXPECT_EQ(answer.status, 0) << a.method << ": " << answer.out;
    }
    EXPECT_EQ(method("CountDown", {"0"}).status, 1) << "a bad request is refused at once, not held";
    EXPECT_TRUE(control.calls.empty());
    EXPECT_EQ(fakes.sound.cutIns, 0);
    EXPECT_EQ(Remote.HeldRequests.size(), std::size(asked));

    Clock.FirstActivationDone = true;
    ServeHeldRequests();
    EXPECT_EQ(fakes.sound.cutIns, 1);
    QCoreApplication::processEvents();
    // The timers open at once, the other windows from the event loop.
    EXPECT_EQ(
        control.calls, (std::vector<std::string> {"down 90", "up 0.000000", "options", "alarms", "show", "close"}));
    EXPECT_TRUE(Remote.HeldRequests.empty());
    control.calls.clear();
    EXPECT_EQ(method("ShowOptions").status, 0);
    EXPECT_EQ(control.calls, std::vector<std::string> {"options"}) << "served at once after the first activation";
}

TEST_F(Bus, HeldTimersCountTowardsTheMostOpen)
{
    Clock.FirstActivationDone = false;
    for (int i = 0; i < MostTimerWindows; ++i)
        ASSERT_EQ(PerformRequest({ClockRequest::Kind::CountDown, SayWhat::Time, 90}, control), std::nullopt) << i;
    EXPECT_EQ(PerformRequest({ClockRequest::Kind::CountUp}, control), TooManyTimers);
    Clock.FirstActivationDone = true;
    ServeHeldRequests();
    EXPECT_EQ(control.OpenTimerWindows(), MostTimerWindows);
}

// A sound too short to be seen playing by the time the bus looks is still
// told as a start and an end.
TEST_F(Bus, SpeakingIsSignalledAsItStartsAndEnds)
{
    Monitor monitor;
    ASSERT_TRUE(monitor.started());
    std::string& seen = monitor.seen;
    const auto watch = [&](int ms) { monitor.watch(ms); };
    const std::string started = "PropertiesChanged ('org.horavox.Horavox1', {'Speaking': <true>}, @as [])\n";
    const std::string ended = "PropertiesChanged ('org.horavox.Horavox1', {'Speaking': <false>}, @as [])\n";
    const auto both = [&] {
        const auto at = seen.find(started);
        return at != std::string::npos && seen.find(ended, at) != std::string::npos;
    };
    // The monitor's match rule may come after it tells the owner.
    for (int i = 0; i < 50 && !both(); ++i) {
        fakes.sound.setBusy(true);
        fakes.sound.setBusy(false);
        watch(100);
    }
    EXPECT_TRUE(both()) << seen;
    seen.clear();
    fakes.sound.setBusy(false);
    AnnounceBusChanges();
    watch(300);
    EXPECT_EQ(seen.find("PropertiesChanged"), std::string::npos) << "told with nothing changed: " << seen;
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
    ASSERT_TRUE(Alarms.AlarmFired);
    // gdbus may tell whose the name is before its match rule is in place (a
    // loaded machine lost the first signal), so it is sent every 200 ms until
    // gdbus shows it.
    std::string seen;
    for (int i = 0; i < 500 && seen.find("Call Bob") == std::string::npos; ++i) {
        if (i % 20 == 0)
            Alarms.AlarmFired("Call Bob");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        monitor.waitForReadyRead(10);
        seen += monitor.readAll().toStdString();
    }
    monitor.kill();
    monitor.waitForFinished();
    EXPECT_NE(seen.find("org.horavox.Horavox1.AlarmFired ('Call Bob',)"), std::string::npos) << seen;
}

TEST(RequestLines, ReadBackAsTheSameRequest)
{
    using Kind = ClockRequest::Kind;
    // The rate has many digits and is compared exactly below, so a line that rounded it to six
    // decimals would fail.
    const ClockRequest requests[] = {{Kind::Say, SayWhat::Date}, {Kind::Say, SayWhat::Next},
        {Kind::CountDown, SayWhat::Time, 359999}, {Kind::CountUp, SayWhat::Time, 0, 12.345678901234}, {Kind::CountUp},
        {Kind::Show}, {Kind::ShowAlarms}, {Kind::ShowOptions}, {Kind::Quit}};
    for (const ClockRequest& request : requests) {
        const std::string line = RequestLine(request);
        const auto read = RequestOfLine(line);
        ASSERT_TRUE(read) << line;
        EXPECT_EQ(read->kind, request.kind) << line;
        EXPECT_EQ(read->what, request.what) << line;
        EXPECT_EQ(read->seconds, request.seconds) << line;
        EXPECT_EQ(read->rate, request.rate) << line;
    }
    EXPECT_EQ(RequestLine({Kind::CountDown, SayWhat::Time, 90}), "CountDown 90");
    // Near misses that must not be read as requests: wrong case, a missing or unknown word,
    // trailing characters, and a number of twenty digits that does not fit in 64 bits.
    for (const char* line : {"", "say time", "Say", "Say now", "Say time ", "CountDown", "CountDown 9x",
             "CountDown 99999999999999999999", "CountUp ", "CountUp 1e", "Show now", "Quit ", "Show\r"})
        EXPECT_FALSE(RequestOfLine(line)) << line;
}

sockaddr_un AddressOf(const std::string& path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // std::string::copy adds no terminator. Stopping one byte short leaves the last zero of the
    // cleared array in place.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

// The channel of a clock that holds the lock in a runtime folder of its own,
// asked from another thread while this one runs the event loop.
class Channel : public AskedClock {
protected:
    void SetUp() override
    {
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        ASSERT_TRUE(CheckSingleInstance(nullptr, "Horavox"));
        ASSERT_TRUE(StartInstanceChannel(control));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so the lock is held for as long as the channel is
        // open.
        StopInstanceChannel();
        ReleaseSingleInstance();
    }

    // Runs a call that blocks its caller on a second thread, because the answer comes from this
    // thread's event loop. Result must be default-constructible, since it exists before the call
    // fills it.
    template <class Result, class Call>
    Result whileServing(Call call)
    {
        Result result {};
        bool done = false;
        std::thread caller([&] {
            result = call();
            done = true;
        });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The thread refers to local variables of this function, so it has to end before they go
        // out of scope.
        caller.join();
        // The windows' requests run from the event loop.
        QCoreApplication::processEvents();
        return result;
    }
    // An empty status means that no clock could be asked; 0 means the request was carried out and
    // 1 that the clock refused it, with the reason in err.
    struct Asked {
        std::optional<int> status;
        std::string err;
    };
    Asked ask(const ClockRequest& request)
    {
        return whileServing<Asked>([&] {
            std::string err;
            const auto status = AskClockOnChannel(request, err);
            return Asked {status, err};
        });
    }
    // Sends the text as it stands, without RequestLine, so that malformed lines can be tried. An
    // empty string in the result means the connection closed without an answer.
    std::optional<std::string> send(const std::string& line)
    {
        return whileServing<std::optional<std::string>>(
            [&] { return platform::AskLineServer(HeldChannelPath(), line, std::chrono::seconds(5)); });
    }

    // Named after the running test, so each test has a socket and lock of its own. The initialiser
    // runs before SetUp, which needs the folder.
    std::string folder = testing_support::NewFolder(
        std::string("run-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(Channel, RequestsWithoutABusReachTheClock)
{
    using Kind = ClockRequest::Kind;
    EXPECT_EQ(ask({Kind::CountDown, SayWhat::Time, 90}).status, 0);
    EXPECT_EQ(ask({Kind::CountUp, SayWhat::Time, 0, 12.5}).status, 0);
    EXPECT_EQ(ask({Kind::Quit}).status, 0);
    EXPECT_EQ(control.calls, (std::vector<std::string> {"down 90", "up 12.500000", "close"}));
    EXPECT_EQ(ask({Kind::Say, SayWhat::Time}).status, 0);
    EXPECT_EQ(fakes.sound.cutIns, 1);
    EXPECT_EQ(fakes.sound.requests.size(), 2u); // ten thirty
}

TEST_F(Channel, TimersBeyondTheMostOpenAreRefusedWithAMessage)
{
    for (int i = 0; i < MostTimerWindows; ++i)
        control.calls.push_back("down 1");
    const Asked refused = ask({ClockRequest::Kind::CountDown, SayWhat::Time, 90});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, std::string("horavox: ") + TooManyTimers + "\n");
    EXPECT_EQ(control.OpenTimerWindows(), MostTimerWindows);
}

TEST_F(Channel, BadRequestsAreRefusedAndChangeNothing)
{
    const Asked zero = ask({ClockRequest::Kind::CountDown, SayWhat::Time, 0});
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.err, "horavox: a count-down takes 1 second to 99:59:59, not 0 seconds\n");
    EXPECT_EQ(send("Say now"), "error not a request: Say now");
    // Longer than any request: hung up on without an answer.
    EXPECT_EQ(send(std::string(300, 'x')), "");
    EXPECT_TRUE(control.calls.empty());
    EXPECT_EQ(fakes.sound.sequences, 0);
}

TEST_F(Channel, ACallerThatSaysNothingIsHungUpOn)
{
    const sockaddr_un address = AddressOf(HeldChannelPath());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // recv returns 0 when the other end closes the connection. It blocks until then, so it runs on
    // the second thread while the event loop lets the clock hang up.
    const auto hungUp = whileServing<bool>([fd] {
        char byte;
        return ::recv(fd, &byte, 1, 0) == 0;
    });
    EXPECT_TRUE(hungUp);
    ::close(fd);
    // And the clock still answers.
    EXPECT_EQ(ask({ClockRequest::Kind::Show}).status, 0);
}

TEST_F(Channel, AClockThatEndedLeavesNothingToAsk)
{
    const std::string path = HeldChannelPath();
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    StopInstanceChannel();
    EXPECT_FALSE(std::filesystem::exists(path));
    std::string err;
    // Called directly rather than through ask, since no clock is left that would need the event
    // loop.
    EXPECT_FALSE(AskClockOnChannel({ClockRequest::Kind::Show}, err));
    // A socket left by a clock that crashed is taken over by the next.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = AddressOf(path);
    // bind creates the socket file and close does not remove it, so the path now names a socket
    // without a listener, just as after a crash.
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    EXPECT_FALSE(AskClockOnChannel({ClockRequest::Kind::Show}, err)) << "nobody listens on a stale socket";
    ASSERT_TRUE(StartInstanceChannel(control));
    EXPECT_EQ(ask({ClockRequest::Kind::Show}).status, 0);
    // Both failed attempts above wrote to this err, while ask has its own, so finding no clock
    // must leave the text empty.
    EXPECT_EQ(err, "");
}

TEST_F(Channel, CallersOfAStoppedClockAllEndByTheirDeadline)
{
    // Nothing here runs the event loop: the clock neither accepts nor
    // answers, and its backlog fills.
    using namespace std::chrono_literals;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<std::optional<std::string>>> callers;
    for (int i = 0; i < 14; ++i) {
        callers.push_back(std::async(
            std::launch::async, [path = HeldChannelPath()] { return platform::AskLineServer(path, "Show", 1s); }));
    }
    int ended = 0;
    for (auto& caller : callers)
        ended += caller.wait_until(start + 4s) == std::future_status::ready;
    EXPECT_EQ(ended, 14) << "callers still waiting after 4 s with a deadline of 1 s";
    // Hung callers come loose as the socket goes.
    StopInstanceChannel();
    for (auto& caller : callers)
        EXPECT_EQ(caller.get(), std::string()) << "a clock that is there but silent gives an empty answer";
}

TEST_F(Channel, AFullDescriptorTableRestsTheChannelAndLeavesRoomToSave)
{
#if defined(__SANITIZE_ADDRESS__)
    // Their runtime opens a pipe to probe memory; on a full table every
    // check it makes fails and is reported as a fault of ours.
    GTEST_SKIP() << "the sanitizers need free descriptors of their own: this test runs in the plain build";
#endif
    using namespace std::chrono_literals;
    platform::ReserveDescriptor();
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> fillers {::open("/dev/null", O_RDONLY | O_CLOEXEC)};
    for (int fd; (fd = ::dup(fillers.front())) >= 0;)
        fillers.push_back(fd);
    // One left for the caller's own socket.
    ::close(fillers.back());
    fillers.pop_back();
    auto caller = std::async(
        std::launch::async, [path = HeldChannelPath()] { return platform::AskLineServer(path, "Show", 5s); });
    std::this_thread::sleep_for(200ms);

    const auto cpu = [] {
        rusage use {};
        ::getrusage(RUSAGE_SELF, &use);
        return use.ru_utime.tv_sec + use.ru_stime.tv_sec + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    };
    const double before = cpu();
    QEventLoop idle;
    QTimer::singleShot(1s, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_LT(cpu() - before, 0.3) << "the channel spins on the full table";

    const std::string file = folder + "saved";
    EXPECT_NO_THROW(platform::WriteFileAtomically(file, "kept")) << "nothing left to save with";
    for (const int fd : fillers)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(platform::ReadWholeFile(file), "kept");
    while (caller.wait_for(10ms) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(caller.get(), "ok") << "served once the table has room";
    QCoreApplication::processEvents();
    EXPECT_EQ(control.calls, std::vector<std::string> {"show"});
}

// Only this user may ask the clock: a caller of another user is hung up on
// without an answer, and nothing happens. Needs root to become another user.
TEST_F(Channel, ACallerOfAnotherUserIsHungUpOn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "not root: cannot start a caller of another user (run as root to check the peer test)";
    // Only the check of the caller's user stands in its way: the socket and
    // its folder are opened to everyone for this test.
    const std::filesystem::path path = HeldChannelPath();
    ASSERT_EQ(::chmod(path.parent_path().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const std::string name = path.filename();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The user id the socket credentials carry is the one at connect().
        if (::chdir(path.parent_path().c_str()) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            ::_exit(11);
        constexpr char request[] = "Show\n";
        if (::send(fd, request, sizeof request - 1, MSG_NOSIGNAL) < 0)
            ::_exit(0); // hung up on before it could ask
        const timeval limit {5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char byte;
        const ssize_t got = ::recv(fd, &byte, 1, 0);
        // A close with the request unread resets the connection.
        if (got == 0 || (got < 0 && errno == ECONNRESET))
            ::_exit(0);
        ::_exit(got > 0 ? 12 : 13);
    }
    const int status = whileServing<int>([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: could not become nobody, 11: could not connect, 12: was answered, 13: not hung up on";
    EXPECT_TRUE(control.calls.empty());
    // And this user is still answered.
    EXPECT_EQ(ask({ClockRequest::Kind::Show}).status, 0);
}

// An hourly rate is below a billion, so the bill's text keeps its width.
TEST(Requests, AnHourlyRateEndsJustBelowABillion)
{
    const struct {
        double rate;
        bool refused;
    } cases[] = {{0, false}, {12.5, false}, {999999999.99, false}, {std::nextafter(1e9, 0.0), false}, {1e9, true},
        {1e12, true}, {-0.01, true}};
    for (const auto& c : cases) {
        const ClockRequest request {ClockRequest::Kind::CountUp, SayWhat::Time, 0, c.rate};
        EXPECT_EQ(RequestRefusal(request).has_value(), c.refused) << std::to_string(c.rate);
    }
}

} // namespace
