// SPDX-License-Identifier: GPL-3.0-or-later
// Hints (tool tips) on or off for the whole application, and per control or container.
#include "platform/forms/Hints.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

class HintFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

} // namespace

void SetShowHints(bool show)
{
    static HintFilter* filter = nullptr;
    if (!show && !filter) {
        filter = new HintFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    } else if (show && filter) {
        qApp->removeEventFilter(filter);
        delete filter;
        filter = nullptr;
    }
}

bool ShowsHint(const QWidget& control)
{
    // The search ends at the control's own window, so a dialog doesn't inherit the setting of the
    // window that owns it.
    for (const QWidget* widget = &control; widget; widget = widget->parentWidget()) {
        const QVariant show = widget->property("showHint");
        if (show.isValid())
            return show.toBool();
        if (widget->isWindow())
            break;
    }
    return true;
}

} // namespace platform
