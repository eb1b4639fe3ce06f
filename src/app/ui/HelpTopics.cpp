// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's help book: its compiled-in pages and which page explains each help context number.
#include "app/ui/HelpTopics.h"

const platform::HelpBook& HoravoxHelp()
{
    // No control carries 36, 40, 41 or 47 to 59.
    static const platform::HelpBook book {
        QT_TRANSLATE_NOOP("HelpBook", "Horavox Help"),
        "qrc:/help/",
        "index.html",
        {
            {1, 25, "options.html"},
            {26, 35, "alarmeditor.html"},
            {37, 39, "alarmeditor.html"},
            {42, 46, "timers.html"},
            {60, 60, "options.html"},
            {241, 245, "options.html"},
            {246, 246, "alarms.html"},
        },
        {
            QT_TRANSLATE_NOOP("HelpBook", "Contents"),
            QT_TRANSLATE_NOOP("HelpBook", "The clock window"),
            QT_TRANSLATE_NOOP("HelpBook", "Program Options"),
            QT_TRANSLATE_NOOP("HelpBook", "Alarm Setup"),
            QT_TRANSLATE_NOOP("HelpBook", "Alarms"),
            QT_TRANSLATE_NOOP("HelpBook", "Timers"),
            QT_TRANSLATE_NOOP("HelpBook", "The spoken time"),
            QT_TRANSLATE_NOOP("HelpBook", "The time in title bars"),
        },
    };
    return book;
}
