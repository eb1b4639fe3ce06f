// SPDX-License-Identifier: GPL-3.0-or-later
// How long speech-dispatcher's streams on the sound server have been silent, from their level.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_sink_input_info;

namespace platform::speech {

// Listens to speech-dispatcher's streams on the sound server (PulseAudio, or
// PipeWire's PulseAudio service) with a peak monitor on each: speech-dispatcher
// keeps its streams open between utterances, so only their level tells when
// it speaks. Streams that appear while watching are monitored too; with none
// (its output closes after a while of quiet) it is silent.
class SpeechStreamWatch {
public:
    SpeechStreamWatch() = default;
    ~SpeechStreamWatch();
    SpeechStreamWatch(const SpeechStreamWatch&) = delete;
    SpeechStreamWatch& operator=(const SpeechStreamWatch&) = delete;

    // Connects and starts the monitors, waiting at most a second for the
    // server. False when it cannot tell: no sound server.
    bool start();
    void stop();
    // How long no stream has been heard above the silence level, counted from
    // the start, or from a monitor's first delivery, at most; 0 while a
    // monitor has yet to deliver or a new stream's owner is not yet known,
    // and from 0 again when a stream appears; none
    // when not watching or the server went away.
    std::optional<std::chrono::milliseconds> silentFor() const;

private:
    using Clock = std::chrono::steady_clock;

    static void onSinkInput(pa_context* context, const pa_sink_input_info* info, int eol, void* self);
    static void onNewSinkInput(pa_context* context, const pa_sink_input_info* info, int eol, void* self);
    void monitor(std::uint32_t sinkInput);
    static void onPeaks(pa_stream* stream, std::size_t bytes, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::vector<pa_stream*> monitors_; // under the loop's lock
    // Monitors that have delivered nothing yet, under the loop's lock: until
    // they do, their stream may be speaking unheard.
    std::vector<pa_stream*> fresh_;
    // Streams that appeared and whose owner is still being asked, under the
    // loop's lock.
    int unknown_ = 0;
    bool listed_ = false;
    Clock::time_point started_ {};
    std::atomic<Clock::rep> lastHeard_ {0};
};

} // namespace platform::speech
