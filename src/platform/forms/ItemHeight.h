#pragma once

#include <QStyledItemDelegate>

namespace platform {

// Draws entries as the style does, height pixels high (0: the style's).
class ItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setHeight(int height) { height_ = height; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int height_ = 0;
};

} // namespace platform
