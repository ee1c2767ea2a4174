/*
 * Draws a check box over one named column of the grid and reports clicks on it, without changing
 * the data itself. Painting, state and hit test all start from CheckBoxColumn, and painting and
 * clicking share CheckBoxRect, so the box seen is the box that reacts. The state is read from the
 * dataset at each drawing; the click handler has to change the row, after which the viewport is
 * repainted.
 */
#include "app/bounddata/ExcelDbGrid.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/log/FileLog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QWheelEvent>

#include <exception>

namespace {
constexpr int kBoxSize = 13;
}

TExcelDbGrid::TExcelDbGrid(QWidget* parent) : TOrvoDbGrid(parent) {
    OnDrawColumnCell = [this](QPainter& painter, const QRect& rect, int column, int row, bool selected) {
        if (column == CheckBoxColumn()) DrawCheckBox(painter, rect, row, selected);
    };
}

// The answer -1 needs no extra test when painting or clicking, because no real column has that
// number.
int TExcelDbGrid::CheckBoxColumn() const {
    if (!CheckBoxes.Visible || CheckBoxes.ColumnFieldName.trimmed().isEmpty()) return -1;
    return FindColumn(CheckBoxes.ColumnFieldName);
}

// Grid columns and dataset fields are numbered separately, so the column is translated by
// ColumnField before the value is read. Closed data, no check column or a row out of range answers
// false.
bool TExcelDbGrid::RowChecked(int row) const {
    const int column = CheckBoxColumn();
    TCustomOrvoMemoryData* data = OpenMemoryDataSet();
    const int field = column >= 0 ? ColumnField(column) : -1;
    if (!data || field < 0 || row < 0 || row >= data->VisibleRecordCount()) return false;
    return data->ValueAt(row, field).toInt() == 1;
}

// The box is centred vertically, and horizontally unless AlignLeft puts it 3 pixels from the edge.
// In a cell 30 wide and 20 high it starts 8 pixels in and 3 down, by integer division.
QRect TExcelDbGrid::CheckBoxRect(const QRect& cell) const {
    const int top = cell.top() + (cell.height() - kBoxSize) / 2;
    const int left = CheckBoxes.AlignLeft ? cell.left() + 3 : cell.left() + (cell.width() - kBoxSize) / 2;
    return QRect(left, top, kBoxSize, kBoxSize);
}

void TExcelDbGrid::DrawCheckBox(QPainter& painter, const QRect& cell, int row, bool selected) {
    TCustomOrvoMemoryData* data = OpenMemoryDataSet();
    if (!data || row >= data->VisibleRecordCount()) return;
    // The column's own value is not for reading: the box covers it.
    painter.fillRect(cell,
                     selected ? palette().color(QPalette::Highlight).lighter(150) : palette().color(QPalette::Base));
    const bool checked = RowChecked(row);
    QStyleOptionButton box;
    box.rect = CheckBoxRect(cell);
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
    if (OnDrawCheckBox) OnDrawCheckBox(*this, box.rect, checked);
}

// The wheel moves neither the rows nor the current record.
void TExcelDbGrid::wheelEvent(QWheelEvent* event) { event->ignore(); }

// The base class handles the release first, so its own work on the click is done before
// OnCheckBoxClick runs for the row.
void TExcelDbGrid::mouseReleaseEvent(QMouseEvent* event) {
    TOrvoDbGrid::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !OnCheckBoxClick) return;
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (!index.isValid() || index.column() != CheckBoxColumn()) return;
    // The margin of 2 pixels on each side makes the 13 pixel box a target of 17 by 17; clicks
    // elsewhere in the cell do not toggle.
    if (!CheckBoxRect(visualRect(index)).adjusted(-2, -2, 2, 2).contains(at)) return;
    // Qt does not support exceptions passing through its event handlers, so a failure in the
    // owner's code is logged here. The repaint below follows in either case.
    try {
        OnCheckBoxClick(*this);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("ExcelDbGrid-->CheckBoxClick"));
    }
    viewport()->update();
}
