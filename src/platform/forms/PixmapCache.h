// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's cache of drawings, kept from growing with each window opened.
#pragma once

namespace platform {

// Turns the toolkit's pixmap cache off; once after the QApplication. The
// style keys its cached drawings by the palette they were drawn with, and
// every window opened anew brings palettes of its own, so what a closed
// window cached is never used again; the cache keeps each key's text even
// after the drawing has gone, and so grew with every open of a dialog. The
// clock paints little: drawing each control afresh costs less than that.
void TurnOffPixmapCache();

} // namespace platform
