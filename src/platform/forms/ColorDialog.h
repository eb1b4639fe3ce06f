// SPDX-License-Identifier: GPL-3.0-or-later
// The colour dialog with the application's sixteen custom colours and a help context.
#pragma once

#include <QColor>

#include <optional>

class QWidget;

namespace platform {

// The colour dialog, with the application's 16 custom colours.
//   if (const auto color = ColorDialog(this, last)) ...
constexpr int CustomColorCount = 16;

// Opens over parent with initial chosen; the colour the user confirmed, or
// nothing when cancelled. With a help context, F1 and a Help button open the
// help there.
std::optional<QColor> ColorDialog(
    QWidget* parent, const QColor& initial, const QString& title = {}, int helpContext = 0);

// The custom colours the dialog offers (and the user may change), 0..15.
QColor CustomColor(int index);
void SetCustomColor(int index, const QColor& color);

} // namespace platform
