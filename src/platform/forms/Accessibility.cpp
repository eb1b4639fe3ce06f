// SPDX-License-Identifier: GPL-3.0-or-later
// The names and roles a screen reader reads for controls and windows.
#include "platform/forms/Accessibility.h"

#include "platform/forms/BevelPanel.h"
#include "platform/forms/SpeedButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// Where UpdateAccessibleName keeps the name it gave, to tell it from one set by hand.
constexpr char GivenName[] = "platformGivenAccessibleName";
// Where SetAccessibleRole keeps the role.
constexpr char GivenRole[] = "platformAccessibleRole";

// A window or container with the role it was given, or a frame for a
// top-level window; named by its caption as Qt names windows.
class RoleAccessible : public QAccessibleWidget {
public:
    explicit RoleAccessible(QWidget* widget)
        : QAccessibleWidget(widget)
    {
    }

    QAccessible::Role role() const override
    {
        bool given = false;
        const int role = widget()->property(GivenRole).toInt(&given);
        if (given)
            return static_cast<QAccessible::Role>(role);
        return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
    }
};

// Every way a screen reader presses a speed button is its click, so the
// state changes as a click changes it and the handler runs.
class SpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(SpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const SpeedButton& b = button();
        state.pressed = b.isDown();
        state.checkable = b.isCheckable();
        state.checked = b.isCheckable() && b.isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            names << pressAction();
            if (button().isCheckable())
                names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() || action == toggleAction()) {
            if (widget()->isEnabled())
                button().click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    SpeedButton& button() const { return *static_cast<SpeedButton*>(widget()); }
};

// A panel that shows a caption reads as it; one that only holds controls
// stays a plain container.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(BevelPanel* panel)
        : QAccessibleWidget(panel)
    {
    }

    QAccessible::Role role() const override
    {
        return panel().spokenCaption().isEmpty() ? QAccessible::Client : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if ((kind == QAccessible::Name || kind == QAccessible::Value) && !panel().spokenCaption().isEmpty())
            return panel().spokenCaption();
        return QAccessibleWidget::text(kind);
    }

private:
    const BevelPanel& panel() const { return *static_cast<const BevelPanel*>(widget()); }
};

// A one-line edit box. Qt's own gives the text without its last character
// as the line at the end of the text, which is what a screen reader reads
// on entering a box whose text is selected ("0 selected" for "00").
// A key chooser reads as the edit box it shows, whose text is the key: it
// takes the focus itself, and its text comes from keys pressed, not typed.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : LineEditAccessible(edit, edit, true)
    {
    }
    explicit LineEditAccessible(QKeySequenceEdit* keys, QLineEdit* edit)
        : LineEditAccessible(keys, edit, false)
    {
    }

    bool isValid() const override { return QAccessibleWidget::isValid() && edit_; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && typed())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shownText();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value && typed())
            edit().setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit().isReadOnly();
        state.readOnly = edit().isReadOnly();
        state.passwordEdit = edit().echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !edit().hasSelectedText())
            return;
        *start = edit().selectionStart();
        *end = edit().selectionEnd();
    }
    int selectionCount() const override { return edit().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit().deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit().setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit().cursorPosition(); }
    void setCursorPosition(int position) override { edit().setCursorPosition(position); }
    QString text(int start, int end) const override { return shownText().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shownText().size()); }

    // The box holds one line: the line is all of it, with none before or after.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (!wholeLine(boundary))
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        *start = 0;
        *end = characterCount();
        return shownText();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (!wholeLine(boundary))
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        *start = *end = -1;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        if (!wholeLine(boundary))
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        *start = *end = -1;
        return {};
    }

    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(edit().font());
        const QString shown = shownText();
        const QRect inner = edit().contentsRect();
        const int left = inner.left() + edit().textMargins().left() + 2 + metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
        const QRect local(left, inner.top() + (inner.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(edit().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point))
                return offset;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        QString changed = edit().text();
        changed.replace(start, end - start, text);
        edit().setText(changed);
    }

private:
    LineEditAccessible(QWidget* widget, QLineEdit* edit, bool typing)
        : QAccessibleWidget(widget, QAccessible::EditableText)
        , edit_(edit)
        , typing_(typing)
    {
    }

    QLineEdit& edit() const { return *edit_; }
    bool typed() const { return typing_ && !edit_->isReadOnly(); }
    static bool wholeLine(QAccessible::TextBoundaryType boundary)
    {
        return boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary
            || boundary == QAccessible::NoBoundary;
    }
    // A password box shows no characters of its text.
    QString shownText() const
    {
        const QString text = edit().text();
        return edit().echoMode() == QLineEdit::Normal ? text : QString(text.size(), u'*');
    }

    QPointer<QLineEdit> edit_;
    bool typing_;
};

// A combo box named as every control is (Qt's own on Linux takes the
// value for the name), its value the text it shows; its children the edit
// (when editable) and the list.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return combo().isEditable() ? combo().lineEdit()->text() : combo().currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return combo().lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (combo().lineEdit() && index == 0)
            return QAccessible::queryAccessibleInterface(combo().lineEdit());
        if (index == childCount() - 1)
            return QAccessible::queryAccessibleInterface(combo().view());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface* mine = this->child(i); mine && mine->object() == child->object())
                return i;
        }
        return -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo().view()->isVisible();
        state.editable = combo().isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList {showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo().view()->isVisible())
                combo().hidePopup();
            else
                combo().showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox& combo() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* CreateInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(SpeedButton::staticMetaObject.className()))
        return new SpeedButtonAccessible(static_cast<SpeedButton*>(widget));
    if (className == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new PanelAccessible(static_cast<BevelPanel*>(widget));
    if (className == QLatin1String("QComboBox"))
        return new ComboBoxAccessible(static_cast<QComboBox*>(widget));
    if (className == QLatin1String("QLineEdit"))
        return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("QKeySequenceEdit")) {
        if (auto* edit = widget->findChild<QLineEdit*>())
            return new LineEditAccessible(static_cast<QKeySequenceEdit*>(widget), edit);
    }
    if (widget->property(GivenRole).isValid())
        return new RoleAccessible(widget);
    // Qt's own reads a plain top-level window as a "filler".
    if (className == QLatin1String("QWidget") && widget->windowType() == Qt::Window && !qobject_cast<QDialog*>(widget))
        return new RoleAccessible(widget);
    return nullptr;
}

QString WithoutAccelerator(QString caption)
{
    // "&&" stands for a plain "&".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&')
            caption.remove(i, 1);
    }
    return caption;
}

} // namespace

QString AccessibleNameOf(const QWidget& control)
{
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        caption = button->text();
    else if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        caption = group->title();
    caption = WithoutAccelerator(caption);
    return caption.isEmpty() ? control.toolTip() : caption;
}

void UpdateAccessibleName(QWidget& control)
{
    const QString current = control.accessibleName();
    if (!current.isEmpty() && current != control.property(GivenName).toString())
        return;
    const QString name = AccessibleNameOf(control);
    control.setProperty(GivenName, name);
    control.setAccessibleName(name);
    // Screen readers drop a new name of the focused control as Qt reports
    // it ("Pause Timer" after Space on "Start timer"): say it.
    if (control.hasFocus() && name != current && !name.isEmpty())
        AnnounceToScreenReader(*control.window(), name);
    // The focus of an editable combo box is its edit, which has no hint.
    if (auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

void NameForAccessibility(QWidget& window)
{
    InstallAccessibleInterfaces();
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(child))
            UpdateAccessibleName(*child);
    }
}

void InstallAccessibleInterfaces()
{
    // Each application installs Qt's own factory as it starts, and the
    // factory installed last is asked first.
    static QPointer<QCoreApplication> installedFor;
    if (installedFor == QCoreApplication::instance())
        return;
    installedFor = QCoreApplication::instance();
    QAccessible::removeFactory(CreateInterface);
    QAccessible::installFactory(CreateInterface);
}

void AnnounceToScreenReader(QWidget& window, const QString& text)
{
    // An empty child shown for a moment: its showing is what a screen
    // reader announces.
    constexpr char Name[] = "platformAnnouncement";
    auto* note = window.findChild<QWidget*>(Name, Qt::FindDirectChildrenOnly);
    if (!note) {
        note = new QWidget(&window);
        note->setObjectName(Name);
        note->setGeometry(0, 0, 0, 0);
        note->setFocusPolicy(Qt::NoFocus);
        SetAccessibleRole(*note, QAccessible::Notification);
    }
    note->hide();
    note->setAccessibleName(text);
    note->show();
}

void AnnounceAsWindowGoes(const QWidget& going, const QString& text)
{
    // What is said from a closing window is lost with it.
    const auto stays = [&going](const QWidget* window) {
        return window && window != &going && window->isVisible() && window->windowType() != Qt::Popup
            && window->windowType() != Qt::ToolTip;
    };
    QWidget* target = QApplication::activeWindow();
    if (!stays(target)) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto found = std::find_if(windows.begin(), windows.end(), stays);
        target = found == windows.end() ? nullptr : *found;
    }
    if (target)
        AnnounceToScreenReader(*target, text);
}

void SetAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    InstallAccessibleInterfaces();
    widget.setProperty(GivenRole, static_cast<int>(role));
}

} // namespace platform
