// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's cache of drawings, kept from growing with each window opened.
#include "platform/forms/PixmapCache.h"

#include <QPixmapCache>

namespace platform {

void TurnOffPixmapCache()
{
    // A limit of 0 refuses every insertion before a key is kept.
    QPixmapCache::setCacheLimit(0);
}

} // namespace platform
