// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the running clock to speak, in real time through a PulseAudio null
// sink whose output is recorded. The real program runs in a home of its own;
// for each request it measures the time from the request to the first sample
// of the spoken time at the sink:
//   - a Say("time") call on the session bus, from just before the call,
//   - the "Speak now" key, from just before xdotool is started to press it
//     (xdotool's own start, a few milliseconds, counts in).
// Run it on an X display with a session bus: scripts/with-x11 bench_ask.
#include "AlsaTestDevices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int Rate = sound_test::PulseServer::RecordRate;
constexpr int Rounds = 15;

double Milliseconds(SteadyClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// When the first sound after from was played at the sink; none within two
// seconds.
std::optional<SteadyClock::time_point> FirstSample(const sound_test::PulseServer& pulse, SteadyClock::time_point from)
{
    std::this_thread::sleep_for(2s);
    const auto recording = pulse.recording();
    const std::size_t start = recording.sampleAt(from);
    for (std::size_t i = start; i < recording.samples.size() && i < start + 2 * Rate; ++i) {
        if (std::abs(recording.samples[i]) > 600)
            return recording.playedAt(i);
    }
    return std::nullopt;
}

void Report(const char* what, std::vector<double> delays)
{
    if (delays.empty()) {
        std::printf("%-28s nothing heard\n", what);
        return;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("%-28s min %6.1f  median %6.1f  max %6.1f ms (%zu of %d)\n", what, delays.front(),
        delays[delays.size() / 2], delays.back(), delays.size(), Rounds);
}

std::vector<double> Measure(const sound_test::PulseServer& pulse, const std::function<void()>& ask)
{
    std::vector<double> delays;
    for (int round = 0; round < Rounds; ++round) {
        const auto from = SteadyClock::now();
        ask();
        if (const auto heard = FirstSample(pulse, from))
            delays.push_back(Milliseconds(*heard - from));
        // Past the 600 ms in which the key counts presses.
        std::this_thread::sleep_for(300ms);
    }
    return delays;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (!std::getenv("DISPLAY") || !QDBusConnection::sessionBus().isConnected()) {
        std::fprintf(stderr, "bench_ask: needs an X display and a session bus (scripts/with-x11)\n");
        return 1;
    }
    const fs::path home
        = fs::temp_directory_path() / ("bench-ask-" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(home / "config");
    std::ofstream(home / "config" / "Horavox.ini") << "[Voice]\nPlay Voice=False\n[Options]\nSpeak Key=Ctrl+Alt+T\n";
    int result = 0;
    {
        sound_test::PulseServer pulse((home / "pulse").string());
        if (!pulse.running()) {
            std::fprintf(stderr, "bench_ask: pulseaudio did not start, see %s\n", pulse.log().c_str());
            return 1;
        }
        std::ofstream(home / "asound.conf")
            << "pcm.!default { type pulse server \"unix:" << (home / "pulse" / "native").string() << "\" }\n";
        fs::copy_file(HORAVOX_BINARY, home / "horavox");
        QProcess clock;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString(home.string()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
        environment.insert("XDG_DATA_HOME", QString::fromStdString((home / "data").string()));
        environment.insert("ALSA_CONFIG_PATH", QString::fromStdString((home / "asound.conf").string()));
        // Always "ten thirty": the first sample is found by its level, and
        // some hours' words start too quietly to be told from silence.
        environment.insert("LD_PRELOAD", HORAVOX_FAKETIME);
        environment.insert("FAKETIME", "@2026-01-01 10:30:10");
        environment.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
        clock.setProcessEnvironment(environment);
        clock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        clock.start(QString::fromStdString((home / "horavox").string()), {});
        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        for (int i = 0; i < 200 && !bus->isServiceRegistered("org.horavox.Horavox"); ++i)
            std::this_thread::sleep_for(50ms);
        if (!bus->isServiceRegistered("org.horavox.Horavox")) {
            std::fprintf(stderr, "bench_ask: the clock did not come on the bus\n");
            result = 1;
        } else {
            std::this_thread::sleep_for(1s);
            const QDBusMessage say = QDBusMessage::createMethodCall(
                                         "org.horavox.Horavox", "/org/horavox/Horavox", "org.horavox.Horavox1", "Say")
                << QString("time");
            Report("D-Bus Say to first sample",
                Measure(pulse, [&] { QDBusConnection::sessionBus().call(say, QDBus::Block, 5000); }));
            Report("key press to first sample", Measure(pulse, [] { std::system("xdotool key ctrl+alt+t"); }));
        }
        clock.terminate();
        clock.waitForFinished(5000);
    }
    fs::remove_all(home);
    return result;
}
