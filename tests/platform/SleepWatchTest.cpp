// SPDX-License-Identifier: GPL-3.0-or-later
// logind's wake-up signal, from a private bus standing in for the system bus.
#include "platform/SleepWatch.h"
#include "support/TestTools.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A bus daemon of the test's own, named by DBUS_SYSTEM_BUS_ADDRESS while it lives.
class PrivateSystemBus {
public:
    PrivateSystemBus() { ::setenv("DBUS_SYSTEM_BUS_ADDRESS", bus_.address().c_str(), 1); }
    ~PrivateSystemBus() { ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS"); }
    const std::string& address() const { return bus_.address(); }

private:
    testing_support::PrivateBus bus_;
};

// Runs the event loop until done, at most limit milliseconds.
template <class Done>
bool RunUntil(Done done, int limit)
{
    QElapsedTimer timer;
    timer.start();
    // Events are handled in slices of at most 20 ms, so done is asked again often. With a
    // condition that is never true this becomes a plain wait during which messages still arrive.
    while (!done() && timer.elapsed() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST(SleepWatch, OnlyLogindsWakeUpIsReported)
{
    // One bus and one application for the process: Qt keeps the system bus it
    // first reached, so a repeat of the test (GTEST_REPEAT) must find that one.
    static const PrivateSystemBus bus;
    ASSERT_FALSE(bus.address().empty()) << "no dbus-daemon";
    static int argc = 1;
    static char name[] = "test_sleep_watch";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static QCoreApplication* const app = new QCoreApplication(argc, argv);
    const QString address = QString::fromStdString(bus.address());
    // Named connections outlive the test unless disconnected: a repeat would
    // get them back, still on the bus of the run before.
    struct Connection {
        explicit Connection(const QString& address, const char* name)
            : bus(QDBusConnection::connectToBus(address, name))
        {
        }
        ~Connection() { QDBusConnection::disconnectFromBus(bus.name()); }
        QDBusConnection bus;
    };
    Connection logindConnection(address, "logind");
    Connection otherConnection(address, "other");
    QDBusConnection& logind = logindConnection.bus;
    const QDBusConnection& other = otherConnection.bus;
    ASSERT_TRUE(logind.registerService("org.freedesktop.login1"));

    int wakeUps = 0;
    const platform::SleepWatch watch([&] { ++wakeUps; });
    // The watch learns who owns logind's name first.
    RunUntil([] { return false; }, 300);
    testing_support::AnnounceSleep(logind, true);
    testing_support::AnnounceSleep(other, false);
    testing_support::AnnounceSleep(logind, false);
    EXPECT_TRUE(RunUntil([&] { return wakeUps > 0; }, 5000)) << "the wake-up was not seen";
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(wakeUps, 1) << "going to sleep, or a sender that is not logind, counted too";
}
