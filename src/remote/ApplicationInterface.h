// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's application interface (org.freedesktop.Application) beside the clock's own on the session bus.
#pragma once

#include "remote/ClockRequest.h"

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The menu entry's actions, by the names its Actions= key gives them.
std::optional<ClockRequest> RequestOfAction(const QString& name);

// Activate, Open and ActivateAction as desktops call them for a menu entry
// with DBusActivatable=true: each brings the clock up or carries out the
// entry's action, after handing the caller's activation token to the window
// system so the clock may come to the front.
class ApplicationInterface : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    ApplicationInterface(QObject& object, ClockControl& control);

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData);

private:
    ClockControl& control_;
};
