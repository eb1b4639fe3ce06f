// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, as the accessibility bus says and keeps saying.
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

namespace platform::speech {

// Whether a screen reader runs: org.a11y.Status's ScreenReaderEnabled on
// org.a11y.Bus, or its IsEnabled (which Orca sets as it starts, but which many
// desktops keep on for toolkit accessibility alone) with a screen reader's
// process running (looked for every few seconds). The bus is read once without waiting and then followed
// through PropertiesChanged and the bus name's owner.
class A11yStatus : public QObject {
    Q_OBJECT
public:
    A11yStatus();
    bool running() const;

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void read();
    void apply(const QVariantMap& properties);
    void followReaderProcess();

    QDBusConnection bus_ = QDBusConnection::sessionBus();
    QDBusServiceWatcher owner_;
    bool screenReader_ = false;
    bool accessibility_ = false;
    // Looked for every few seconds while IsEnabled is on, not at the minute:
    // reading every process takes milliseconds the spoken time cannot spare.
    QTimer readerLook_;
    bool readerSeen_ = false;
};

} // namespace platform::speech
