#include "platform/forms/Accessibility.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {

// Where UpdateAccessibleName keeps the name it gave, to tell it from one set by hand.
constexpr char GivenName[] = "platformGivenAccessibleName";

QString WithoutAccelerator(QString caption)
{
    // "&&" stands for a plain "&".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&')
            caption.remove(i, 1);
    }
    return caption;
}

class NameKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange && watched->isWidgetType())
            UpdateAccessibleName(*static_cast<QWidget*>(watched));
        return false;
    }
};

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
}

void KeepAccessibleName(QWidget& control)
{
    // One filter for the application, gone with it.
    static QPointer<NameKeeper> keeper;
    if (!keeper)
        keeper = new NameKeeper(QCoreApplication::instance());
    control.installEventFilter(keeper);
}

void NameForAccessibility(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(child))
            UpdateAccessibleName(*child);
    }
}

} // namespace platform
