// SPDX-License-Identifier: GPL-3.0-or-later
// The help window over the compiled-in pages, and F1 asking the focused control's help context.
#include "platform/help/HelpBrowser.h"

#include "platform/Dispatch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

namespace platform {

namespace {

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(const HelpBook& book);
    void open(const QUrl& url);

private:
    void showRaised();
    void updateTitle();
    QString bookTitle() const { return QCoreApplication::translate("HelpBook", book_.title.toUtf8().constData()); }

    const HelpBook& book_;
    QTextBrowser* text_;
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

    text_ = new QTextBrowser(this);
    text_->setObjectName("HelpText");
    text_->setOpenExternalLinks(true);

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
    connect(text_, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
}

void HelpWindow::open(const QUrl& url)
{
    // Shown before the page is set, so the page is laid out at the window's
    // width and the anchor scrolls to its real place.
    showRaised();
    text_->setSource(url);
}

// A modal dialog blocks every window that is not above it, so help asked for
// from inside one is shown modal itself until it is closed.
void HelpWindow::showRaised()
{
    const QWidget* modal = QApplication::activeModalWidget();
    Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (modal == this)
        wanted = windowModality();
    if (windowModality() != wanted) {
        hide();
        setWindowModality(wanted);
    }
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
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The window system's own windows see the key too; only widgets ask.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || dynamic_cast<const HelpWindow*>(widget->window()))
        return false;
    RunHandler([widget] { ShowHelpFor(widget); });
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
    app.installEventFilter(new HelpKeyFilter(&app));
}

int HelpContextOf(const QWidget* widget)
{
    while (widget) {
        bool ok = false;
        const int context = widget->property("helpContext").toInt(&ok);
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
    if (const int context = HelpContextOf(widget))
        services().help->showContext(context);
    else
        services().help->showIndex();
}

} // namespace platform
