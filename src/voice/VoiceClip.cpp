// SPDX-License-Identifier: GPL-3.0-or-later
// Voice clips from the compiled-in resources added to a phrase the player plays as one sequence.
#include "voice/VoiceClip.h"

#include "platform/Resources.h"

void PlayClip(std::string_view name, std::string_view type, std::vector<platform::SoundPart>& phrase)
{
    // Loaded for this phrase only: the player keeps its own copy.
    platform::SoundPart part;
    part.memory = true;
    part.kind = platform::SND_VOICE;
    // Without a match the part is still appended, with its image left empty.
    if (const auto clip = platform::FindResource(type, name))
        part.image.assign(clip->begin(), clip->end());
    phrase.push_back(std::move(part));
}

void PlayPhrase(const Phrase& words, std::vector<platform::SoundPart>& phrase)
{
    for (const PhraseWord& word : words)
        PlayClip(word.clip, "Wavefile", phrase);
}
