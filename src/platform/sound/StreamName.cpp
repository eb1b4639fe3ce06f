// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's sound streams are named in the desktop's volume control.
#include "platform/sound/StreamName.h"

#include <cstdlib>

namespace platform {

void NameSoundStreams(const std::string& name, const std::string& iconName, const std::string& role)
{
    // libpulse puts PULSE_PROP_* into the properties of every context; the
    // name needs the OVERRIDE form to replace the ALSA plug-in's own
    // ("ALSA plug-in [horavox]").
    if (!std::getenv("PULSE_PROP_application.name"))
        setenv("PULSE_PROP_OVERRIDE_application.name", name.c_str(), 0);
    setenv("PULSE_PROP_application.icon_name", iconName.c_str(), 0);
    setenv("PULSE_PROP_media.role", role.c_str(), 0);
}

} // namespace platform
