// SPDX-License-Identifier: GPL-3.0-or-later
// The ALSA device "default", opened at first use and kept open between sounds.
#pragma once

#include <alsa/asoundlib.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::sound {

// The silence a sound that starts the device afresh is preceded by: 10 ms.
constexpr std::size_t LeadFrames(int rate)
{
    return static_cast<std::size_t>(rate) / 100;
}

// A device that takes or plays nothing for this long is taken as gone.
constexpr std::chrono::milliseconds StallTime {2000};

// The ALSA playback device "default", opened on first use (or ahead of a sound
// that is due) and kept open between sounds, so that a sound written right
// after another follows it without a gap. A failure is told once on standard error, and again only
// after a sound has been played out in between (an open that succeeds is not
// enough: a device may open and then fail at every sound); a failed device is
// closed and opened anew for the next sound.
class AlsaDevice {
public:
    AlsaDevice() = default;
    ~AlsaDevice();
    AlsaDevice(const AlsaDevice&) = delete;
    AlsaDevice& operator=(const AlsaDevice&) = delete;

    // Ready to take 16-bit interleaved frames of this format, after a lead of
    // silence when the device is to start afresh; false when there is no
    // usable device.
    bool prepare(int rate, int channels);
    // Opens the device for the format of the last sound (the voice's before
    // any), ahead of a sound that is due; false when there is no usable device.
    bool openAhead() { return ready(lastRate_, lastChannels_); }
    bool isOpen() const { return pcm_ != nullptr; }
    // How many frames to hand over at a time.
    std::size_t periodFrames() const { return period_; }
    // Frames taken (0 when the device is full), or -1 when the device failed.
    long write(const std::int16_t* frames, std::size_t count);
    // Silence, waiting for room as it goes; false when the device failed.
    bool writeSilence(std::size_t frames);
    // How many frames the device plays in this long.
    std::size_t framesIn(std::chrono::microseconds length) const;
    // Waits until the device has room; false when it failed.
    bool waitForRoom();
    // Starts a sound too short to have started the device by itself.
    void start();
    // Time until everything written so far has been played.
    std::chrono::microseconds queued();
    bool running();
    // Throws away whatever has not been played yet.
    void discard();
    void close();
    // Closes the device after a failure, telling it once.
    void fail(const std::string& what, int error);
    // Says once why there is no sound, until a sound has worked again.
    void tell(const std::string& what, const std::string& reason);
    // Closes a device that stopped playing (StallTime without progress).
    void stalled();
    // A sound has been played out: the next failure is told again.
    void worked()
    {
        if (pcm_)
            warned_ = false;
    }

private:
    // Open, configured for the format and able to take frames.
    bool ready(int rate, int channels);

    snd_pcm_t* pcm_ = nullptr;
    int rate_ = 0; // as asked for
    int channels_ = 0;
    int lastRate_ = 11025; // survive close()
    int lastChannels_ = 1;
    unsigned deviceRate_ = 0; // as the device runs
    snd_pcm_uframes_t period_ = 0;
    bool warned_ = false;
};

} // namespace platform::sound
