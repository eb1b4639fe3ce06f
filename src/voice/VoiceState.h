// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's process-wide records: this minute's SpeakNow, the held announcement, the key grab.
#pragma once

#include "voice/Announcement.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The voice's process-wide records, each with its value at program start.
struct VoiceState {
    // Set to 1 by the interval rule for the current minute; 0 outside the
    // announcement step.
    std::int16_t SpeakNow = 0;
    // A spoken minute waiting for the screen reader to fall silent.
    std::optional<SpokenMinute> HeldAnnouncement;
    // The turn in the screen reader's speech taken last, 0 for none.
    std::uint64_t Turn = 0;
    // Grabs the "Speak now" key (Qt's portable text, empty for none) for the
    // whole desktop: why it cannot, in words, else none. Installed by the
    // program where the desktop has keys to grab.
    std::function<std::optional<std::string>(const std::string&)> GrabSpeakKey;
};

inline VoiceState Voice;
