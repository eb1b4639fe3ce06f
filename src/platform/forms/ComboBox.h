// SPDX-License-Identifier: GPL-3.0-or-later
// A combo box whose change event fires only on the user's pick or typing, never from code.
#pragma once

#include <QComboBox>

namespace platform {

// A combo box whose changed fires only when the user picks an entry
// (mouse or keyboard) or edits the text of an editable one; never when code
// sets the index or the text (setCurrentIndex, setCurrentText, setEditText).
// The kind: editable=false (from .ui or setEditable) is a drop-down list,
// editable=true a drop-down with an edit box, whose typing is neither
// completed from the list nor added to it. itemHeight sets the height of
// the entries of the list in pixels (0: the style's).
//   connect(ui.RecursWhich, &ComboBox::changed, this, Handler(this, &TAlarmSet::RecursWhichChange));
class ComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

public:
    explicit ComboBox(QWidget* parent = nullptr);

    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

signals:
    void changed();

protected:
    bool event(QEvent* event) override;

private:
    void hookEditor();

    int itemHeight_ = 0;
};

} // namespace platform
