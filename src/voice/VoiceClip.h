#pragma once

#include <string_view>

// Plays the voice clip resource `name` of resource type `type` (both matched
// without regard to case) and returns when it has been heard. A name that
// matches no resource plays nothing and only stops what was playing.
void PlayClip(std::string_view name, std::string_view type);
