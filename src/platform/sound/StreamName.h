// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's sound streams are named in the desktop's volume control.
#pragma once

#include <string>

namespace platform {

// Names every sound stream the program opens from now on (through ALSA's
// PulseAudio plug-in, also under PipeWire's PulseAudio server) by the
// application's name, icon name and media role. What the user set in the
// environment is kept. Call before any thread starts: it sets the environment.
void NameSoundStreams(const std::string& name, const std::string& iconName, const std::string& role);

} // namespace platform
