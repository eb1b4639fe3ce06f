// SPDX-License-Identifier: GPL-3.0-or-later
// Windows already open, found again and brought back to the user.
#pragma once

class QMetaObject;
class QWidget;

namespace platform {

// Restores, raises and activates window; a modal box open over it comes up
// above it and takes the focus, as the user can answer only that.
void BringUp(QWidget& window);

// Brings up the shown top-level window of class type (or one derived from
// it). False when none is shown.
bool BringUpOpen(const QMetaObject& type);

// The shown top-level window of class type, or null.
QWidget* OpenWindow(const QMetaObject& type);

} // namespace platform
