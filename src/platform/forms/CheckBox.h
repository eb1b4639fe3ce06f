// SPDX-License-Identifier: GPL-3.0-or-later
// A check box whose click event fires at every change of its state, from the user or from code.
#pragma once

#include <QCheckBox>

namespace platform {

// A check box whose clickEvent fires on every change of its state, by the
// user or from code (setChecked), and not when the state stays.
//   connect(ui.CTimeActive, &CheckBox::clickEvent, this, Handler(this, &TAlarmSet::CTimeActiveClick));
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent = nullptr);

signals:
    void clickEvent();
};

} // namespace platform
