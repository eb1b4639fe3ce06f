// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, as the accessibility bus says and keeps saying.
#include "platform/speech/A11yStatus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace platform::speech {

namespace {

const QString BusService = QStringLiteral("org.a11y.Bus");
const QString BusPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

A11yStatus::A11yStatus()
    : owner_(BusService, bus_, QDBusServiceWatcher::WatchForOwnerChange)
{
    if (!bus_.isConnected())
        return;
    bus_.connect(BusService, BusPath, PropertiesInterface, QStringLiteral("PropertiesChanged"), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // The bus launcher may start, end or restart after us.
    connect(&owner_, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString&, const QString&, const QString& owner) {
            screenReader_ = accessibility_ = false;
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
    if (!invalidated.isEmpty())
        read();
}

void A11yStatus::apply(const QVariantMap& properties)
{
    if (const auto it = properties.find(QStringLiteral("ScreenReaderEnabled")); it != properties.end())
        screenReader_ = it->toBool();
    if (const auto it = properties.find(QStringLiteral("IsEnabled")); it != properties.end())
        accessibility_ = it->toBool();
}

} // namespace platform::speech
