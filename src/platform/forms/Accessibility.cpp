#include "platform/forms/Accessibility.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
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

void NameForAccessibility(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(child))
            UpdateAccessibleName(*child);
    }
}

} // namespace platform
