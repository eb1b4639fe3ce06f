// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound player: ALSA for output, libsndfile for decoding, the sound theme for event names.
#pragma once

#include "platform/Services.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The endings of the sound files the player decodes.
inline constexpr std::array<std::string_view, 4> DecodedSoundEndings {".wav", ".ogg", ".oga", ".flac"};

struct SoundPlayerOptions {
    // Where sound-theme event names are looked up, with a trailing separator.
    std::string themeFolder = "/usr/share/sounds/freedesktop/stereo/";
};

// The wave player on the ALSA device "default", decoding with libsndfile: one
// player thread keeps the device open between sounds. With no device every
// sound is silent, after one warning on standard error. Each sound plays at
// the volume of its kind, as a gain on its decoded samples.
std::unique_ptr<SoundPlayer> CreateSoundPlayer(SoundPlayerOptions options = {});

} // namespace platform
