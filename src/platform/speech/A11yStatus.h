// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, as the accessibility bus says and keeps saying.
#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace platform::speech {

// Whether a screen reader runs: org.a11y.Status's ScreenReaderEnabled or
// IsEnabled (set by Orca as it starts) on org.a11y.Bus, read once without
// waiting and then followed through PropertiesChanged and the bus name's owner.
class A11yStatus : public QObject {
    Q_OBJECT
public:
    A11yStatus();
    bool running() const { return screenReader_ || accessibility_; }

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void read();
    void apply(const QVariantMap& properties);

    QDBusConnection bus_ = QDBusConnection::sessionBus();
    QDBusServiceWatcher owner_;
    bool screenReader_ = false;
    bool accessibility_ = false;
};

} // namespace platform::speech
