// SPDX-License-Identifier: GPL-3.0-or-later
// A stored colour value, an RGB number or a system colour code, as a colour of the palette.
#pragma once

#include <QColor>

#include <cstdint>

namespace platform {

// A stored colour value: an RGB number with red in the low byte, or a system
// colour code (the high bit set, the palette entry in the low byte), which is
// taken from the application's palette.
QColor ColorFromValue(std::int32_t value);

} // namespace platform
