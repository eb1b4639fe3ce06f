// SPDX-License-Identifier: GPL-3.0-or-later
// An edit box for a whole number with arrows, brought within its limits as it loses the focus.
#include "platform/forms/SpinEdit.h"

#include "platform/Convert.h"
#include "platform/forms/SpinButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

constexpr int ButtonWidth = 15;

// What a spin edit lets the user type: digits, signs and the decimal point.
bool AllowedCharacter(QChar c)
{
    return c.isDigit() || c == u'+' || c == u'-' || c == QLocale().decimalPoint().front();
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : EditBox(parent)
    , button_(new SpinButton(this))
{
    button_->setCursor(Qt::ArrowCursor);
    button_->setFocusControl(this);
    // The lambdas read increment_ at the click, so a later setIncrement counts.
    connect(button_, &SpinButton::upClicked, this, [this] { step(increment_); });
    connect(button_, &SpinButton::downClicked, this, [this] { step(-increment_); });
    // Keeps the text from running under the arrows.
    setTextMargins(0, 0, ButtonWidth, 0);
    setText(QStringLiteral("0"));
}

int SpinEdit::bounded(int value) const
{
    if (min_ == max_)
        return value;
    // std::clamp needs its lower bound first, so limits set the wrong way round are sorted: with
    // 10 and 1, 15 becomes 10.
    return std::clamp(value, std::min(min_, max_), std::max(min_, max_));
}

std::optional<int> SpinEdit::number() const
{
    try {
        return StrToInt(text().toStdString());
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

int SpinEdit::value() const
{
    return number().value_or(min_);
}

void SpinEdit::setValue(int value)
{
    setText(QString::number(bounded(value)));
}

void SpinEdit::step(int by)
{
    if (isReadOnly())
        return;
    // Added in 64 bits, as the largest int plus 1 would overflow. A text that is no number counts
    // as min_, so with minimum 5 and increment 1 a step up gives 6.
    const long long next = static_cast<long long>(value()) + by;
    setValue(static_cast<int>(
        std::clamp<long long>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    EditBox::resizeEvent(event);
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    button_->setGeometry(width() - frame - ButtonWidth, frame, ButtonWidth, height() - 2 * frame);
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    // After the exit handlers, as the box is left for another control; only a
    // number is brought within the limits, any other text stays.
    EditBox::focusOutEvent(event);
    if (WithTheWindow(event->reason()))
        return;
    // A number already within the limits is not written back, so it stays as typed.
    if (const auto n = number(); n && bounded(*n) != *n)
        setValue(*n);
}

void SpinEdit::handleKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        step(event->key() == Qt::Key_Up ? increment_ : -increment_);
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Backspace and other control keys carry no printable text and go on to EditBox. A refused
    // character is accepted as an event, so it does not travel on to the parent.
    if (typed.size() == 1 && typed[0].isPrint() && !AllowedCharacter(typed[0])) {
        event->accept();
        return;
    }
    EditBox::handleKey(event);
}

} // namespace platform
