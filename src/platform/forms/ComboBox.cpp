// SPDX-License-Identifier: GPL-3.0-or-later
// A combo box whose change event fires only on the user's pick or typing, never from code.
#include "platform/forms/ComboBox.h"

#include "platform/forms/Control.h"
#include "platform/forms/ItemHeight.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    FollowControlRules(*this);
    // activated comes from the user's pick alone; the edit's textEdited from
    // typing alone, so setEditText and setCurrentIndex stay silent.
    connect(this, &QComboBox::activated, this, &ComboBox::changed);
    // Typed text stays out of the list.
    setInsertPolicy(QComboBox::NoInsert);
    hookEditor();
}

void ComboBox::hookEditor()
{
    QLineEdit* editor = lineEdit();
    if (!editor)
        return;
    connect(editor, &QLineEdit::textEdited, this, &ComboBox::changed, Qt::UniqueConnection);
    // What is typed stays as typed, not completed from the list.
    editor->setCompleter(nullptr);
}

void ComboBox::setItemHeight(int height)
{
    itemHeight_ = height;
    SetItemHeight(*view(), height);
}

bool ComboBox::event(QEvent* event)
{
    // setEditable makes a new edit box, polished before it can be typed in.
    if (event->type() == QEvent::ChildPolished)
        hookEditor();
    return QComboBox::event(event);
}

} // namespace platform
