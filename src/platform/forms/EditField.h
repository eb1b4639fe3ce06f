// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box seen as a FieldBox by the rules that run on its texts.
#pragma once

#include "platform/FieldBox.h"

namespace platform {

class EditBox;

// An edit box seen through FieldBox by the rules that run on its texts.
class EditField : public FieldBox {
public:
    explicit EditField(EditBox& edit)
        : edit_(edit)
    {
    }
    std::string text() const override;
    void setText(const std::string& text) override;
    void selectAll() override;
    bool isActiveControl() const override;

    EditBox& edit() const { return edit_; }

private:
    EditBox& edit_;
};

} // namespace platform
