// SPDX-License-Identifier: GPL-3.0-or-later
// Sound devices for tests and benchmarks: ALSA file devices and a PulseAudio null sink.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Sound devices for tests and benchmarks, with nothing of the test framework,
// so the benchmarks can use them too.
namespace sound_test {

// An 8-bit mono 11025 Hz RIFF wave, the voice clips' own format.
std::vector<std::uint8_t> Wave8(const std::vector<std::uint8_t>& samples);

// Points ALSA's configuration at a file of our own (written at path) for the
// life of the object.
class AlsaConfig {
public:
    AlsaConfig(const std::string& path, const std::string& text);
    ~AlsaConfig();
    AlsaConfig(const AlsaConfig&) = delete;
    AlsaConfig& operator=(const AlsaConfig&) = delete;
};

// A PulseAudio server of our own in folder, with a null sink "nullsink" made
// the default ALSA device, and a recorder of what the sink plays. The recorder
// asks for low latency, which makes the sink play in real time (an idle null
// sink works in blocks of up to two seconds); the server counts as running
// once the recording comes in small pieces. Stopped on destruction, and killed
// with the process however that ends, so nothing is left running.
class PulseServer {
public:
    static constexpr int RecordRate = 44100; // mono, 16-bit

    struct Arrival {
        std::chrono::steady_clock::time_point when;
        std::size_t samples; // recorded in all, up to this piece
    };
    struct Recording {
        std::vector<std::int16_t> samples;
        std::vector<Arrival> arrivals;

        // When a sample was played at the sink, at the latest: each piece
        // arrived after it was played, and the closest bound of the pieces
        // soon after it counts, as the sink's clock drifts from ours.
        std::chrono::steady_clock::time_point playedAt(std::size_t sample) const;
        // The first sample played at or after a moment, to the millisecond.
        // A sink that rewinds (as a sound starts) records some milliseconds
        // twice, which places the samples after it early: search from a
        // little before.
        std::size_t sampleAt(std::chrono::steady_clock::time_point when) const;
    };

    explicit PulseServer(const std::string& folder);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool running() const { return ready_; }
    // How many streams play into the server now, or -1 when it cannot be asked.
    int streams() const;
    const std::string& log() const { return logPath_; }
    // The server's address as PULSE_SERVER takes it.
    std::string address() const { return "unix:" + socket_; }
    // What the sink has played so far.
    Recording recording() const;
    // Ends the server at once, as when a sound device goes away.
    void stop();

private:
    void record(int fd);
    bool waitForRealTime();

    std::string folder_;
    std::string socket_;
    std::string logPath_;
    pid_t server_ = -1;
    pid_t recorder_ = -1;
    bool ready_ = false;
    mutable std::mutex mutex_;
    Recording recording_;
    std::thread reader_;
    std::unique_ptr<AlsaConfig> config_;
};

// 8-bit clip samples around zero at the recording's rate, through a windowed
// sinc: close enough to find a clip in a recording, not to judge it by.
std::vector<double> AtRecordRate(const std::vector<std::uint8_t>& clip);

// Normalised correlation of the recording from `at` with the first `length`
// samples of `wanted`.
double Correlation(
    const std::vector<std::int16_t>& recorded, std::size_t at, const std::vector<double>& wanted, std::size_t length);
// Where `wanted` starts in the recording, searched for `span` samples from
// `from` and matched over its first `length` samples (100 ms by default). A
// phrase whose first word comes again within the span ("five fifty five")
// needs a match longer than that word.
std::size_t Find(const std::vector<std::int16_t>& recorded, std::size_t from, std::size_t span,
    const std::vector<double>& wanted, std::size_t length = PulseServer::RecordRate / 10);

} // namespace sound_test
