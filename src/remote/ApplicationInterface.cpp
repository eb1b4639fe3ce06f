// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's application interface (org.freedesktop.Application) beside the clock's own on the session bus.
#include "remote/ApplicationInterface.h"

#include "platform/Services.h"

#include <QByteArray>

#include <cstdlib>

namespace {

// Wayland compositors raise a window only for a request that carries the
// token of the user's action; Qt reads it from XDG_ACTIVATION_TOKEN when the
// window next asks to be activated. On X11 the startup id's time goes with
// the desktop's next requests (Qt reads DESKTOP_STARTUP_ID only at start).
void UseActivationToken(const QVariantMap& platformData)
{
    const QByteArray token = platformData.value("activation-token").toString().toUtf8();
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token);
    const QString startup = platformData.value("desktop-startup-id").toString();
    if (!startup.isEmpty())
        platform::services().desktop->noteStartupId(startup.toStdString());
}

} // namespace

std::optional<ClockRequest> RequestOfAction(const QString& name)
{
    using Kind = ClockRequest::Kind;
    if (name == "speak-time")
        return ClockRequest {Kind::Say, SayWhat::Time};
    if (name == "alarms")
        return ClockRequest {Kind::ShowAlarms};
    if (name == "count-up")
        return ClockRequest {Kind::CountUp};
    // The menu entry's count-down runs five minutes, as its Exec says.
    if (name == "count-down")
        return ClockRequest {Kind::CountDown, SayWhat::Time, 300};
    return std::nullopt;
}

ApplicationInterface::ApplicationInterface(QObject& object, ClockControl& control)
    : QDBusAbstractAdaptor(&object)
    , control_(control)
{
}

void ApplicationInterface::Activate(const QVariantMap& platformData)
{
    UseActivationToken(platformData);
    PerformRequest({ClockRequest::Kind::Show}, control_);
}

// The clock opens no files: it comes to the front.
void ApplicationInterface::Open(const QStringList&, const QVariantMap& platformData)
{
    Activate(platformData);
}

void ApplicationInterface::ActivateAction(const QString& name, const QVariantList&, const QVariantMap& platformData)
{
    UseActivationToken(platformData);
    if (const auto request = RequestOfAction(name))
        PerformRequest(*request, control_);
}
