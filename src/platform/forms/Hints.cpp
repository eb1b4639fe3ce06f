#include "platform/forms/Hints.h"

#include <QApplication>
#include <QEvent>

namespace platform {

namespace {

class HintFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::ToolTip;
    }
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

} // namespace platform
