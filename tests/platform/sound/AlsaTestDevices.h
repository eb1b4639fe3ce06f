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
    };

    explicit PulseServer(const std::string& folder);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    bool running() const { return ready_; }
    const std::string& log() const { return logPath_; }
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

} // namespace sound_test
