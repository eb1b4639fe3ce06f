// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, as the accessibility bus says and keeps saying.
#include "platform/speech/A11yStatus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::speech {

namespace {

// Tracks two properties of the accessibility bus and, while accessibility is enabled, also looks
// through /proc for a screen reader. Full reads and change signals both end in apply, which starts
// or stops the timed look. Bus answers arrive through the event loop, so running() only combines
// what is already known.
const QString BusService = QStringLiteral("org.a11y.Bus");
const QString BusPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

constexpr int ReaderLookMs = 5000;

// The screen readers of Linux desktops, by their process names.
constexpr std::array<std::string_view, 2> ScreenReaders = {"orca", "fenrir"};

// True when one of this user's processes is a screen reader.
bool ScreenReaderProcessRuns()
{
    // With the error code, a /proc that cannot be opened yields an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        struct stat owner { };
        if (name.find_first_not_of("0123456789") != std::string::npos || ::stat(entry.path().c_str(), &owner) != 0
            || owner.st_uid != ::geteuid())
            continue;
        std::string command;
        // A process that ended meanwhile leaves the command empty, which matches no reader.
        std::getline(std::ifstream(entry.path() / "comm"), command);
        for (const std::string_view reader : ScreenReaders) {
            if (command == reader)
                return true;
        }
    }
    return false;
}

} // namespace

bool A11yStatus::running() const
{
    // A process found counts only while accessibility is on; the bus's own screen reader flag
    // suffices alone.
    return screenReader_ || (accessibility_ && readerSeen_);
}

void A11yStatus::followReaderProcess()
{
    if (!accessibility_) {
        readerLook_.stop();
        readerSeen_ = false;
        return;
    }
    // Looks at once, so the answer need not wait for the first tick. A timer already running is
    // left alone, as restarting it would postpone its next look.
    readerSeen_ = ScreenReaderProcessRuns();
    if (!readerLook_.isActive())
        readerLook_.start();
}

A11yStatus::A11yStatus()
    : owner_(BusService, bus_, QDBusServiceWatcher::WatchForOwnerChange)
{
    readerLook_.setInterval(ReaderLookMs);
    connect(&readerLook_, &QTimer::timeout, this, [this] { readerSeen_ = ScreenReaderProcessRuns(); });
    if (!bus_.isConnected())
        return;
    // Subscribed before the first read, so that a change in between is not missed.
    bus_.connect(BusService, BusPath, PropertiesInterface, QStringLiteral("PropertiesChanged"), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // The bus launcher may start, end or restart after us.
    connect(&owner_, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& owner) {
            // What the former owner said no longer holds. An empty new owner means the service is
            // gone, so both flags stay false and nothing is asked.
            screenReader_ = accessibility_ = false;
            followReaderProcess();
            if (!owner.isEmpty())
                read();
        });
    read();
}

// Asked without waiting: the answer arrives in the event loop.
void A11yStatus::read()
{
    QDBusMessage ask
        = QDBusMessage::createMethodCall(BusService, BusPath, PropertiesInterface, QStringLiteral("GetAll"));
    ask << StatusInterface;
    // Not started for our sake: without a running launcher there is no screen reader.
    ask.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QVariantMap> reply = *call;
        // A failed call leaves the flags as they were.
        if (!reply.isError())
            apply(reply.value());
        call->deleteLater();
    });
}

void A11yStatus::propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated)
{
    if (interface != StatusInterface)
        return;
    apply(changed);
    // Invalidated properties are named without their values, so they have to be fetched.
    if (!invalidated.isEmpty())
        read();
}

void A11yStatus::apply(const QVariantMap& properties)
{
    // A change signal may carry just one property; an absent one keeps its last value.
    if (const auto it = properties.find(QStringLiteral("ScreenReaderEnabled")); it != properties.end())
        screenReader_ = it->toBool();
    if (const auto it = properties.find(QStringLiteral("IsEnabled")); it != properties.end()) {
        accessibility_ = it->toBool();
        followReaderProcess();
    }
}

} // namespace platform::speech
