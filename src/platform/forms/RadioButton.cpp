// SPDX-License-Identifier: GPL-3.0-or-later
// A radio button whose click event fires when it becomes checked, from the user or from code.
#include "platform/forms/RadioButton.h"

#include "platform/forms/Control.h"

namespace platform {

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    FollowControlRules(*this);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit clickEvent();
    });
}

} // namespace platform
