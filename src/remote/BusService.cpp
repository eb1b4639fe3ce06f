// SPDX-License-Identifier: GPL-3.0-or-later
// The clock on the session bus: its requests answered there, and a running clock asked there.
#include "remote/BusService.h"

#include "alarms/AlarmState.h"
#include "alarms/NextOccurrence.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/Services.h"
#include "platform/Translate.h"
#include "remote/ApplicationInterface.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTimer>

#include <memory>

namespace {

// Puts the running clock on the session bus and, from another process, asks such a clock to do
// something. A call that arrives becomes a ClockRequest, goes through PerformRequest, and a
// refusal goes back as a D-Bus error. News travels the other way: hooks on the alarm table and the
// sound player lead to AlarmFired or to Tell, which sends PropertiesChanged. The pointer below is
// the state both directions share; it is null while the clock is off the bus, and the hooks are
// set after it is filled and cleared before it is emptied.
std::unique_ptr<HoravoxBus> service;

// The request as its method and arguments on the bus.
QDBusMessage CallOf(const ClockRequest& request)
{
    using Kind = ClockRequest::Kind;
    QDBusMessage message = QDBusMessage::createMethodCall(BusName, BusPath, BusInterface, RequestMethod(request.kind));
    switch (request.kind) {
    case Kind::Say: message << QString::fromUtf8(SayWhatName(request.what)); break;
    // The slot takes a uint, D-Bus type u, and QtDBus picks a slot by its argument types, so the
    // width has to match.
    case Kind::CountDown: message << static_cast<uint>(request.seconds); break;
    case Kind::CountUp: message << request.rate; break;
    default: break;
    }
    return message;
}

} // namespace

// Starts from the present values as already told, so the first announcement carries just what
// changed since. Speaking() asks the sound service, which therefore has to exist by now.
HoravoxBus::HoravoxBus(ClockControl& control)
    : control_(control)
    , nextAlarm_(NextAlarm())
    , nextAlarmText_(NextAlarmText())
    , speaking_(Speaking())
{
}

void HoravoxBus::AnnounceChanges()
{
    QVariantMap changed;
    // Compares with what was last told and stores the new value in the same step, so a change goes
    // out once. If an alarm keeps its time but gets a new text, the map holds NextAlarmText alone.
    const auto look = [&changed](const char* name, const auto& now, auto& told) {
        if (now != told) {
            told = now;
            changed.insert(name, now);
        }
    };
    look("NextAlarm", NextAlarm(), nextAlarm_);
    look("NextAlarmText", NextAlarmText(), nextAlarmText_);
    Tell(changed);
}

void HoravoxBus::TellSpeaking(bool speaking)
{
    // Each change as it came: a sound too short to be seen playing by the
    // time this runs is still told as a start and an end.
    if (speaking == speaking_)
        return;
    speaking_ = speaking;
    Tell({{"Speaking", speaking}});
}

void HoravoxBus::Tell(const QVariantMap& changed)
{
    if (changed.isEmpty())
        return;
    // QtDBus exports the properties but sends no change signal for them, so the standard one is
    // built by hand.
    QDBusMessage signal = QDBusMessage::createSignal(BusPath, "org.freedesktop.DBus.Properties", "PropertiesChanged");
    // The empty last list names properties that changed without a value; here the values go along.
    signal << QString(BusInterface) << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

QString HoravoxBus::NextAlarm() const
{
    // The leading :: picks the alarm table's function; without it the name would find this method.
    const std::optional<ComingAlarm> next = ::NextAlarm(platform::Now());
    if (!next)
        return {};
    const platform::TDateTime at = next->at;
    const platform::DateParts date = platform::DecodeDate(at);
    const platform::TimeParts time = platform::DecodeTime(at);
    // Zero-padded local time without an offset: five past six on 7 March 2025 gives
    // 2025-03-07T06:05:00.
    return QString::asprintf(
        "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day, time.hour, time.minute, time.second);
}

QString HoravoxBus::NextAlarmText() const
{
    const std::optional<ComingAlarm> next = ::NextAlarm(platform::Now());
    return next ? QString::fromStdString(next->text) : QString();
}

bool HoravoxBus::Speaking() const
{
    return platform::services().sound->busy();
}

void HoravoxBus::Say(const QString& what)
{
    const std::optional<SayWhat> asked = ParseSayWhat(what.toStdString());
    if (!asked) {
        // Works only while a bus call is being handled. It also marks the reply as delayed, so
        // returning from the slot sends no second, empty answer.
        sendErrorReply(InvalidArgsError, "Say takes time, date or next, not '" + what + "'");
        return;
    }
    Perform({ClockRequest::Kind::Say, *asked});
}

void HoravoxBus::CountDown(uint seconds)
{
    // SayWhat::Time just fills the place before seconds; a count-down does not read it. The range
    // is checked in RequestRefusal, so 0 is answered with an error.
    Perform({ClockRequest::Kind::CountDown, SayWhat::Time, seconds});
}

void HoravoxBus::CountUp(double rate)
{
    Perform({ClockRequest::Kind::CountUp, SayWhat::Time, 0, rate});
}

void HoravoxBus::Show()
{
    Perform({ClockRequest::Kind::Show});
}

void HoravoxBus::ShowAlarms()
{
    Perform({ClockRequest::Kind::ShowAlarms});
}

void HoravoxBus::ShowOptions()
{
    Perform({ClockRequest::Kind::ShowOptions});
}

void HoravoxBus::Quit()
{
    Perform({ClockRequest::Kind::Quit});
}

// No refusal means accepted, not finished: the request may still be held or wait for the event
// loop when the caller gets its reply.
void HoravoxBus::Perform(const ClockRequest& request)
{
    if (const auto refusal = PerformRequest(request, control_)) {
        // The refusal's untranslated text tells the two errors apart; the separate error name lets
        // AskClockOnBus put this one in the user's language.
        const bool full = *refusal == TooManyTimers;
        sendErrorReply(full ? TooManyTimersError : InvalidArgsError, QString::fromStdString(*refusal));
    }
}

bool StartBusService(ClockControl& control)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        platform::Warn(
            platform::Tr("BusService", "no session bus; horavox --say and the other requests cannot reach this clock")
                .str());
        return false;
    }
    auto object = std::make_unique<HoravoxBus>(control);
    // Owned by the object, and answered at its path beside its own interface.
    new ApplicationInterface(*object, control);
    // The object comes before the name, so a caller who sees the name finds something at the path.
    // ExportAdaptors is what makes the ApplicationInterface child answer there too.
    if (!bus.registerObject(BusPath, object.get(),
            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals
                | QDBusConnection::ExportAdaptors)) {
        platform::Warn(platform::Tr("BusService", "cannot put the clock on the session bus at %1").arg(BusPath).str());
        return false;
    }
    // Fails when another clock already owns the name; the path is then given back before the
    // object is destroyed on return.
    if (!bus.registerService(BusName)) {
        bus.unregisterObject(BusPath);
        platform::Warn(platform::Tr("BusService", "%1 is taken on the session bus: %2")
                           .arg(BusName)
                           .arg(bus.lastError().message().toStdString())
                           .str());
        return false;
    }
    // Has to precede the hooks: the AlarmFired one uses the pointer without a check.
    service = std::move(object);
    Alarms.AlarmFired = [](const std::string& text) { emit service->AlarmFired(QString::fromStdString(text)); };
    // Once the change is whole: a save comes before the editor's other steps.
    Alarms.NextAlarmChanged = [] { QTimer::singleShot(0, service.get(), &AnnounceBusChanges); };
    // From the player's thread, told on this one; gone with the service.
    platform::services().sound->watchBusy([](bool speaking) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [speaking] {
                // Looked up when the queued call runs, since StopBusService may have come in
                // between.
                if (service)
                    service->TellSpeaking(speaking);
            },
            Qt::QueuedConnection);
    });
    return true;
}

// Undoes StartBusService, hooks first, so that no alarm reaches a null service. The name goes
// before the path, and a second call does nothing.
void StopBusService()
{
    if (!service)
        return;
    Alarms.AlarmFired = nullptr;
    Alarms.NextAlarmChanged = nullptr;
    platform::services().sound->watchBusy(nullptr);
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(BusName);
    bus.unregisterObject(BusPath);
    service.reset();
}

void AnnounceBusChanges()
{
    if (service)
        service->AnnounceChanges();
}

std::optional<int> AskClockOnBus(const ClockRequest& request, std::string& err)
{
    // A connection of its own, so nothing of it outlives the question.
    static constexpr const char* name = "horavox-ask";
    std::optional<int> result;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
        // Without an owner the result stays empty, which the caller can tell from a refusal.
        // Checking first also keeps the call from having the bus start a clock by activation.
        if (bus.isConnected() && bus.interface()->isServiceRegistered(BusName)) {
            // Waits up to ten seconds; a timeout comes back as an error message too and so ends in
            // exit code 1.
            const QDBusMessage reply = bus.call(CallOf(request), QDBus::Block, 10000);
            if (reply.type() == QDBusMessage::ErrorMessage) {
                // The one refusal a request that passed the command line meets, in the user's language.
                const std::string refusal = reply.errorName() == QLatin1String(TooManyTimersError)
                    ? platform::Tr("ClockRequest", TooManyTimers).str()
                    : reply.errorMessage().toStdString();
                err += "horavox: " + refusal + '\n';
                result = 1;
            } else {
                result = 0;
            }
        }
    }
    // The inner scope has ended by now because Qt wants no QDBusConnection object still using the
    // name when it is closed.
    QDBusConnection::disconnectFromBus(name);
    return result;
}
