// SPDX-License-Identifier: GPL-3.0-or-later
// The volume of each kind of sound and the alarm's fade-in, applied to the decoded samples.
#pragma once

#include "platform/Services.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::sound {

// How a sound is played: a gain of 0 to 1 on its samples, reached after a rise
// from silence over fadeSeconds.
struct SoundLevel {
    double gain = 1;
    int fadeSeconds = 0;
};

// The level of a request: its kind's volume (SND_VOICE, SND_ALARM; any other
// sound plays as decoded) and the alarm fade when it asks for SND_FADEIN.
SoundLevel LevelOf(unsigned flags, const SoundVolumes& volumes);

// Applies a level to a sound's interleaved 16-bit samples as they are decoded,
// buffer after buffer. Only ever lowers a sample, so nothing clips.
class GainStage {
public:
    GainStage(const SoundLevel& level, int rate, int channels);

    // Nothing to do: the samples pass as decoded.
    bool unity() const { return gain_ >= 1 && fadeFrames_ == 0; }
    void apply(std::span<std::int16_t> samples);

private:
    double gain_;
    std::size_t fadeFrames_;
    std::size_t channels_;
    std::size_t frame_ = 0; // frames of the sound seen so far
};

} // namespace platform::sound
