// SPDX-License-Identifier: GPL-3.0-or-later
// Voice clips from the compiled-in resources added to a phrase the player plays as one sequence.
#pragma once

#include "platform/Services.h"
#include "voice/Phrase.h"

#include <string_view>
#include <vector>

// Adds the voice clip resource `name` of resource type `type` (both matched
// without regard to case) to the phrase, which the player is given as one
// queued sequence and in which the clip plays once the sounds before it have
// been heard. A name that matches no resource plays nothing.
void PlayClip(std::string_view name, std::string_view type, std::vector<platform::SoundPart>& phrase);

// Adds the clip of every word of the phrase, in order.
void PlayPhrase(const Phrase& words, std::vector<platform::SoundPart>& phrase);
