#pragma once

#include "platform/Services.h"

#include <QUrl>

#include <memory>

class QApplication;
class QWidget;

namespace platform {

// The help window: HTML topics compiled into the program, one window reused
// for every request and raised each time. Destroy it before the application
// object.
std::unique_ptr<HelpService> CreateHelpBrowser();

// The topic of a help context number, an anchor "ctxN" in its page; the index
// for a number no topic explains.
QUrl HelpTopicUrl(int context);
QUrl HelpIndexUrl();

// F1 in any window of the application asks the help service for the context
// of the focused control, or of its nearest container that has one (the
// dynamic property "helpContext"); with none it opens the index.
void InstallHelpKey(QApplication& app);

// The context F1 asks for from widget: its own or its nearest container's
// within its window; 0 when none has one.
int HelpContextOf(const QWidget* widget);

} // namespace platform
