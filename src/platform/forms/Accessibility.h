#pragma once

#include <QString>

class QWidget;

namespace platform {

// The name a screen reader reads for a control: its caption without the "&"
// (a button's text, a group box's title), else its hint (tool tip); empty
// when it has neither.
QString AccessibleNameOf(const QWidget& control);

// Gives control the name AccessibleNameOf finds, unless it has one set by
// hand (in the .ui file or in code); a name given here earlier is replaced.
void UpdateAccessibleName(QWidget& control);

// Makes control update its name whenever its hint changes; the controls of
// this folder do it from their constructors.
void KeepAccessibleName(QWidget& control);

// UpdateAccessibleName for every control inside window except labels,
// which a screen reader reads by their text already. Windows call it after
// setupUi, and again after changing captions.
void NameForAccessibility(QWidget& window);

} // namespace platform
