// SPDX-License-Identifier: GPL-3.0-or-later
// The height of every entry of a list or a combo box's list.
#include "platform/forms/ItemHeight.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace platform {

namespace {

// Draws entries as the style does, at a height of its own.
class ItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setHeight(int height) { height_ = height; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (height_ > 0)
            size.setHeight(height_);
        return size;
    }

private:
    int height_ = 0;
};

} // namespace

void SetItemHeight(QAbstractItemView& view, int height)
{
    auto* delegate = dynamic_cast<ItemHeightDelegate*>(view.itemDelegate());
    if (!delegate) {
        delegate = new ItemHeightDelegate(&view);
        view.setItemDelegate(delegate);
    }
    delegate->setHeight(height);
    view.doItemsLayout();
}

} // namespace platform
