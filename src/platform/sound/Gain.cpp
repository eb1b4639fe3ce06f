// SPDX-License-Identifier: GPL-3.0-or-later
// The volume of each kind of sound and the alarm's fade-in, applied to the decoded samples.
#include "platform/sound/Gain.h"

#include <algorithm>
#include <cmath>

namespace platform::sound {

namespace {

// Turns a request's flags and the volume settings into a level, then scales samples by it in
// place. GainStage counts frames across apply calls, so a stage belongs to one sound, and its
// buffers must come in playing order.
double Share(int percent)
{
    return std::clamp(percent, 0, 100) / 100.0;
}

} // namespace

SoundLevel LevelOf(unsigned flags, const SoundVolumes& volumes)
{
    SoundLevel level;
    // Voice wins when both flags are set.
    if (flags & SND_VOICE)
        level.gain = Share(volumes.voice);
    else if (flags & SND_ALARM)
        level.gain = Share(volumes.alarm);
    if (flags & SND_FADEIN)
        level.fadeSeconds = std::max(volumes.fadeSeconds, 0);
    return level;
}

GainStage::GainStage(const SoundLevel& level, int rate, int channels)
    : gain_(std::clamp(level.gain, 0.0, 1.0))
    , fadeFrames_(
          static_cast<std::size_t>(std::max(level.fadeSeconds, 0)) * static_cast<std::size_t>(std::max(rate, 0)))
    , channels_(static_cast<std::size_t>(std::max(channels, 1)))
{
}

void GainStage::apply(std::span<std::int16_t> samples)
{
    for (std::size_t i = 0; i < samples.size(); i += channels_, ++frame_) {
        double gain = gain_;
        // The rise is linear from silence: over 16000 frames, frame 4000 gets a quarter of the
        // gain. Without a fade this is never true, so nothing divides by zero.
        if (frame_ < fadeFrames_)
            gain *= static_cast<double>(frame_) / static_cast<double>(fadeFrames_);
        for (std::size_t c = i; c < std::min(i + channels_, samples.size()); ++c)
            samples[c] = static_cast<std::int16_t>(std::lround(samples[c] * gain));
    }
}

} // namespace platform::sound
