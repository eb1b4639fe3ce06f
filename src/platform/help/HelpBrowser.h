// SPDX-License-Identifier: GPL-3.0-or-later
// The help window over the compiled-in pages, and F1 asking the focused control's help context.
#pragma once

#include "platform/Services.h"

#include <QUrl>

#include <QString>

#include <memory>
#include <vector>

class QApplication;
class QWidget;

namespace platform {

// The pages that explain the context numbers first to last; each number has
// its own anchor "ctxN" there.
struct HelpTopic {
    int first;
    int last;
    QString page;
};

// A program's help: its window title, the folder of its pages (a URL ending in
// "/"), the index page, the topics and the pages' titles (their <title>). The
// window shows its title and the pages' titles translated in the context
// "HelpBook"; a page whose title is not listed keeps its own.
struct HelpBook {
    QString title;
    QString root;
    QString index;
    std::vector<HelpTopic> topics;
    std::vector<const char*> pageTitles;
};

// The help window over a book of HTML pages: one window reused for every
// request and raised each time. Destroy it before the application object.
std::unique_ptr<HelpService> CreateHelpBrowser(HelpBook book);

// The topic of a help context number; the index for a number no topic explains.
QUrl HelpTopicUrl(const HelpBook& book, int context);
QUrl HelpIndexUrl(const HelpBook& book);

// F1 in any window of the application asks the help service for the context
// of the focused control, or of its nearest container that has one (the
// dynamic property "helpContext"); with none it opens the index.
void InstallHelpKey(QApplication& app);

// The context F1 asks for from widget: its own or its nearest container's
// within its window; 0 when none has one.
int HelpContextOf(const QWidget* widget);
// Opens the help at HelpContextOf(widget), or the index when it has none.
void ShowHelpFor(const QWidget* widget);

} // namespace platform
