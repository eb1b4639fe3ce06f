// SPDX-License-Identifier: GPL-3.0-or-later
// How long speech-dispatcher's streams on the sound server have been silent, from their level.
#include "platform/speech/SpeechStreamWatch.h"

#include "platform/SharedLibrary.h"

#include <pulse/pulseaudio.h>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

namespace platform::speech {

namespace {

using namespace std::chrono_literals;

// libpulse, and libsndfile and the codecs it brings, are loaded when a screen
// reader's speech is first watched rather than at start: most runs never do.
// clang-format off
#define PULSE_FUNCTIONS(X) \
    X(pa_context_connect) \
    X(pa_context_disconnect) \
    X(pa_context_get_sink_input_info) \
    X(pa_context_get_sink_input_info_list) \
    X(pa_context_get_state) \
    X(pa_context_new) \
    X(pa_context_set_state_callback) \
    X(pa_context_set_subscribe_callback) \
    X(pa_context_subscribe) \
    X(pa_context_unref) \
    X(pa_operation_get_state) \
    X(pa_operation_unref) \
    X(pa_proplist_gets) \
    X(pa_stream_connect_record) \
    X(pa_stream_disconnect) \
    X(pa_stream_drop) \
    X(pa_stream_new) \
    X(pa_stream_peek) \
    X(pa_stream_readable_size) \
    X(pa_stream_set_monitor_stream) \
    X(pa_stream_set_read_callback) \
    X(pa_stream_unref) \
    X(pa_threaded_mainloop_free) \
    X(pa_threaded_mainloop_get_api) \
    X(pa_threaded_mainloop_lock) \
    X(pa_threaded_mainloop_new) \
    X(pa_threaded_mainloop_signal) \
    X(pa_threaded_mainloop_start) \
    X(pa_threaded_mainloop_stop) \
    X(pa_threaded_mainloop_unlock) \
    X(pa_threaded_mainloop_wait)
// clang-format on

HORAVOX_LIBRARY_TABLE(PulseFunctions, "libpulse.so.0", PULSE_FUNCTIONS)

// Peaks per second from each monitor.
constexpr std::uint32_t PeakRate = 50;
// Below this a stream counts as silent (about -48 dBFS).
constexpr float SilenceLevel = 1.0f / 256;
// Counted once from the connection attempt; the listing that follows tests the same deadline and
// gets no second of its own.
constexpr auto ConnectTimeout = 1s;

bool IsSpeechDispatcher(const pa_sink_input_info& info)
{
    const char* name = PulseFunctions::get().pa_proplist_gets(info.proplist, PA_PROP_APPLICATION_NAME);
    return name && std::string_view(name).starts_with("speech-dispatcher");
}

void Signal(pa_context*, void* loop)
{
    PulseFunctions::get().pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

} // namespace

SpeechStreamWatch::~SpeechStreamWatch()
{
    stop();
}

bool SpeechStreamWatch::start()
{
    stop();
    if (!PulseFunctions::get().problem.empty())
        return false;
    // The floor for silentFor(): with lastHeard_ at 0, silence counts from here until something is
    // heard.
    started_ = Clock::now();
    lastHeard_ = 0;
    loop_ = PulseFunctions::get().pa_threaded_mainloop_new();
    if (!loop_)
        return false;
    context_
        = PulseFunctions::get().pa_context_new(PulseFunctions::get().pa_threaded_mainloop_get_api(loop_), "horavox");
    if (!context_ || PulseFunctions::get().pa_threaded_mainloop_start(loop_) < 0) {
        stop();
        return false;
    }
    // The loop's thread runs the callbacks under this lock, so none of them interleaves with the
    // setup below except where it is let go.
    PulseFunctions::get().pa_threaded_mainloop_lock(loop_);
    PulseFunctions::get().pa_context_set_state_callback(context_, &Signal, loop_);
    bool ready = PulseFunctions::get().pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    const auto giveUp = Clock::now() + ConnectTimeout;
    while (ready && PulseFunctions::get().pa_context_get_state(context_) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(PulseFunctions::get().pa_context_get_state(context_)) || Clock::now() > giveUp) {
            ready = false;
            break;
        }
        // The state callback wakes us; the unlocked nap bounds the wait.
        PulseFunctions::get().pa_threaded_mainloop_unlock(loop_);
        std::this_thread::sleep_for(2ms);
        PulseFunctions::get().pa_threaded_mainloop_lock(loop_);
    }
    if (ready) {
        // Set before subscribing, and the subscription is sent before the list is asked for, so a
        // stream opening in between is not missed.
        PulseFunctions::get().pa_context_set_subscribe_callback(
            context_,
            [](pa_context* context, pa_subscription_event_type_t type, std::uint32_t index, void* self) {
                const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
                const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
                if (facility == PA_SUBSCRIPTION_EVENT_SINK_INPUT && kind == PA_SUBSCRIPTION_EVENT_NEW) {
                    // Until its owner is known it may be a voice that speaks
                    // already: asking takes a round trip, more on a busy machine.
                    auto& watch = *static_cast<SpeechStreamWatch*>(self);
                    // Counted only when the request went out, because onNewSinkInput() takes one
                    // off per reply. The reply needs this same thread and cannot come before the
                    // increment.
                    if (pa_operation* op
                        = PulseFunctions::get().pa_context_get_sink_input_info(context, index, &onNewSinkInput, self)) {
                        ++watch.unknown_;
                        PulseFunctions::get().pa_operation_unref(op);
                    }
                }
            },
            this);
        if (pa_operation* op
            = PulseFunctions::get().pa_context_subscribe(context_, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
            PulseFunctions::get().pa_operation_unref(op);
        pa_operation* list = PulseFunctions::get().pa_context_get_sink_input_info_list(context_, &onSinkInput, this);
        // Waiting lets go of the lock so the replies can run; onSinkInput() signals at the end of
        // the list.
        while (
            list && PulseFunctions::get().pa_operation_get_state(list) == PA_OPERATION_RUNNING && Clock::now() < giveUp)
            PulseFunctions::get().pa_threaded_mainloop_wait(loop_);
        if (list)
            PulseFunctions::get().pa_operation_unref(list);
        ready = listed_;
    }
    // stop() joins the loop's thread, which needs the lock to end, so it must be released first.
    PulseFunctions::get().pa_threaded_mainloop_unlock(loop_);
    if (!ready)
        stop();
    return ready;
}

void SpeechStreamWatch::stop()
{
    if (!loop_)
        return;
    PulseFunctions::get().pa_threaded_mainloop_lock(loop_);
    for (pa_stream* stream : monitors_) {
        PulseFunctions::get().pa_stream_set_read_callback(stream, nullptr, nullptr);
        PulseFunctions::get().pa_stream_disconnect(stream);
        PulseFunctions::get().pa_stream_unref(stream);
    }
    monitors_.clear();
    fresh_.clear();
    unknown_ = 0;
    if (context_) {
        PulseFunctions::get().pa_context_set_state_callback(context_, nullptr, nullptr);
        PulseFunctions::get().pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        PulseFunctions::get().pa_context_disconnect(context_);
    }
    PulseFunctions::get().pa_threaded_mainloop_unlock(loop_);
    // Joins the thread; from here nothing else touches the context, which is released before the
    // loop it runs on.
    PulseFunctions::get().pa_threaded_mainloop_stop(loop_);
    if (context_)
        PulseFunctions::get().pa_context_unref(context_);
    PulseFunctions::get().pa_threaded_mainloop_free(loop_);
    context_ = nullptr;
    loop_ = nullptr;
    // Otherwise the next start() would take streams that were already open for ones that just
    // appeared, and would call the list complete before it came.
    listed_ = false;
}

std::optional<std::chrono::milliseconds> SpeechStreamWatch::silentFor() const
{
    if (!loop_ || !context_)
        return std::nullopt;
    // The context's state belongs to the loop's thread.
    PulseFunctions::get().pa_threaded_mainloop_lock(loop_);
    const bool good = PA_CONTEXT_IS_GOOD(PulseFunctions::get().pa_context_get_state(context_));
    const bool unheard = !fresh_.empty() || unknown_ > 0;
    PulseFunctions::get().pa_threaded_mainloop_unlock(loop_);
    // Tested before unheard, so a lost server gives none and not an endless 0.
    if (!good)
        return std::nullopt;
    if (unheard)
        return std::chrono::milliseconds(0);
    // lastHeard_ holds the clock's raw ticks, 0 for nothing heard. Started at 10.0 s, last heard
    // at 12.5 s and asked at 13.0 s, this gives 500 ms; with nothing heard it gives 3000 ms.
    const auto heard = std::max(started_, Clock::time_point(Clock::duration(lastHeard_.load())));
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - heard);
}

// Called once for each stream with eol 0, then once more without one: eol above 0 ends the list,
// below 0 reports a failure. Runs on the loop's thread with its lock held, as the vectors need.
void SpeechStreamWatch::onSinkInput(pa_context*, const pa_sink_input_info* info, int eol, void* self)
{
    auto& watch = *static_cast<SpeechStreamWatch*>(self);
    if (eol) {
        watch.listed_ = eol > 0;
        PulseFunctions::get().pa_threaded_mainloop_signal(watch.loop_, 0);
        return;
    }
    if (info && IsSpeechDispatcher(*info)) {
        // One that appears once the streams are listed is about to speak.
        if (watch.listed_)
            watch.lastHeard_ = Clock::now().time_since_epoch().count();
        watch.monitor(info->index);
    }
}

// The reply about one new stream. Its end comes even when the stream is already gone, so the count
// still drops. A stream of speech-dispatcher enters fresh_ before that end, leaving silentFor() no
// gap between the two reasons for answering 0.
void SpeechStreamWatch::onNewSinkInput(pa_context* context, const pa_sink_input_info* info, int eol, void* self)
{
    auto& watch = *static_cast<SpeechStreamWatch*>(self);
    if (eol) {
        // The end is not passed on: a failure here would clear listed_ for the whole watch.
        --watch.unknown_;
        return;
    }
    onSinkInput(context, info, eol, self);
}

// A peak monitor of one sink input, as volume meters make them: its sink's
// monitor source limited to that input, one float per peak.
void SpeechStreamWatch::monitor(std::uint32_t sinkInput)
{
    // One mono float 50 times a second, a peak every 20 ms.
    const pa_sample_spec format {PA_SAMPLE_FLOAT32NE, PeakRate, 1};
    pa_stream* stream = PulseFunctions::get().pa_stream_new(context_, "speech level", &format, nullptr);
    if (!stream)
        return;
    PulseFunctions::get().pa_stream_set_monitor_stream(stream, sinkInput);
    PulseFunctions::get().pa_stream_set_read_callback(stream, &onPeaks, this);
    pa_buffer_attr attr {};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    // Asks for each peak by itself as it comes; larger fragments would deliver the level late.
    attr.fragsize = sizeof(float);
    const auto flags
        = static_cast<pa_stream_flags_t>(PA_STREAM_DONT_MOVE | PA_STREAM_PEAK_DETECT | PA_STREAM_ADJUST_LATENCY);
    // A monitor that cannot connect stays out of fresh_, where it would hold silentFor() at 0 for
    // good.
    if (PulseFunctions::get().pa_stream_connect_record(stream, nullptr, &attr, flags) < 0) {
        PulseFunctions::get().pa_stream_unref(stream);
        return;
    }
    // monitors_ owns the reference until stop(); fresh_ only points to the same stream.
    monitors_.push_back(stream);
    fresh_.push_back(stream);
}

void SpeechStreamWatch::onPeaks(pa_stream* stream, std::size_t, void* self)
{
    auto& watch = *static_cast<SpeechStreamWatch*>(self);
    const void* data = nullptr;
    std::size_t bytes = 0;
    // Reads all that has queued up; an empty buffer ends the loop, as there is nothing to drop.
    while (PulseFunctions::get().pa_stream_readable_size(stream) > 0
        && PulseFunctions::get().pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
        bool loud = false;
        // A hole in the recording has a length but no data; it counts as quiet and still has to be
        // dropped.
        if (data) {
            for (std::size_t at = 0; at + sizeof(float) <= bytes; at += sizeof(float)) {
                float peak = 0;
                std::memcpy(&peak, static_cast<const char*>(data) + at, sizeof peak);
                // The threshold is about 0.0039: a peak of 0.01 or -0.01 is loud, one of 0.002 is
                // not.
                loud = loud || std::fabs(peak) >= SilenceLevel;
            }
        }
        // Only after the samples are read, since it gives them up; without it the next peek
        // returns the same fragment.
        PulseFunctions::get().pa_stream_drop(stream);
        // Silence is counted from the moment a monitor can first hear, not
        // from the start: connecting may take longer than a pause does.
        const bool first = std::erase(watch.fresh_, stream) > 0;
        // A quiet first delivery sets the time too; later quiet ones leave it, so the silence
        // grows.
        if (loud || first)
            watch.lastHeard_ = Clock::now().time_since_epoch().count();
    }
}

} // namespace platform::speech
