// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box for a whole number with arrows, brought within its limits as it loses the focus.
#pragma once

#include "platform/forms/EditBox.h"

#include <optional>

namespace platform {

class SpinButton;

// An edit box for a whole number with up/down arrows at its right. The text
// stays what the user typed (text() reads it; textChanged is the change
// event); only digits, signs and the decimal point can be typed. The arrows
// and the Up/Down keys step value() by increment() within the limits. On
// losing the focus a number outside minValue..maxValue becomes the nearer
// limit; a text that is no number stays as it is. minValue == maxValue
// means no limits.
class SpinEdit : public EditBox {
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int minValue() const { return min_; }
    void setMinValue(int value) { min_ = value; }
    int maxValue() const { return max_; }
    void setMaxValue(int value) { max_ = value; }
    int increment() const { return increment_; }
    void setIncrement(int step) { increment_ = step; }

    // The text as a number, minValue when it is none.
    int value() const;
    // Sets the text to the number brought within the limits.
    void setValue(int value);

    SpinButton* button() const { return button_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void handleKey(QKeyEvent* event) override;

private:
    // The text as a number, none when it is no number.
    std::optional<int> number() const;
    int bounded(int value) const;
    void step(int by);

    SpinButton* button_;
    int min_ = 0;
    int max_ = 0;
    int increment_ = 1;
};

} // namespace platform
