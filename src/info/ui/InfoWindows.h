#pragma once

#include "Version.h"

class QWidget;

// The version both information windows show; their layouts carry an older
// text that is replaced before it can be seen.
inline constexpr const char* VersionText = "Version " HORAVOX_VERSION;

// Places a top-level window in the middle of the screen it is on.
void CentreOnScreen(QWidget& window);
