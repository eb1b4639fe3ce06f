// SPDX-License-Identifier: GPL-3.0-or-later
// The height of every entry of a list or a combo box's list.
#pragma once

class QAbstractItemView;

namespace platform {

// Makes every entry of view height pixels high (0: the style's).
void SetItemHeight(QAbstractItemView& view, int height);

} // namespace platform
