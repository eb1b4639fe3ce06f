// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box as the field rules see it, so those rules run and are tested without widgets.
#pragma once

#include <string>

namespace platform {

// An edit box as the field rules of the windows see it, so the rules are
// tested without widgets.
class FieldBox {
public:
    virtual ~FieldBox() = default;
    virtual std::string text() const = 0;
    // Raises the box's change event, inside this call, when the text differs;
    // an exception of that event comes out of this call.
    virtual void setText(const std::string& text) = 0;
    virtual void selectAll() = 0;
    // The box is the active control of its window.
    virtual bool isActiveControl() const = 0;
};

// Pads a box to two characters with a leading "0".
inline void Pad(FieldBox& box)
{
    const std::string text = box.text();
    if (text.size() < 2)
        box.setText("0" + text);
}

} // namespace platform
