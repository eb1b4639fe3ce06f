// SPDX-License-Identifier: GPL-3.0-or-later
// The ALSA device "default", opened at first use and kept open between sounds.
#include "platform/sound/AlsaDevice.h"

#include "platform/Errors.h"
#include "platform/SharedLibrary.h"
#include "platform/Translate.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace platform::sound {

namespace {

using namespace std::chrono_literals;

// libasound is loaded at the first sound rather than at start: a clock that
// does not speak may never need it.
// clang-format off
#define ALSA_FUNCTIONS(X) \
    X(snd_lib_error_set_handler) \
    X(snd_pcm_close) \
    X(snd_pcm_delay) \
    X(snd_pcm_drop) \
    X(snd_pcm_hw_params) \
    X(snd_pcm_hw_params_any) \
    X(snd_pcm_hw_params_get_buffer_size) \
    X(snd_pcm_hw_params_get_period_size) \
    X(snd_pcm_hw_params_set_access) \
    X(snd_pcm_hw_params_set_buffer_time_near) \
    X(snd_pcm_hw_params_set_channels) \
    X(snd_pcm_hw_params_set_format) \
    X(snd_pcm_hw_params_set_period_time_near) \
    X(snd_pcm_hw_params_set_rate_near) \
    X(snd_pcm_hw_params_set_rate_resample) \
    X(snd_pcm_hw_params_sizeof) \
    X(snd_pcm_open) \
    X(snd_pcm_prepare) \
    X(snd_pcm_recover) \
    X(snd_pcm_start) \
    X(snd_pcm_state) \
    X(snd_pcm_sw_params) \
    X(snd_pcm_sw_params_current) \
    X(snd_pcm_sw_params_get_boundary) \
    X(snd_pcm_sw_params_set_avail_min) \
    X(snd_pcm_sw_params_set_silence_size) \
    X(snd_pcm_sw_params_set_silence_threshold) \
    X(snd_pcm_sw_params_set_start_threshold) \
    X(snd_pcm_sw_params_set_stop_threshold) \
    X(snd_pcm_sw_params_sizeof) \
    X(snd_pcm_wait) \
    X(snd_pcm_writei) \
    X(snd_strerror)
// clang-format on

HORAVOX_LIBRARY_TABLE(AlsaFunctions, "libasound.so.2", ALSA_FUNCTIONS)

const AlsaFunctions& Alsa()
{
    return AlsaFunctions::get();
}

// A sound server asks for more and mixes again each period: long periods
// keep it asleep while a phrase plays (100 ms ones cost it about half of what
// 25 ms ones do). A spoken minute is written ahead of its moment, so how late
// a freshly started device is heard no longer matters to it. The buffer stays
// shorter than a word: ALSA's file plugin tells a failure only once more than
// a buffer has been written, where a failing device is to be told at the
// first word.
constexpr unsigned BufferMicroseconds = 400000;
constexpr unsigned PeriodMicroseconds = 100000;

// ALSA's own messages would repeat what we say once, at every attempt.
void QuietAlsa(const char*, int, const char*, int, const char*, ...)
{
}

int Configure(snd_pcm_t* pcm, unsigned& rate, unsigned channels, snd_pcm_uframes_t& period)
{
    std::vector<char> hwStorage(Alsa().snd_pcm_hw_params_sizeof());
    auto* hw = reinterpret_cast<snd_pcm_hw_params_t*>(hwStorage.data());
    unsigned bufferTime = BufferMicroseconds;
    unsigned periodTime = PeriodMicroseconds;
    int error = 0;
    if ((error = Alsa().snd_pcm_hw_params_any(pcm, hw)) < 0
        || (error = Alsa().snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED)) < 0
        || (error = Alsa().snd_pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16)) < 0
        || (error = Alsa().snd_pcm_hw_params_set_channels(pcm, hw, channels)) < 0
        || (error = Alsa().snd_pcm_hw_params_set_rate_resample(pcm, hw, 1)) < 0
        || (error = Alsa().snd_pcm_hw_params_set_rate_near(pcm, hw, &rate, nullptr)) < 0
        || (error = Alsa().snd_pcm_hw_params_set_buffer_time_near(pcm, hw, &bufferTime, nullptr)) < 0
        || (error = Alsa().snd_pcm_hw_params_set_period_time_near(pcm, hw, &periodTime, nullptr)) < 0
        || (error = Alsa().snd_pcm_hw_params(pcm, hw)) < 0
        || (error = Alsa().snd_pcm_hw_params_get_period_size(hw, &period, nullptr)) < 0)
        return error;

    // Start once the buffer is full, which a sound at hand fills at once: a
    // sound server takes what is there the moment it starts, and starting on
    // less would run the device dry at once. A shorter sound is started by
    // start(). The device never stops by itself when it runs dry but plays
    // silence: stopping would throw away what a sound server still holds of
    // the word before, and the next word is on its way.
    snd_pcm_uframes_t buffer = 0;
    if ((error = Alsa().snd_pcm_hw_params_get_buffer_size(hw, &buffer)) < 0)
        return error;
    std::vector<char> swStorage(Alsa().snd_pcm_sw_params_sizeof());
    auto* sw = reinterpret_cast<snd_pcm_sw_params_t*>(swStorage.data());
    snd_pcm_uframes_t boundary = 0;
    if ((error = Alsa().snd_pcm_sw_params_current(pcm, sw)) < 0
        || (error = Alsa().snd_pcm_sw_params_get_boundary(sw, &boundary)) < 0
        || (error = Alsa().snd_pcm_sw_params_set_start_threshold(pcm, sw, buffer)) < 0
        || (error = Alsa().snd_pcm_sw_params_set_stop_threshold(pcm, sw, boundary)) < 0
        || (error = Alsa().snd_pcm_sw_params_set_silence_threshold(pcm, sw, 0)) < 0
        || (error = Alsa().snd_pcm_sw_params_set_silence_size(pcm, sw, boundary)) < 0
        || (error = Alsa().snd_pcm_sw_params_set_avail_min(pcm, sw, period)) < 0
        || (error = Alsa().snd_pcm_sw_params(pcm, sw)) < 0)
        return error;
    return 0;
}

} // namespace

AlsaDevice::~AlsaDevice()
{
    close();
}

bool AlsaDevice::prepare(int rate, int channels)
{
    if (!ready(rate, channels))
        return false;
    if (Alsa().snd_pcm_state(pcm_) != SND_PCM_STATE_PREPARED)
        return true;
    // A stream that starts from nothing may lose its first milliseconds: a
    // sound server whose sink has mixed ahead and cannot rewind drops them (the
    // pulse plugin over a null sink lost 7 to 9 ms). So a start begins with
    // silence, which is what is lost there; plain hardware, which starts on a
    // full buffer, only hears the sound that much later.
    return writeSilence(LeadFrames(rate_));
}

bool AlsaDevice::writeSilence(std::size_t frames)
{
    const std::vector<std::int16_t> silence(frames * static_cast<std::size_t>(channels_), 0);
    const std::int16_t* next = silence.data();
    while (frames > 0) {
        const long written = write(next, frames);
        if (written < 0 || (written == 0 && !waitForRoom()))
            return false;
        next += static_cast<std::size_t>(written) * static_cast<std::size_t>(channels_);
        frames -= static_cast<std::size_t>(written);
    }
    return true;
}

std::size_t AlsaDevice::framesIn(std::chrono::microseconds length) const
{
    return length.count() <= 0
        ? 0
        : static_cast<std::size_t>(length.count() * static_cast<long long>(deviceRate_) / 1000000);
}

bool AlsaDevice::ready(int rate, int channels)
{
    if (pcm_ && Alsa().snd_pcm_state(pcm_) == SND_PCM_STATE_DISCONNECTED)
        close();
    if (pcm_ && rate == rate_ && channels == channels_) {
        const snd_pcm_state_t state = Alsa().snd_pcm_state(pcm_);
        if (state == SND_PCM_STATE_RUNNING && queued() == 0us) {
            // It has run dry: a new sound starts afresh rather than behind
            // the silence played since.
            discard();
            return true;
        }
        if (state != SND_PCM_STATE_SETUP && state != SND_PCM_STATE_XRUN && state != SND_PCM_STATE_SUSPENDED)
            return true;
        if (const int error = Alsa().snd_pcm_prepare(pcm_); error < 0) {
            fail(Tr("AlsaDevice", "the sound device failed"), error);
            return false;
        }
        return true;
    }
    if (pcm_) {
        // A new format: the end of the previous sound is played first.
        std::this_thread::sleep_for(std::min<std::chrono::microseconds>(queued(), 100ms));
        if (const int error = Alsa().snd_pcm_drop(pcm_); error < 0) {
            fail(Tr("AlsaDevice", "the sound device failed"), error);
            return false;
        }
    } else {
        if (!Alsa().problem.empty()) {
            tell(Tr("AlsaDevice", "no sound device"), Alsa().problem);
            return false;
        }
        Alsa().snd_lib_error_set_handler(&QuietAlsa);
        if (const int error = Alsa().snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
            error < 0) {
            pcm_ = nullptr;
            fail(Tr("AlsaDevice", "no sound device"), error);
            return false;
        }
    }
    deviceRate_ = static_cast<unsigned>(rate);
    if (const int error = Configure(pcm_, deviceRate_, static_cast<unsigned>(channels), period_); error < 0) {
        rate_ = channels_ = 0;
        fail(Tr("AlsaDevice", "the sound device cannot play %1 Hz with %2 channel(s)").arg(rate).arg(channels), error);
        return false;
    }
    rate_ = lastRate_ = rate;
    channels_ = lastChannels_ = channels;
    return true;
}

long AlsaDevice::write(const std::int16_t* frames, std::size_t count)
{
    const snd_pcm_sframes_t written = Alsa().snd_pcm_writei(pcm_, frames, count);
    if (written >= 0)
        return static_cast<long>(written);
    if (written == -EAGAIN)
        return 0;
    // An underrun (the device ran dry) or a suspend is mended; anything else is fatal.
    if (const int error = Alsa().snd_pcm_recover(pcm_, static_cast<int>(written), 1); error < 0) {
        fail(Tr("AlsaDevice", "the sound device failed"), error);
        return -1;
    }
    return 0;
}

bool AlsaDevice::waitForRoom()
{
    const int ready = Alsa().snd_pcm_wait(pcm_, static_cast<int>(StallTime.count()));
    if (ready > 0)
        return true;
    if (ready == 0) {
        stalled();
        return false;
    }
    if (const int error = Alsa().snd_pcm_recover(pcm_, ready, 1); error < 0) {
        fail(Tr("AlsaDevice", "the sound device failed"), error);
        return false;
    }
    return true;
}

void AlsaDevice::start()
{
    if (Alsa().snd_pcm_state(pcm_) != SND_PCM_STATE_PREPARED)
        return;
    if (const int error = Alsa().snd_pcm_start(pcm_); error < 0)
        fail(Tr("AlsaDevice", "the sound device failed"), error);
}

std::chrono::microseconds AlsaDevice::queued()
{
    snd_pcm_sframes_t delay = 0;
    if (!pcm_ || Alsa().snd_pcm_state(pcm_) != SND_PCM_STATE_RUNNING || Alsa().snd_pcm_delay(pcm_, &delay) < 0
        || delay <= 0)
        return 0us;
    return std::chrono::microseconds(static_cast<long long>(delay) * 1000000 / deviceRate_);
}

bool AlsaDevice::running()
{
    if (!pcm_)
        return false;
    const snd_pcm_state_t state = Alsa().snd_pcm_state(pcm_);
    return state == SND_PCM_STATE_RUNNING || state == SND_PCM_STATE_XRUN;
}

void AlsaDevice::discard()
{
    if (!pcm_)
        return;
    int error = Alsa().snd_pcm_drop(pcm_);
    if (error >= 0)
        error = Alsa().snd_pcm_prepare(pcm_);
    if (error < 0)
        fail(Tr("AlsaDevice", "the sound device failed"), error);
}

void AlsaDevice::close()
{
    if (pcm_)
        Alsa().snd_pcm_close(pcm_);
    pcm_ = nullptr;
    rate_ = channels_ = 0;
}

void AlsaDevice::stalled()
{
    fail(Tr("AlsaDevice", "the sound device stopped playing"), -ETIMEDOUT);
}

void AlsaDevice::fail(const std::string& what, int error)
{
    close();
    tell(what, Alsa().snd_strerror(error));
}

void AlsaDevice::tell(const std::string& what, const std::string& reason)
{
    if (warned_)
        return;
    warned_ = true;
    Warn(Tr("AlsaDevice", "%1 (%2); sounds are silent until it works again").arg(what).arg(reason).str());
}

} // namespace platform::sound
