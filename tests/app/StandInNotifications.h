// SPDX-License-Identifier: GPL-3.0-or-later
// A notification service for tests, on the test's private session bus.
#pragma once

#include "platform/notify/DesktopNotice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <vector>

// org.freedesktop.Notifications on its own connection to the test's private
// bus: it records what it is asked and answers as the user would.
class StandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One Notify call as it arrived, together with the id given back for it. The replaces argument
    // is not kept.
    struct Posted {
        uint id;
        QString appName;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expires;
    };

    // The named connection is separate from the program's shared session bus connection, so calls
    // really cross the bus. Qt finds connections by name, so two of these cannot live side by side
    // in one process. The object is registered before the service name: whoever sees the name
    // finds the object ready.
    explicit StandInNotifications(QStringList capabilities = {"actions", "body"})
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "stand-in"))
        , capabilities_(std::move(capabilities))
    {
        EXPECT_TRUE(bus_.registerObject(platform::NotificationsPath, this, QDBusConnection::ExportAllSlots));
        EXPECT_TRUE(bus_.registerService(platform::NotificationsService));
    }
    // The name is given up first, so no new caller finds a service whose object is gone.
    // Disconnecting frees the connection name for the next instance.
    ~StandInNotifications() override
    {
        bus_.unregisterService(platform::NotificationsService);
        bus_.unregisterObject(platform::NotificationsPath);
        QDBusConnection::disconnectFromBus("stand-in");
    }

    // The user picks the action there, the desktop giving a token for it.
    void answer(uint id, const QString& action, const QString& token = {})
    {
        // The token goes out before the action, so the receiver already holds it when it acts.
        if (!token.isEmpty())
            emitSignal(bus_, "ActivationToken", {id, token});
        emitSignal(bus_, "ActionInvoked", {id, action});
    }
    static void emitSignal(QDBusConnection& bus, const char* name, const QList<QVariant>& arguments)
    {
        // The service name serves as the interface name too, matching the class info above.
        QDBusMessage signal
            = QDBusMessage::createSignal(platform::NotificationsPath, platform::NotificationsService, name);
        signal.setArguments(arguments);
        bus.send(signal);
    }

    // Filled when the event loop delivers a call, so a test has to let the loop run before it
    // looks here.
    std::vector<Posted> posted;
    std::vector<uint> closed;

public slots:
    QStringList GetCapabilities() { return capabilities_; }
    uint Notify(const QString& appName, uint replaces, const QString& icon, const QString& summary, const QString& body,
        const QStringList& actions, const QVariantMap& hints, int expires)
    {
        (void)replaces;
        // The id is stored before it is raised: the first notice is recorded and answered with 7,
        // the next with 8. A notice meant to replace another gets a new id as well.
        posted.push_back({next_, appName, icon, summary, body, actions, hints, expires});
        return next_++;
    }
    void CloseNotification(uint id)
    {
        closed.push_back(id);
        // The suffix makes the reason an unsigned value on the bus; a plain 3 would be sent as a
        // signed one and change the signal's signature.
        emitSignal(bus_, "NotificationClosed", {id, 3u});
    }

private:
    QDBusConnection bus_;
    QStringList capabilities_;
    uint next_ = 7;
};
