// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken minutes of the main window, in real time through a PulseAudio null
// sink whose output is recorded. The window runs in this process on a clock
// moved ahead so that a new minute comes every few seconds; for each spoken
// minute it measures
//   - the longest time the user-interface thread is busy with one event
//     (target under 5 ms),
//   - the wall-clock minute to the first sample of the first word at the sink
//     (target within 5 ms either way: the phrase is written ahead),
//   - the first 20 ms of the first word as recorded against the same clip
//     recorded inside a running stream, where no start can cut it
//     (correlation, target at least 0.99),
//   - when the face was painted with the new minute, against the first word
//     (the tick reads the new minute only once it has begun: a frame after).
#include "AlsaTestDevices.h"

#include "app/ui/Newclock.h"
#include "clock/Settings.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/forms/BevelPanel.h"
#include "platform/sound/SoundPlayer.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using Recording = sound_test::PulseServer::Recording;

constexpr int Rate = sound_test::PulseServer::RecordRate;
constexpr int ClipRate = 11025;
constexpr int Minutes = 12;
// Seconds before a new minute that each run starts at.
constexpr double Lead = 3.5;

double Milliseconds(SteadyClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Times every event the application handles; nested ones count in the outer.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Busy {
        SteadyClock::time_point start;
        SteadyClock::duration length;
    };

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (depth_++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        const auto start = SteadyClock::now();
        const bool handled = QApplication::notify(receiver, event);
        const auto length = SteadyClock::now() - start;
        --depth_;
        if (length > 200us)
            busy.push_back({start, length});
        return handled;
    }

    std::vector<Busy> busy;

private:
    int depth_ = 0;
};

// The system clock moved by a settable offset.
class MovedClock : public platform::Clock {
public:
    platform::TDateTime now() const override { return system_.now() + offsetDays; }

    // Moves the clock so that it reads a new minute after seconds; the steady
    // time of that minute.
    SteadyClock::time_point nextMinuteIn(double seconds)
    {
        const auto steady = SteadyClock::now();
        const platform::TDateTime real = system_.now();
        const double realSeconds = real * 86400.0;
        const double minute = std::ceil((realSeconds + offsetDays * 86400.0 + seconds) / 60.0) * 60.0;
        offsetDays = (minute - seconds - realSeconds) / 86400.0;
        return steady + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    }

    double offsetDays = 0;

private:
    platform::SystemClock system_;
};

// Paints of the face, as the user sees them.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paints.push_back(SteadyClock::now());
        return false;
    }
    std::vector<SteadyClock::time_point> paints;
};

std::vector<std::uint8_t> ClipSamples(int hour)
{
    const auto clip = platform::FindResource("WAVEFILE", "WAVEFILE_" + std::to_string(hour));
    return {clip->begin() + 44, clip->end()};
}

int Hour12(platform::TDateTime moment)
{
    return (platform::DecodeTime(moment).hour + 11) % 12 + 1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const char* what, const std::vector<double>& values, const char* unit, const char* target)
{
    std::printf("%-44s median %8.3f  best %8.3f  worst %8.3f %s  (%zu minutes; target %s)\n", what, Median(values),
        *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()), unit,
        values.size(), target);
}

struct Minute {
    SteadyClock::time_point when;
    int hour;
};

// A clip played inside a running stream, and where it is in the recording.
struct Reference {
    int hour;
    SteadyClock::time_point when;
    std::vector<double> samples;
};

int Measure(int argc, char** argv, sound_test::PulseServer& pulse, const std::string& folder)
{
    TimedApplication app(argc, argv);
    auto player = platform::CreateSoundPlayer();
    MovedClock clock;
    platform::services().sound = player.get();
    platform::services().clock = &clock;
    platform::SetProgramFileFolder(folder + "/program/");
    std::filesystem::create_directories(folder + "/program");

    std::vector<Minute> minutes;
    clock.nextMinuteIn(Lead);
    std::vector<Reference> references;
    for (const int hour : {Hour12(clock.now()), Hour12(clock.now()) % 12 + 1}) {
        std::vector<std::uint8_t> samples(ClipRate / 5, 128);
        const auto clip = ClipSamples(hour);
        samples.insert(samples.end(), clip.begin(), clip.end());
        references.push_back({hour, SteadyClock::now(), {}});
        platform::sndPlaySound(sound_test::Wave8(samples), platform::SND_MEMORY | platform::SND_SYNC);
        QThread::msleep(300);
    }
    clock.nextMinuteIn(Lead);
    TMain main;
    PaintWatch watch;
    main.face()->installEventFilter(&watch);
    main.show();
    main.FormActivate();

    // Each run: the clock just before a new minute, the minute spoken, then
    // the clock moved back within the same minute for the next run.
    QTimer runs;
    runs.setSingleShot(true);
    QObject::connect(&runs, &QTimer::timeout, [&] {
        if (static_cast<int>(minutes.size()) == Minutes) {
            app.quit();
            return;
        }
        const auto when = clock.nextMinuteIn(Lead);
        minutes.push_back({when, Hour12(clock.now() + Lead / 86400.0)});
        runs.start(static_cast<int>(Lead * 1000) + 2500);
    });
    // Past the start-up phrase.
    runs.start(static_cast<int>(Lead * 1000) + 2500);
    QApplication::exec();
    main.close();
    player.reset();
    platform::ResetServices();

    const Recording recording = pulse.recording();
    for (Reference& reference : references) {
        const std::size_t at = sound_test::Find(recording.samples, recording.sampleAt(reference.when - 50ms), Rate,
            sound_test::AtRecordRate(ClipSamples(reference.hour)));
        for (std::size_t i = at; i < at + Rate / 5 && i < recording.samples.size(); ++i)
            reference.samples.push_back(recording.samples[i]);
    }
    std::vector<double> busy, onset, correlation, facePainted;
    for (const Minute& minute : minutes) {
        double longest = 0;
        for (const auto& event : app.busy) {
            if (event.start >= minute.when - 200ms && event.start < minute.when + 2s)
                longest = std::max(longest, Milliseconds(event.length));
        }
        busy.push_back(longest);
        const auto& clip = std::find_if(references.begin(), references.end(), [&](auto& r) {
            return r.hour == minute.hour;
        })->samples;
        const std::size_t from = recording.sampleAt(minute.when - 50ms);
        const std::size_t at = sound_test::Find(recording.samples, from, Rate / 2, clip);
        const auto heard = recording.playedAt(at);
        onset.push_back(Milliseconds(heard - minute.when));
        correlation.push_back(sound_test::Correlation(recording.samples, at, clip, Rate / 50));
        const auto painted
            = std::find_if(watch.paints.begin(), watch.paints.end(), [&](auto t) { return t >= minute.when; });
        facePainted.push_back(painted == watch.paints.end() ? NAN : Milliseconds(*painted - heard));
    }
    if (minutes.size() != Minutes) {
        std::fprintf(stderr, "bench_speech: only %zu minutes ran\n", minutes.size());
        return 1;
    }
    std::printf("Spoken minutes of the main window through a PulseAudio null sink, recorded at %d Hz\n", Rate);
    std::printf("%8s %10s %10s %8s %10s\n", "minute", "busy ms", "onset ms", "r 20 ms", "face ms");
    for (std::size_t i = 0; i < minutes.size(); ++i)
        std::printf("%8zu %10.3f %10.2f %8.4f %10.2f\n", i + 1, busy[i], onset[i], correlation[i], facePainted[i]);
    Report("user-interface thread busy at the minute", busy, "ms", "< 5 ms");
    Report("wall-clock minute to the first word's onset", onset, "ms", "within +-5 ms");
    Report("first 20 ms of the first word, correlation", correlation, "  ", ">= 0.99 in every run");
    Report("face painted, against the first word", facePainted, "ms", "< 20 ms");
    std::printf("(onsets are as the sink's monitor gives them to the recorder, which a null sink\n"
                " hands what it mixes up to its latency ahead of playing it)\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string folder = (std::filesystem::temp_directory_path() / "horavox-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 1;
    setenv("TZ", "UTC", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        setenv(name, folder.c_str(), 1);
    int status = 1;
    {
        sound_test::PulseServer pulse(folder + "/pulse");
        if (pulse.running())
            status = Measure(argc, argv, pulse, folder);
        else
            std::fprintf(stderr, "bench_speech: pulseaudio did not start (see %s)\n", pulse.log().c_str());
    }
    std::filesystem::remove_all(folder);
    return status;
}
