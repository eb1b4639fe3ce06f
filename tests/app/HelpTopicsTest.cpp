// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the help window over the clock's pages: every context number, the links, one reused window.
#include "app/ui/HelpTopics.h"
#include "support/Accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Binds the clock's own help set to the platform function of the same name. Expected addresses
// then come from the same HoravoxHelp() that the fixture hands to CreateHelpBrowser, and no page
// path is spelled out in the tests.
QUrl HelpIndexUrl()
{
    return platform::HelpIndexUrl(HoravoxHelp());
}

QUrl HelpTopicUrl(int context)
{
    return platform::HelpTopicUrl(HoravoxHelp(), context);
}

// Searches by object name, hidden windows included, because topLevelWidgets() lists those too.
// That is what lets the reuse test still find the window after Escape has closed it.
std::vector<QWidget*> HelpWindows()
{
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "HelpWindow")
            found.push_back(widget);
    return found;
}

// Null when no help window exists and also when there is more than one, so a test's null check
// catches a second window as well.
QTextBrowser* HelpText()
{
    const std::vector<QWidget*> windows = HelpWindows();
    return windows.size() == 1 ? windows[0]->findChild<QTextBrowser*>("HelpText") : nullptr;
}

// Qt keeps anchor names in the character format of a text fragment, not on the block, so the
// fragments have to be walked. One fragment may carry several names. A block without fragments
// gives false.
bool HasAnchor(const QTextBlock& block, const QString& name)
{
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorNames().contains(name))
            return true;
    return false;
}

// The first block in document order that holds the anchor. When none does, the default-made block
// returned is invalid, and callers test isValid() before they use it.
QTextBlock AnchorBlock(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (HasAnchor(block, name))
            return block;
    return {};
}

// The text under the heading that holds the anchor, up to the next heading of
// the same or a higher level.
QString SectionText(const QTextDocument& document, const QString& anchor)
{
    QTextBlock block = AnchorBlock(document, anchor);
    if (!block.isValid())
        return {};
    // An ordinary paragraph has heading level 0. If the anchor sits in one, no later heading can
    // end the section and the text runs to the end of the document.
    const int level = block.blockFormat().headingLevel();
    QString text = block.text();
    for (block = block.next(); block.isValid(); block = block.next()) {
        const int next = block.blockFormat().headingLevel();
        // From a level 2 heading, a level 3 heading below it belongs to the section, while the
        // next level 2 or level 1 heading ends it. Paragraphs, at level 0, are taken in through
        // the test for next > 0.
        if (level > 0 && next > 0 && next <= level)
            break;
        text += '\n' + block.text();
    }
    return text;
}

class HelpBrowser : public testing::Test {
protected:
    // Built anew for each test, since the test framework makes a fresh fixture object every time.
    // The tests reach the window itself only through the application's widget list.
    std::unique_ptr<platform::HelpService> help = platform::CreateHelpBrowser(HoravoxHelp());
};

struct ContextCase {
    // Also the anchor's number: context 27 is looked for under "ctx27".
    int context;
    // Compared with case, so a name has to be spelled as on its page: 42 looks for "Start Timer"
    // but 45 for "Start timer".
    std::vector<const char*> names; // what the section must name
};

// Every number a control carries, with its caption or hint.
const ContextCase ContextCases[] = {
    {1, {"Play Voice"}},
    {2, {"Voice / Wav"}},
    {3, {"1 minute", "5 minute", "10 minute", "15 minute", "30 minute", "60 minute"}},
    {4, {"Play Wave File"}},
    {5, {"Browse", "wave file"}},
    {6, {"Before Voice", "After Voice"}},
    {7, {"file chooser", "*.wav"}},
    {8, {"Display"}},
    {9, {"Name", "Style", "BoldItalic"}},
    {10, {"Outside", "Raised", "Lowered", "None"}},
    {11, {"Inside", "Raised", "Lowered", "None"}},
    {12, {"Outside border width"}},
    {13, {"Inside border width"}},
    {14, {"Sample"}},
    {15, {"Font", "Background"}},
    {16, {"colour chooser", "custom colours"}},
    {17, {"Control"}},
    {18, {"Stay on Top"}},
    {19, {"Auto Start"}},
    {20, {"Show Seconds"}},
    {21, {"Show Hints"}},
    {22, {"Title Bar Resources"}},
    {23, {"Title Bar Clock"}},
    {24, {"All Windows"}},
    {25, {"Parent only"}},
    {26, {"Alarm Setup", "New", "Save"}},
    {27, {"Active"}},
    {28, {"Run Minimized"}},
    {29, {"Browse"}},
    {30, {"alarm text", "100 characters"}},
    {31, {"Start", "Stop", "AM", "PM"}},
    {32, {"Once", "Today"}},
    {33, {"Recurs", "last", "Weekday", "Weekend"}},
    {34, {"Every", "minutes", "hours", "Everyday", "Weekdays", "Weekends"}},
    {35, {"Daily"}},
    {37, {"New"}},
    {38, {"Delete"}},
    {39, {"Save"}},
    {42, {"count-up timer", "Start Timer", "Finished", "Use Dollar Amount"}},
    {43, {"Dollar Amount Per Hour", "rate"}},
    {44, {"Description"}},
    {45, {"count-down timer", "Start timer", "Finished", "sound"}},
    {46, {"hours", "minutes", "seconds", "Set timer time"}},
    {241, {"Quiet hours", "From", "To", "Days", "midnight"}},
    {242, {"Voice volume", "next sound"}},
    {243, {"Alarm volume", "count-down"}},
    {244, {"Fade in", "60", "message window"}},
    {245, {"Snooze minutes", "Snooze", "message window"}},
    {60, {"Billing", "Round to", "Mode", "Minimum minutes"}},
    {246, {"Message Alarm!", "OK", "Escape", "Snooze", "only while Horavox runs"}},
};

} // namespace

// Follows a number from the request to the page: one window is open, its address is the topic's,
// the anchor exists in the loaded document, and the section under it names the control. A failed
// ASSERT ends the whole loop, so numbers after it are not tried in that run.
TEST_F(HelpBrowser, EveryContextNumberOpensASectionAboutItsControl)
{
    for (const ContextCase& c : ContextCases) {
        SCOPED_TRACE(c.context);
        help->showContext(c.context);
        QTextBrowser* text = HelpText();
        ASSERT_NE(text, nullptr);
        const QString anchor = QString("ctx%1").arg(c.context);
        EXPECT_EQ(text->source(), HelpTopicUrl(c.context));
        EXPECT_EQ(text->source().fragment(), anchor);
        // A topic's page must not be the index page, or a number that merely fell back to the
        // index could pass.
        EXPECT_NE(text->source().path(), HelpIndexUrl().path());
        const QString section = SectionText(*text->document(), anchor);
        // SectionText() gives an empty string for a missing anchor. Stopping here reports that
        // once instead of one failure for each name.
        ASSERT_FALSE(section.isEmpty()) << "no anchor " << anchor.toStdString();
        for (const char* name : c.names)
            EXPECT_TRUE(section.contains(name)) << name << " in:\n" << section.toStdString();
    }
}

TEST_F(HelpBrowser, UnknownNumbersAndTheIndexRequestOpenTheIndex)
{
    // Besides zero, a negative and a huge number, these are gaps in ContextCases: 36 lies between
    // 35 and 37, 40 and 41 between 39 and 42, and 47 follows 46.
    for (int context : {0, -1, 36, 40, 41, 47, 100000}) {
        SCOPED_TRACE(context);
        help->showContext(context);
        ASSERT_NE(HelpText(), nullptr);
        EXPECT_EQ(HelpText()->source(), HelpIndexUrl());
    }
    // The loop above ends on the index. Moving to a topic first means the index request has
    // something to change, so it could not pass by doing nothing.
    help->showContext(27);
    help->showIndex();
    EXPECT_EQ(HelpText()->source(), HelpIndexUrl());
    EXPECT_TRUE(HelpText()->toPlainText().contains("Contents"));
}

TEST_F(HelpBrowser, OneWindowIsReusedAndShownForEveryRequest)
{
    help->showIndex();
    ASSERT_EQ(HelpWindows().size(), 1u);
    // Kept to compare addresses later: a window closed and built again would also give a count of
    // one, but not this pointer.
    QWidget* window = HelpWindows()[0];
    // Escape closes it, as it closes a dialog.
    window->activateWindow();
    // There may be no focus widget until the window is active, and the key press below is sent to
    // that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    help->showContext(12);
    // Escape has hidden the window without deleting it, so the request must show the same one
    // again.
    ASSERT_EQ(HelpWindows().size(), 1u);
    EXPECT_EQ(HelpWindows()[0], window);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpBrowser, EveryLinkLeadsToAPageAndAnAnchorThatExist)
{
    const QStringList pages = QDir(":/help").entryList({"*.html"});
    // Guards the loops below: with an empty resource folder they would run over nothing and the
    // test would pass.
    ASSERT_GE(pages.size(), 7);
    help->showIndex();
    QTextBrowser* text = HelpText();
    ASSERT_NE(text, nullptr);
    // Linked pages are parsed in this separate document. Loading them into the browser would
    // replace the document whose blocks are being walked.
    QTextDocument target;
    for (const QString& page : pages) {
        const QUrl pageUrl(QString("qrc:/help/") + page);
        text->setSource(pageUrl);
        ASSERT_EQ(text->source(), pageUrl);
        EXPECT_FALSE(text->toPlainText().trimmed().isEmpty()) << page.toStdString();
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString href = it.fragment().charFormat().anchorHref();
                if (href.isEmpty())
                    continue;
                SCOPED_TRACE((page + " -> " + href).toStdString());
                // Links are resolved against their page: "b.html#x" on qrc:/help/a.html gives
                // qrc:/help/b.html#x, and a bare "#x" stays on a.html.
                const QUrl link = pageUrl.resolved(QUrl(href));
                // Turns the link's path into a resource file name, "/help/b.html" into
                // ":/help/b.html". A link whose path is not among the resources fails to open.
                QFile file(":" + link.path());
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                if (link.hasFragment()) {
                    target.setHtml(QString::fromUtf8(file.readAll()));
                    EXPECT_TRUE(AnchorBlock(target, link.fragment()).isValid());
                }
            }
        }
    }
}

TEST_F(HelpBrowser, BackForwardAndIndexWalkTheHistory)
{
    help->showIndex();
    // The two requests make the history the buttons walk: the index, then topic 27.
    help->showContext(27);
    QWidget* window = HelpWindows()[0];
    auto* back = window->findChild<QPushButton*>("BackButton");
    auto* forward = window->findChild<QPushButton*>("ForwardButton");
    auto* index = window->findChild<QPushButton*>("IndexButton");
    ASSERT_TRUE(back && forward && index);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(HelpText()->source().path(), HelpIndexUrl().path());
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(HelpText()->source(), HelpTopicUrl(27));
    index->click();
    EXPECT_EQ(HelpText()->source(), HelpIndexUrl());
}

TEST_F(HelpBrowser, HelpAskedForInsideAModalDialogCanBeUsed)
{
    QDialog dialog;
    dialog.setModal(true);
    // Unlike exec(), show() returns at once, so the test goes on while Qt already counts the
    // dialog as the active modal one.
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    help->showContext(26);
    QWidget* window = HelpWindows()[0];
    // Above the dialog in the modal order, so the dialog does not block it.
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), window);
    window->close();
    dialog.close();
    // With no dialog open the same window must drop its modality, or the help would block the
    // clock's other windows while it is open.
    help->showIndex();
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
}

// A screen reader reads the page a paragraph at a time, Tab goes from link
// to link, each said, and Enter follows it.
TEST_F(HelpBrowser, APageIsReadByParagraphsAndItsLinksByTabAndEnter)
{
    help->showIndex();
    QWidget* window = HelpWindows()[0];
    // The focus check below needs an active window.
    QApplication::setActiveWindow(window);
    QTextBrowser* text = HelpText();
    EXPECT_EQ(QApplication::focusWidget(), text) << "ready to be read at once";
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(text);
    EXPECT_EQ(page->role(), QAccessible::Document) << "Qt's own is one label";
    EXPECT_EQ(page->text(QAccessible::Name), "Contents");
    QAccessibleTextInterface* lines = page->textInterface();
    ASSERT_NE(lines, nullptr);
    // Qt's count includes the separator after the last paragraph, which is no readable character;
    // hence one less.
    EXPECT_EQ(lines->characterCount(), text->document()->characterCount() - 1);
    const QTextBlock heading = text->document()->begin();
    const QTextBlock first = heading.next();
    int start = 0;
    int end = 0;
    for (const QTextBlock& block : {heading, first, first.next()}) {
        // Asked three characters into the paragraph, so a correct start has to be worked out and
        // cannot be the offset handed back. Trimming drops a separator at the end of the line.
        const QString line = lines->textAtOffset(block.position() + 3, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(line.trimmed(), block.text().trimmed());
        EXPECT_EQ(start, block.position());
    }
    // Without a paragraph that wraps, reading by paragraph and reading by screen line would give
    // the same answers and the checks above would show nothing.
    EXPECT_GT(first.layout()->lineCount(), 1) << "a paragraph of several lines on screen";

    // Down and Up go by paragraphs.
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(lines->cursorPosition(), first.position());
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_EQ(lines->cursorPosition(), first.next().position());
    QTest::keyClick(text, Qt::Key_Up);
    EXPECT_EQ(lines->cursorPosition(), first.position());

    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(testing_support::Announced(*window), "The clock window link");
    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(testing_support::Announced(*window), "The spoken time link");
    // Enter follows the link Tab reached last, the second one, and the new page is then read from
    // its top.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(text->source().fileName(), "spokentime.html");
    EXPECT_EQ(testing_support::Announced(*window), "The spoken time");
    EXPECT_EQ(lines->cursorPosition(), 0);

    // A topic is read from its own section.
    help->showContext(46);
    // Looked up after the request, because the blocks belong to the document as it is now loaded.
    const QTextBlock section = AnchorBlock(*text->document(), "ctx46");
    ASSERT_TRUE(section.isValid());
    // Makes the next check mean something: a caret left at the top of the page could otherwise
    // pass.
    EXPECT_GT(section.position(), 0);
    EXPECT_EQ(lines->cursorPosition(), section.position());
    window->close();
}
