// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in German and French: no text a user sees or a screen reader reads is left in English.
#include "alarms/AlarmRecord.h"
#include "alarms/AlarmScans.h"
#include "alarms/AlarmState.h"
#include "alarms/ui/Alarmst.h"
#include "alarms/ui/Mymsgbox.h"
#include "app/ui/HelpTopics.h"
#include "app/ui/Newclock.h"
#include "clock/ClockState.h"
#include "info/ui/About.h"
#include "info/ui/Splash.h"
#include "options/ui/Options.h"
#include "platform/DateTime.h"
#include "platform/Services.h"
#include "platform/Translate.h"
#include "platform/help/HelpBrowser.h"
#include "support/Fakes.h"
#include "support/Reset.h"
#include "support/TestEnvironment.h"
#include "timers/ui/Timedown.h"
#include "timers/ui/Timeup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// Each text by where it is: the window, the widget's object name and kind of
// text; and each caption by whether it fits its control (fixed layouts).
using Texts = std::map<QString, QString>;
struct Seen {
    Texts texts;
    std::map<QString, QString> cut;
};

void Add(Texts& texts, const QString& where, const QString& text)
{
    if (!text.isEmpty())
        texts[where] = text;
}

void AddMenu(Texts& texts, const QString& where, const QMenu& menu)
{
    int i = 0;
    for (const QAction* action : menu.actions())
        Add(texts, where + "/action" + QString::number(i++), action->text());
}

// The width a control's caption needs on one line; 0 for other widgets.
int CaptionWidth(const QWidget& widget)
{
    if (auto* push = qobject_cast<const QPushButton*>(&widget)) {
        const QString text = QString(push->text()).remove('&');
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        return text.isEmpty() ? 0 : push->fontMetrics().horizontalAdvance(text) + icon + 8;
    }
    auto* label = qobject_cast<const QLabel*>(&widget);
    if (qobject_cast<const QAbstractButton*>(&widget) || (label && !label->wordWrap()))
        return widget.sizeHint().width();
    return 0;
}

// What a user sees of a window and what a screen reader reads of it: titles,
// captions, tooltips, accessible names and descriptions, list and box items.
void Collect(Seen& seen, const QString& window, QWidget& top)
{
    Texts& texts = seen.texts;
    Add(texts, window + "/title", top.windowTitle());
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    int unnamed = 0;
    for (QWidget* widget : widgets) {
        // Hidden placeholders are neither seen nor read.
        if (widget != &top && !widget->isVisibleTo(&top))
            continue;
        // Installed fonts' names are no texts of the program.
        if (widget->objectName() == "FontName")
            continue;
        const QString where
            = window + "/" + (widget->objectName().isEmpty() ? QString("#%1").arg(unnamed++) : widget->objectName());
        Add(texts, where + "/tooltip", widget->toolTip());
        Add(texts, where + "/name", widget->accessibleName());
        Add(texts, where + "/description", widget->accessibleDescription());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, where + "/text", button->text());
        if (auto* label = qobject_cast<QLabel*>(widget))
            Add(texts, where + "/text", label->text());
        // A caption on one line wider than its control is cut off.
        if (const int needed = CaptionWidth(*widget); needed > widget->width())
            seen.cut[where]
                = QString("\"%1\" (%2 of %3 pixels)").arg(texts[where + "/text"]).arg(needed).arg(widget->width());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            Add(texts, where + "/text", group->title());
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                Add(texts, where + "/item" + QString::number(i), combo->itemText(i));
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                Add(texts, where + "/tab" + QString::number(i), tabs->tabText(i));
        }
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                Add(texts, where + "/line" + QString::number(i), list->item(i)->text());
        }
        // The help pages' own text is English; their titles are translated.
        if (auto* edit = qobject_cast<QTextEdit*>(widget); edit && edit->objectName() != "HelpText")
            Add(texts, where + "/text", edit->toPlainText());
    }
}

// The texts of every window, in the language of locale (none: English).
Seen AllWindows(const std::optional<QLocale>& locale)
{
    testing_support::ResetProcessState();
    testing_support::FakeServices fakes;
    fakes.clock.set(1995, 11, 15, 10, 30, 20);
    Clock.ProgramFolder = testing_support::NewFolder("windows");
    std::optional<platform::Translations> translations;
    if (locale) {
        translations.emplace(*locale);
        EXPECT_TRUE(translations->loaded()) << locale->name().toStdString();
    }
    // One alarm of each kind, so the editor lists every kind of line.
    const int kinds[] = {KindOnce, KindRecurs, KindEvery, KindDaily};
    int slot = 1;
    for (const int kind : kinds) {
        TAlarmRecord& r = Alarms.AlarmTable[slot++];
        r.Kind = static_cast<std::int16_t>(kind);
        r.Active = true;
        r.STime = platform::EncodeTime(9, 0, 0, 0);
        r.AlarmDate = platform::EncodeDate(1995, 11, 16);
        r.RecursWhich = 2;
        r.RecursDay = 3;
        r.EveryMin = 15;
        r.EveryInterval = 1;
        r.EveryDay = 8;
        r.AlarmText = "Tea";
    }

    Seen texts;
    TMain main;
    main.show();
    main.FormActivate();
    Collect(texts, "main", main);
    AddMenu(texts.texts, "main/context", *main.contextMenu());
    AddMenu(texts.texts, "main/popup", *main.popupMenu());
    InstallAlarmWindowsFor(main);
    Alarms.InstalledAlarmWindows->ShowMissedAlarms("09:00 Tea");

    const auto collect = [&texts](const QString& name, QWidget* window) {
        window->show();
        Collect(texts, name, *window);
        delete window;
    };
    {
        // Each page of the options, as the others are hidden.
        auto* options = new TOption;
        options->show();
        auto* pages = options->findChild<QTabWidget*>();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            Collect(texts, QString("options page %1").arg(i), *options);
        }
        delete options;
    }
    collect("alarms", new TAlarmSet);
    collect("countdown", new TTimerDown);
    collect("countup", new TTimerUp);
    collect("about", new TAboutBox);
    collect("splash", new TSplashform);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TMsgAlrm*>(window))
            collect("message", window);
    }
    {
        const auto help = platform::CreateHelpBrowser(HoravoxHelp());
        for (const platform::HelpTopic& topic : HoravoxHelp().topics) {
            help->showContext(topic.first);
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == "HelpWindow")
                    Collect(texts, "help " + topic.page, *window);
            }
        }
    }
    return texts;
}

// The translations of a language that are the English text itself ("OK",
// "Version %1"), as patterns of the texts they make: the same in both runs,
// yet translated.
std::vector<QRegularExpression> SameInBoth(const QString& language)
{
    QFile file(QString(HORAVOX_SOURCE_DIR "/translations/horavox_%1.ts").arg(language));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    std::vector<QRegularExpression> same;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() == source)
            same.emplace_back(QRegularExpression::anchoredPattern(
                QRegularExpression::escape(QString(source).remove('&')).replace(QRegularExpression(R"(\\%\d)"), ".*")));
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return same;
}

// Letters left once the clock's own marks are taken out: times, dates,
// numbers, "AM"/"PM" of a 12-hour dial, the program's name.
bool HasWords(QString text)
{
    static const QRegularExpression marks(R"(\b(AM|PM|Horavox|Tea)\b|[&%])");
    text.remove(marks);
    return text.contains(QRegularExpression(R"(\p{L}{2,})"));
}

class Windows : public ::testing::TestWithParam<const char*> { };

TEST_P(Windows, ShowNoEnglishText)
{
    const Seen englishRun = AllWindows(std::nullopt);
    const Seen translatedRun = AllWindows(QLocale(GetParam()));
    const Texts& english = englishRun.texts;
    const Texts& translated = translatedRun.texts;
    const std::vector<QRegularExpression> same = SameInBoth(QString(GetParam()).left(2));
    const auto translatedAlike = [&same](const QString& text) {
        return std::any_of(same.begin(), same.end(),
            [&text](const auto& pattern) { return pattern.match(QString(text).remove('&')).hasMatch(); });
    };
    ASSERT_GT(english.size(), 250u);
    EXPECT_EQ(translated.size(), english.size());
    int left = 0;
    for (const auto& [where, text] : translated) {
        const auto found = english.find(where);
        if (found == english.end() || found->second != text || !HasWords(text) || translatedAlike(text))
            continue;
        ++left;
        ADD_FAILURE() << where.toStdString() << " is still in English: \"" << text.toStdString() << "\"";
    }
    EXPECT_EQ(left, 0);
}

TEST_P(Windows, FitTheirTextsWhereEnglishFits)
{
    const Seen english = AllWindows(std::nullopt);
    const Seen translated = AllWindows(QLocale(GetParam()));
    for (const auto& [where, text] : translated.cut) {
        if (!english.cut.contains(where))
            ADD_FAILURE() << where.toStdString() << " is cut off: " << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Windows, ::testing::Values("de_DE", "fr_FR"));

// The standard buttons of the message boxes and dialogs are Qt's own texts.
TEST(QtsOwnTexts, AreTranslatedToo)
{
    const std::pair<const char*, const char*> cases[] = {{"de_DE", "Abbrechen"}, {"fr_FR", "Annuler"}};
    for (const auto& [locale, cancel] : cases) {
        const platform::Translations translations {QLocale(locale)};
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel) << locale;
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
