#include "platform/forms/ComboBox.h"

#include "platform/forms/Accessibility.h"
#include "platform/forms/ItemHeight.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    KeepAccessibleName(*this);
    // activated comes from the user's pick alone; the edit's textEdited from
    // typing alone, so setEditText and setCurrentIndex stay silent.
    connect(this, &QComboBox::activated, this, &ComboBox::changed);
    hookEditor();
}

void ComboBox::hookEditor()
{
    if (QLineEdit* editor = lineEdit())
        connect(editor, &QLineEdit::textEdited, this, &ComboBox::changed, Qt::UniqueConnection);
}

void ComboBox::setItemHeight(int height)
{
    itemHeight_ = height;
    if (!delegate_) {
        delegate_ = new ItemHeightDelegate(this);
        setItemDelegate(delegate_);
    }
    delegate_->setHeight(height);
    view()->doItemsLayout();
}

bool ComboBox::event(QEvent* event)
{
    // setEditable makes a new edit box, polished before it can be typed in.
    if (event->type() == QEvent::ChildPolished)
        hookEditor();
    return QComboBox::event(event);
}

} // namespace platform
