// SPDX-License-Identifier: GPL-3.0-or-later
// The help window over the compiled-in pages, and F1 asking the focused control's help context.
#include "platform/help/HelpBrowser.h"

#include "platform/Dispatch.h"
#include "platform/forms/Accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// The page of the help window, read from the keyboard: Tab goes from link to
// link and a screen reader says each one, Enter follows it; Up and Down go
// from paragraph to paragraph.
class HelpPage : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    bool focusNextPrevChild(bool next) override
    {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        // Still here: on a link, which Qt selects.
        const QTextCursor link = textCursor();
        if (moved && hasFocus() && link.hasSelection() && link.charFormat().isAnchor())
            AnnounceToScreenReader(
                *window(), QCoreApplication::translate("HelpWindow", "%1 link").arg(link.selectedText()));
        return moved;
    }

public:
    // Puts the caret at the start of the paragraph of anchor (the top of the
    // page when it has none), so reading starts where the page was opened;
    // a link followed from the page says the new page's title.
    void startAt(const QString& anchor)
    {
        QTextCursor start(document());
        for (QTextBlock block = document()->begin(); !anchor.isEmpty() && block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorNames().contains(anchor))
                    start.setPosition(block.position());
            }
            if (start.position() > 0)
                break;
        }
        setTextCursor(start);
        if (!anchor.isEmpty())
            scrollToAnchor(anchor);
        if (hasFocus())
            AnnounceToScreenReader(*window(), documentTitle());
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() != Qt::Key_Down && event->key() != Qt::Key_Up) || event->modifiers() != Qt::NoModifier) {
            QTextBrowser::keyPressEvent(event);
            return;
        }
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        if (event->key() == Qt::Key_Up)
            cursor.movePosition(QTextCursor::StartOfBlock);
        // At the start of a paragraph, Up goes to the one before.
        if (event->key() == Qt::Key_Down || cursor.position() == textCursor().position())
            cursor.movePosition(event->key() == Qt::Key_Down ? QTextCursor::NextBlock : QTextCursor::PreviousBlock);
        setTextCursor(cursor);
        ensureCursorVisible();
    }
};

// What a screen reader reads of the page: a document whose lines are its
// paragraphs, so it is read a paragraph at a time; Qt's own is one label.
class HelpPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpPageAccessible(HelpPage* page)
        : QAccessibleWidget(page, QAccessible::Document)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && page().accessibleName().isEmpty())
            return page().documentTitle();
        return QAccessibleWidget::text(kind);
    }

    void selection(int index, int* start, int* end) const override
    {
        const QTextCursor cursor = page().textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return page().textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override
    {
        QTextCursor cursor(page().document());
        cursor.setPosition(Within(start));
        cursor.setPosition(Within(end), QTextCursor::KeepAnchor);
        page().setTextCursor(cursor);
    }

    int cursorPosition() const override { return page().textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor(page().document());
        cursor.setPosition(Within(position));
        page().setTextCursor(cursor);
    }

    QString text(int start, int end) const override { return plainText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(plainText().size()); }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(page().document());
        cursor.setPosition(Within(offset));
        const QRect rect = page().cursorRect(cursor);
        return {page().viewport()->mapToGlobal(rect.topLeft()), rect.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return page().cursorForPosition(page().viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override
    {
        setCursorPosition(start);
        page().ensureCursorVisible();
    }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    HelpPage& page() const { return *static_cast<HelpPage*>(widget()); }
    // A character for each place of the document, each paragraph, table
    // cell and table ended by a line break, so offsets are the cursor's.
    QString plainText() const
    {
        QString text = page().document()->toRawText();
        for (QChar& c : text) {
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
                c = u'\n';
            else if (c == QChar::Nbsp)
                c = u' ';
        }
        return text;
    }
    int Within(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* CreatePageInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("QTextBrowser"))
        if (auto* page = dynamic_cast<HelpPage*>(object))
            return new HelpPageAccessible(page);
    return nullptr;
}

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(const HelpBook& book);
    void open(const QUrl& url);

private:
    void showRaised();
    void updateTitle();
    QString bookTitle() const { return QCoreApplication::translate("HelpBook", book_.title.toUtf8().constData()); }

    const HelpBook& book_;
    HelpPage* text_;
};

HelpWindow::HelpWindow(const HelpBook& book)
    : book_(book)
{
    setObjectName("HelpWindow");
    setWindowTitle(bookTitle());
    resize(620, 540);

    auto* back = new QPushButton(
        style()->standardIcon(QStyle::SP_ArrowBack), QCoreApplication::translate("HelpWindow", "&Back"), this);
    auto* forward = new QPushButton(
        style()->standardIcon(QStyle::SP_ArrowForward), QCoreApplication::translate("HelpWindow", "&Forward"), this);
    auto* index = new QPushButton(
        style()->standardIcon(QStyle::SP_DirHomeIcon), QCoreApplication::translate("HelpWindow", "&Index"), this);
    back->setObjectName("BackButton");
    forward->setObjectName("ForwardButton");
    index->setObjectName("IndexButton");
    back->setEnabled(false);
    forward->setEnabled(false);
    for (QPushButton* button : {back, forward, index})
        button->setAutoDefault(false);

    QAccessible::removeFactory(CreatePageInterface);
    QAccessible::installFactory(CreatePageInterface);
    text_ = new HelpPage(this);
    text_->setObjectName("HelpText");
    text_->setOpenExternalLinks(true);
    // A caret, so the page can be read from the keyboard.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(index);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addLayout(buttons);
    layout->addWidget(text_);

    // Escape closes it as it closes a dialog.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(back, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(index, &QPushButton::clicked, this, [this] { open(HelpIndexUrl(book_)); });
    connect(text_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(text_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(text_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        updateTitle();
        text_->startAt(url.fragment());
    });
}

void HelpWindow::open(const QUrl& url)
{
    // Shown before the page is set, so the page is laid out at the window's
    // width and the anchor scrolls to its real place.
    showRaised();
    text_->setSource(url);
    // Ready to be read at once.
    text_->setFocus();
}

// A modal dialog blocks every window that is not above it, so help asked for
// from inside one is shown modal itself until it is closed.
void HelpWindow::showRaised()
{
    const QWidget* modal = QApplication::activeModalWidget();
    Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    // When help is itself the modal window it stays so until it is closed, even if the dialog that
    // caused it has gone.
    if (modal == this)
        wanted = windowModality();
    // Qt applies a new modality only when a window is shown, so a visible one has to be hidden
    // first.
    if (windowModality() != wanted) {
        hide();
        setWindowModality(wanted);
    }
    // Clears just the minimised bit, so a maximised window comes back maximised.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::updateTitle()
{
    const QString book = bookTitle();
    QString title = text_->documentTitle();
    for (const char* listed : book_.pageTitles) {
        if (title == QLatin1String(listed))
            title = QCoreApplication::translate("HelpBook", listed);
    }
    setWindowTitle(title.isEmpty() ? book : QString("%1 - %2").arg(book, title));
}

class HelpBrowser : public HelpService {
public:
    explicit HelpBrowser(HelpBook book)
        : book_(std::move(book))
    {
    }
    void showIndex() override { window().open(HelpIndexUrl(book_)); }
    void showContext(int context) override { window().open(HelpTopicUrl(book_, context)); }

private:
    HelpWindow& window();

    // Declared before window_, so it is destroyed after the window that refers to it.
    const HelpBook book_;
    // Made at the first request, so the program starts without it.
    std::unique_ptr<HelpWindow> window_;
};

HelpWindow& HelpBrowser::window()
{
    if (!window_)
        window_ = std::make_unique<HelpWindow>(book_);
    return *window_;
}

class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application, the filter sees the events of every object in it, so the
    // cheapest test comes first.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad flag does not matter, but F1 with Shift, Ctrl or Alt is left to others.
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The window system's own windows see the key too; only widgets ask.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || dynamic_cast<const HelpWindow*>(widget->window()))
        return false;
    RunHandler([widget] { ShowHelpFor(widget); });
    // Swallowed, because an unhandled key is offered to each parent in turn and would come through
    // this filter again every time.
    return true;
}

} // namespace

std::unique_ptr<HelpService> CreateHelpBrowser(HelpBook book)
{
    return std::make_unique<HelpBrowser>(std::move(book));
}

QUrl HelpIndexUrl(const HelpBook& book)
{
    return QUrl(book.root + book.index);
}

QUrl HelpTopicUrl(const HelpBook& book, int context)
{
    for (const HelpTopic& topic : book.topics) {
        // Both ends belong to the topic, and the first match wins where ranges overlap. A topic
        // 100 to 199 on page a.html turns context 120 into root + "a.html#ctx120".
        if (context >= topic.first && context <= topic.last) {
            QUrl url(book.root + topic.page);
            url.setFragment(QString("ctx%1").arg(context));
            return url;
        }
    }
    return HelpIndexUrl(book);
}

void InstallHelpKey(QApplication& app)
{
    // The application owns the filter and deletes it.
    app.installEventFilter(new HelpKeyFilter(&app));
}

int HelpContextOf(const QWidget* widget)
{
    while (widget) {
        bool ok = false;
        const int context = widget->property("helpContext").toInt(&ok);
        // A missing property fails the conversion; zero and negative numbers also count as none,
        // and the search goes on to the parent.
        if (ok && context > 0)
            return context;
        // A drop-down list is a window of its own that belongs to its control.
        if (widget->isWindow() && widget->windowType() != Qt::Popup)
            break;
        widget = widget->parentWidget();
    }
    return 0;
}

void ShowHelpFor(const QWidget* widget)
{
    // Context 0 means none was found, which is also the answer for a null widget, so both open the
    // index.
    if (const int context = HelpContextOf(widget))
        services().help->showContext(context);
    else
        services().help->showIndex();
}

} // namespace platform
