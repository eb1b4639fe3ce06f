// SPDX-License-Identifier: GPL-3.0-or-later
// Measures, in real time through a PulseAudio null sink whose output is
// recorded, the gap the wave player adds between the words of a phrase
// (target under 2 ms per join) and the delay from a call to its first sample
// reaching the sink (target under 30 ms).
//
// A phrase is measured against the same samples played as one sound, so what
// the sound server itself does to a sound's length cancels out.
#include "AlsaTestDevices.h"

#include "clock/ClockState.h"
#include "clock/Settings.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/sound/SoundPlayer.h"
#include "voice/Announcement.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using Image = std::vector<std::uint8_t>;
using sound_test::Wave8;
using Recording = sound_test::PulseServer::Recording;

constexpr double Rate = sound_test::PulseServer::RecordRate;
constexpr int Loud = 3000; // a sample of a sound, not of the silence around it
constexpr int Runs = 5;
constexpr int ToneWords = 10;
constexpr int LatencyTrials = 10;
constexpr auto Pause = 800ms; // between the sounds measured, so they stay apart

// A word loud from its first sample to its last: a 441 Hz square wave, 0.30 s.
std::vector<std::uint8_t> ToneSamples()
{
    std::vector<std::uint8_t> samples(3308);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = i % 25 < 12 ? 208 : 48;
    return samples;
}

std::vector<std::uint8_t> ClipSamples(const char* name)
{
    const auto clip = platform::FindResource("WAVEFILE", name);
    return {clip->begin() + 44, clip->end()};
}

template <typename T>
std::vector<T> Repeated(const std::vector<T>& part, int times)
{
    std::vector<T> all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct Burst {
    std::size_t first, last; // loud samples
    std::size_t longestQuiet; // inside, in samples
    double length() const { return static_cast<double>(last - first) / Rate; }
};

// The runs of sound in a recording, split at quiet of at least 200 ms.
std::vector<Burst> Bursts(const std::vector<std::int16_t>& samples)
{
    std::vector<Burst> bursts;
    const auto split = static_cast<std::size_t>(0.2 * Rate);
    std::size_t lastLoud = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < Loud)
            continue;
        if (bursts.empty() || i - lastLoud > split) {
            bursts.push_back({i, i, 0});
        } else {
            bursts.back().longestQuiet = std::max(bursts.back().longestQuiet, i - lastLoud - 1);
            bursts.back().last = i;
        }
        lastLoud = i;
    }
    return bursts;
}

// The first recorded piece that arrived after the moment.
std::size_t FirstPieceAfter(const Recording& recording, SteadyClock::time_point when, std::size_t& start)
{
    std::size_t piece = 0;
    start = 0;
    while (piece < recording.arrivals.size() && recording.arrivals[piece].when <= when)
        start = recording.arrivals[piece++].samples;
    return piece;
}

// From the call to the arrival of the piece that holds the sound's first
// loud sample: an upper bound, as it includes the recorder's own delay.
std::optional<double> Latency(const Recording& recording, SteadyClock::time_point call)
{
    std::size_t k = 0;
    std::size_t piece = FirstPieceAfter(recording, call, k);
    while (k < recording.samples.size() && std::abs(recording.samples[k]) < Loud)
        ++k;
    while (piece < recording.arrivals.size() && recording.arrivals[piece].samples <= k)
        ++piece;
    if (piece == recording.arrivals.size())
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(recording.arrivals[piece].when - call).count();
}

void Report(const char* what, const std::vector<double>& values, double target)
{
    double sum = 0;
    for (const double v : values)
        sum += v;
    std::printf("%-46s mean %6.2f ms  worst %6.2f ms  (%zu runs; target < %.0f ms)\n", what,
        sum / static_cast<double>(values.size()), *std::max_element(values.begin(), values.end()), values.size(),
        target);
}

void PlaySync(const Image& image)
{
    platform::sndPlaySound(image, platform::SND_MEMORY | platform::SND_SYNC);
}

int Measure(sound_test::PulseServer& pulse)
{
    auto player = platform::CreateSoundPlayer();
    platform::services().sound = player.get();
    const Image tone = Wave8(ToneSamples());
    const Image toneAsOne = Wave8(Repeated(ToneSamples(), ToneWords));
    std::vector<std::uint8_t> phrase;
    for (const char* name : {"WAVEFILE_3", "WAVEFILE_40", "WAVEFILE_5"}) {
        const auto clip = ClipSamples(name);
        phrase.insert(phrase.end(), clip.begin(), clip.end());
    }
    const Image voiceAsOne = Wave8(phrase);
    Clock.Settings.PlayVoice = true;
    Clock.Settings.HowOften = 1;

    // The very first sound opens the device; later ones find it stopped after
    // a pause, or still running right after another sound.
    struct Call {
        SteadyClock::time_point when;
        std::vector<double>* kind;
    };
    std::vector<double> firstSound, afterIdle, whileRunning;
    std::vector<Call> calls;
    for (int trial = 0; trial <= LatencyTrials; ++trial) {
        std::this_thread::sleep_for(trial == 0 ? 300ms : 1000ms);
        calls.push_back({SteadyClock::now(), trial == 0 ? &firstSound : &afterIdle});
        platform::sndPlaySound(tone, platform::SND_MEMORY | platform::SND_ASYNC);
        std::this_thread::sleep_for(400ms);
        calls.push_back({SteadyClock::now(), &whileRunning});
        platform::sndPlaySound(tone, platform::SND_MEMORY | platform::SND_ASYNC);
    }
    std::this_thread::sleep_for(1000ms);

    // Each phrase word by word, then the same samples as one sound.
    const auto joinsFrom = SteadyClock::now();
    for (int run = 0; run < Runs; ++run) {
        for (int word = 0; word < ToneWords; ++word)
            PlaySync(tone);
        std::this_thread::sleep_for(Pause);
        PlaySync(toneAsOne);
        std::this_thread::sleep_for(Pause);
        AnnouncementStep(3, 45);
        PlaySync({}); // returns once the queued phrase has been played
        std::this_thread::sleep_for(Pause);
        PlaySync(voiceAsOne);
        std::this_thread::sleep_for(Pause);
    }
    player.reset();
    platform::ResetServices();
    const Recording recording = pulse.recording();

    for (const Call& call : calls) {
        if (const auto latency = Latency(recording, call.when))
            call.kind->push_back(*latency);
    }
    std::size_t from = 0;
    FirstPieceAfter(recording, joinsFrom, from);
    std::vector<Burst> bursts
        = Bursts({recording.samples.begin() + static_cast<std::ptrdiff_t>(from), recording.samples.end()});
    std::vector<double> toneJoins, quiet, voiceJoins;
    for (std::size_t i = 0; i + 3 < bursts.size(); i += 4) {
        toneJoins.push_back((bursts[i].length() - bursts[i + 1].length()) * 1000 / (ToneWords - 1));
        quiet.push_back(static_cast<double>(bursts[i].longestQuiet) * 1000 / Rate);
        voiceJoins.push_back((bursts[i + 2].length() - bursts[i + 3].length()) * 1000 / 2);
    }

    std::printf("Horavox wave player through a PulseAudio null sink, recorded at %.0f Hz\n", Rate);
    if (bursts.size() != 4 * Runs || afterIdle.size() != LatencyTrials || firstSound.empty()
        || whileRunning.size() != LatencyTrials + 1) {
        std::fprintf(
            stderr, "bench_sound: the recording does not hold every sound played (%zu runs of sound)\n", bursts.size());
        return 1;
    }
    Report("gap per join, ten-word phrase", toneJoins, 2);
    Report("longest quiet inside a ten-word phrase", quiet, 2);
    Report("gap per join, \"three forty five\"", voiceJoins, 2);
    Report("call to first sample, first sound ever", firstSound, 30);
    Report("call to first sample, device stopped (idle)", afterIdle, 30);
    Report("call to first sample, device running", whileRunning, 30);
    std::printf("(first-sample figures include the recorder's own delay of up to 10 ms)\n");
    return 0;
}

} // namespace

int main()
{
    std::string folder = (std::filesystem::temp_directory_path() / "horavox-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 1;
    int status = 1;
    {
        sound_test::PulseServer pulse(folder);
        if (pulse.running())
            status = Measure(pulse);
        else
            std::fprintf(stderr, "bench_sound: pulseaudio did not start (see %s)\n", pulse.log().c_str());
    }
    std::filesystem::remove_all(folder);
    return status;
}
