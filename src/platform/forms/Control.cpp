#include "platform/forms/Control.h"

#include "platform/forms/Accessibility.h"
#include "platform/forms/Hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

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
