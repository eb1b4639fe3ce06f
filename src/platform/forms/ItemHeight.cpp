/*
 * Replaces the height of the style's size hint when one above 0 is set; the width stays.
 */
#include "platform/forms/ItemHeight.h"

namespace platform {

QSize ItemHeightDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (height_ > 0)
        size.setHeight(height_);
    return size;
}

} // namespace platform
