// SPDX-License-Identifier: GPL-3.0-or-later
// A radio button whose click event fires when it becomes checked, from the user or from code.
#pragma once

#include <QRadioButton>

namespace platform {

// A radio button whose clickEvent fires when it becomes checked, by the user
// or from code (setChecked(true)); not when it already was checked, and not
// when it becomes unchecked.
//   connect(ui.KindOnce, &RadioButton::clickEvent, this, Handler(this, &TAlarmSet::KindOnceClick));
class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit RadioButton(QWidget* parent = nullptr);

signals:
    void clickEvent();
};

} // namespace platform
