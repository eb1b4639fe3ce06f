/*
 * Relays toggled as clickEvent, dropping the new state; a handler can read isChecked().
 */
#include "platform/forms/CheckBox.h"

#include "platform/forms/Accessibility.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    KeepAccessibleName(*this);
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickEvent);
}

} // namespace platform
