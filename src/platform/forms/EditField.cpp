// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box seen as a FieldBox by the rules that run on its texts.
#include "platform/forms/EditField.h"

#include "platform/Dispatch.h"
#include "platform/forms/EditBox.h"

namespace platform {

std::string EditField::text() const
{
    return edit_.text().toStdString();
}

void EditField::setText(const std::string& text)
{
    edit_.setText(QString::fromStdString(text));
    // The change handler ran inside, nested: its failure is this call's.
    RethrowPending();
}

void EditField::selectAll()
{
    edit_.selectAll();
}

bool EditField::isActiveControl() const
{
    return edit_.window()->focusWidget() == &edit_;
}

} // namespace platform
