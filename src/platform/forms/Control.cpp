// SPDX-License-Identifier: GPL-3.0-or-later
// What every control of this folder does from its constructor: its accessible name and hint rules.
#include "platform/forms/Control.h"

#include "platform/forms/Accessibility.h"
#include "platform/forms/Hints.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QWidget>

namespace platform {

namespace {

// A button pressed by its Alt+letter takes the focus first, as a click
// does: the box being edited exits before the button's handler runs, not
// after it (where the exit would undo what the handler did).
void TakeFocusForKey(QWidget& control, const QShortcutEvent& key)
{
    if (qobject_cast<QAbstractButton*>(&control) && !key.isAmbiguous() && (control.focusPolicy() & Qt::ClickFocus))
        control.setFocus(Qt::ShortcutFocusReason);
}

class ControlRules : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto& control = *static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ToolTipChange)
            UpdateAccessibleName(control);
        if (event->type() == QEvent::Shortcut)
            TakeFocusForKey(control, *static_cast<QShortcutEvent*>(event));
        return event->type() == QEvent::ToolTip && !ShowsHint(control);
    }
};

} // namespace

void FollowControlRules(QWidget& control)
{
    // One filter for the application, gone with it.
    InstallAccessibleInterfaces();
    static QPointer<ControlRules> rules;
    if (!rules)
        rules = new ControlRules(QCoreApplication::instance());
    control.installEventFilter(rules);
}

} // namespace platform
