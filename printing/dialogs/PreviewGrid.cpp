#include "printing/dialogs/PreviewGrid.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kPitch = TPreviewGrid::kCellSize + TPreviewGrid::kLineWidth;
// The colour of the lines between cells of a white grid.
const QColor kLineColour(192, 192, 192);

}  // namespace

TPreviewGrid::TPreviewGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

void TPreviewGrid::setCounts(int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    if (columns == columns_ && rows == rows_) return;
    columns_ = columns;
    rows_ = rows;
    updateGeometry();
    resize(sizeHint());
    update();
}

QRect TPreviewGrid::cellRect(int column, int row) { return {column * kPitch, row * kPitch, kCellSize, kCellSize}; }

QSize TPreviewGrid::sizeHint() const { return {columns_ * kPitch, rows_ * kPitch}; }

void TPreviewGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Each cell is followed by its line on the right and below, as far as the cells go.
    const int width = columns_ * kPitch;
    const int height = rows_ * kPitch;
    for (int c = 0; c < columns_; ++c) painter.fillRect(c * kPitch + kCellSize, 0, kLineWidth, height, kLineColour);
    for (int r = 0; r < rows_; ++r) painter.fillRect(0, r * kPitch + kCellSize, width, kLineWidth, kLineColour);
}
