/*
 * Row heights come from a delegate that asks the tree for its settings on each size hint, so the
 * setters only store a value and schedule a new layout.
 */
#include "foundation/controls/standard/XTreeView.h"

#include <QStyledItemDelegate>

namespace {

// Gives every row the tree's custom height while it is switched on.
class TItemHeightDelegate final : public QStyledItemDelegate {
public:
    explicit TItemHeightDelegate(TXTreeView* tree) : QStyledItemDelegate(tree), tree_(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // A height of 0 or less leaves the style's own height in force, even while switched on.
        if (tree_->BoCustomItemHeight() && tree_->CustomItemHeight() > 0) size.setHeight(tree_->CustomItemHeight());
        return size;
    }

private:
    TXTreeView* tree_;
};

}  // namespace

TXTreeView::TXTreeView(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setItemDelegate(new TItemHeightDelegate(this));
}

void TXTreeView::SetBoCustomItemHeight(bool on) {
    boCustomItemHeight_ = on;
    // Uniform heights let the view measure one row for all.
    setUniformRowHeights(on);
    scheduleDelayedItemsLayout();
}

void TXTreeView::SetCustomItemHeight(int height) {
    customItemHeight_ = height;
    scheduleDelayedItemsLayout();
}
