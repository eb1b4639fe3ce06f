#pragma once

namespace platform {

// Turns hints (tool tips) on or off for every window of the application.
void SetShowHints(bool show);

} // namespace platform
