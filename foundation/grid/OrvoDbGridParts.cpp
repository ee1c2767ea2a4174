/*
 * Forwards Qt's paint calls for titles, indicator, corner, footer and cells to the grid's Paint
 * functions and keeps no drawing state of its own. The grid is the Qt parent of each part and
 * deletes it, so the plain pointers back to it need no clearing.
 */
#include "foundation/grid/OrvoDbGridParts.h"

#include "foundation/grid/OrvoDbGrid.h"

#include <QPainter>

TOrvoGridHeader::TOrvoGridHeader(Qt::Orientation orientation, TCustomORvoDbGrid* grid)
    : QHeaderView(orientation, grid), grid_(grid) {}

void TOrvoGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) return;
    if (orientation() == Qt::Horizontal)
        grid_->PaintTitleCell(*painter, rect, logicalIndex);
    else
        grid_->PaintIndicatorCell(*painter, rect, logicalIndex);
}

TOrvoGridCorner::TOrvoGridCorner(TCustomORvoDbGrid* grid) : QWidget(grid), grid_(grid) {}

void TOrvoGridCorner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    grid_->PaintCorner(painter, rect());
}

TOrvoGridFooter::TOrvoGridFooter(TCustomORvoDbGrid* grid) : QWidget(grid), grid_(grid) {}

// The rectangle passed is 30 + 3 = 33 pixels high at any widget height; Qt clips the surplus.
void TOrvoGridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The band is taller than the part of it that shows.
    grid_->PaintFooter(painter, QRect(0, 0, width(), TCustomORvoDbGrid::FooterHeight + 3));
}

TOrvoGridCellDelegate::TOrvoGridCellDelegate(TCustomORvoDbGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void TOrvoGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // The view uses one painter for many cells, so a pen, font or clip set for this cell must not
    // reach the next.
    painter->save();
    grid_->PaintColumnCell(*painter, option.rect, index, option.state.testFlag(QStyle::State_Selected));
    painter->restore();
}
