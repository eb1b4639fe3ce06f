// SPDX-License-Identifier: GPL-3.0-or-later
// The clock on the session bus: its requests answered there, and a running clock asked there.
#pragma once

#include "remote/ClockRequest.h"

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <optional>
#include <string>

inline constexpr const char* BusName = "org.horavox.Horavox";
inline constexpr const char* BusPath = "/org/horavox/Horavox";
inline constexpr const char* BusInterface = "org.horavox.Horavox1";
inline constexpr const char* InvalidArgsError = "org.horavox.Horavox1.Error.InvalidArgs";
inline constexpr const char* TooManyTimersError = "org.horavox.Horavox1.Error.TooManyTimers";

// The clock on the session bus: the object at BusPath with the interface
// BusInterface. Bad arguments are answered with InvalidArgsError and change
// nothing.
class HoravoxBus : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.horavox.Horavox1")
    // The minute the next alarm is due, ISO 8601 local time; empty for none.
    Q_PROPERTY(QString NextAlarm READ NextAlarm)
    // That alarm's own text; empty for none.
    Q_PROPERTY(QString NextAlarmText READ NextAlarmText)
    // Whether the clock is speaking or playing a sound.
    Q_PROPERTY(bool Speaking READ Speaking)

public:
    explicit HoravoxBus(ClockControl& control);

    QString NextAlarm() const;
    QString NextAlarmText() const;
    bool Speaking() const;

    // Sends org.freedesktop.DBus.Properties.PropertiesChanged with the next
    // alarm's properties whose values differ from when they were last told.
    void AnnounceChanges();
    // Sends PropertiesChanged with Speaking when it is not what was told.
    void TellSpeaking(bool speaking);

public slots:
    // what: "time", "date" or "next".
    void Say(const QString& what);
    void CountDown(uint seconds);
    // 0: time only.
    void CountUp(double rate);
    void Show();
    void ShowAlarms();
    void ShowOptions();
    void Quit();

signals:
    void AlarmFired(const QString& text);

private:
    void Perform(const ClockRequest& request);
    void Tell(const QVariantMap& changed);

    ClockControl& control_;
    // The properties as last told.
    QString nextAlarm_, nextAlarmText_;
    bool speaking_;
};

// Puts the clock on the session bus under BusName, and has it tell every
// alarm that fires and when the sound player starts and stops. False, after a line on standard error, when there is no
// session bus or the name is taken; the clock runs on without.
bool StartBusService(ClockControl& control);
// Takes the clock off the bus again.
void StopBusService();
// Tells the bus of the next alarm's properties changed since the last call:
// the tick calls it, and the service itself after a save of the alarm table or
// a snooze. Nothing without the service.
void AnnounceBusChanges();

// Asks the clock that owns BusName on the session bus: the exit code, 0 when
// it did it, 1 when it refused or failed (said on err). None when there is no
// session bus or no clock on it.
std::optional<int> AskClockOnBus(const ClockRequest& request, std::string& err);
