// SPDX-License-Identifier: GPL-3.0-or-later
// A check box whose click event fires at every change of its state, from the user or from code.
#include "platform/forms/CheckBox.h"

#include "platform/forms/Control.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    FollowControlRules(*this);
    connect(this, &QCheckBox::toggled, this, &CheckBox::clickEvent);
}

} // namespace platform
