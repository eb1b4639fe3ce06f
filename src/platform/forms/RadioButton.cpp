/*
 * Passes on toggled when the new state is checked; the button released in the same group sends no
 * clickEvent.
 */
#include "platform/forms/RadioButton.h"

#include "platform/forms/Accessibility.h"

namespace platform {

RadioButton::RadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    KeepAccessibleName(*this);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            emit clickEvent();
    });
}

} // namespace platform
