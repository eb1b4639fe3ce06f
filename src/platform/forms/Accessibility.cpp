#include "platform/forms/Accessibility.h"

#include "platform/forms/BevelPanel.h"
#include "platform/forms/SpeedButton.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <QWidget>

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

// A panel reads as what it shows.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(BevelPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto& panel = *static_cast<BevelPanel*>(widget());
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return panel.spokenCaption();
        return QAccessibleWidget::text(kind);
    }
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

void SetAccessibleRole(QWidget& widget, QAccessible::Role role)
{
    InstallAccessibleInterfaces();
    widget.setProperty(GivenRole, static_cast<int>(role));
}

} // namespace platform
