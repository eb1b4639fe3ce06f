#include "voice/VoiceClip.h"

#include "platform/Resources.h"
#include "platform/Services.h"

#include <cstdint>
#include <span>

void PlayClip(std::string_view name, std::string_view type)
{
    // Loaded for this play only; released when it returns.
    const auto clip = platform::FindResource(type, name);
    std::span<const std::uint8_t> image;
    if (clip)
        image = {reinterpret_cast<const std::uint8_t*>(clip->constData()), static_cast<std::size_t>(clip->size())};
    platform::sndPlaySound(image, platform::SND_MEMORY | platform::SND_SYNC);
}
