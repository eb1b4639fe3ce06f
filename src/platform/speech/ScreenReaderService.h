// SPDX-License-Identifier: GPL-3.0-or-later
// The screen reader service: whether one runs, when its speech is silent, and the system voice.
#pragma once

#include "platform/Services.h"

#include <memory>
#include <string>

namespace platform {

// The screen reader as the session bus tells of it (org.a11y.Status on
// org.a11y.Bus, followed through its change signals), its speech watched on
// the sound server and the system voice through speech-dispatcher in the voice
// of orcaSettingsFile. Lives on the thread of the Qt event loop.
std::unique_ptr<ScreenReader> CreateScreenReader(std::string orcaSettingsFile);

// $XDG_DATA_HOME/orca/user-settings.conf, else under ~/.local/share.
std::string OrcaSettingsFile();

} // namespace platform
