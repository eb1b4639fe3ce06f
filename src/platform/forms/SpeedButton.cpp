#include "platform/forms/SpeedButton.h"

#include "platform/forms/Accessibility.h"

namespace platform {

SpeedButton::SpeedButton(QWidget* parent)
    : QToolButton(parent)
{
    KeepAccessibleName(*this);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::toggled, this, &SpeedButton::releaseOthers);
}

void SpeedButton::setGroupIndex(int index)
{
    groupIndex_ = index;
    setCheckable(index > 0);
}

void SpeedButton::setAllowAllUp(bool allow)
{
    allowAllUp_ = allow;
}

void SpeedButton::setGlyphs(const QPixmap& up, const QPixmap& down)
{
    QIcon icon;
    icon.addPixmap(up, QIcon::Normal, QIcon::Off);
    icon.addPixmap(down, QIcon::Normal, QIcon::On);
    setIcon(icon);
}

void SpeedButton::nextCheckState()
{
    // A down button of a group that must keep one down stays down.
    if (isChecked() && !allowAllUp_)
        return;
    QToolButton::nextCheckState();
}

void SpeedButton::releaseOthers(bool checked)
{
    if (!checked || groupIndex_ <= 0 || !parentWidget())
        return;
    for (SpeedButton* other : parentWidget()->findChildren<SpeedButton*>(Qt::FindDirectChildrenOnly)) {
        if (other != this && other->groupIndex_ == groupIndex_)
            other->setChecked(false);
    }
}

} // namespace platform
