#pragma once
// The grid of the bound data: the list grid with a check box per row, drawn from a named
// column of the rows (1: checked) and toggled by a click on the box through the grid's
// owner. The mouse wheel does not move the data. The grid also keeps row marks, a list
// of marked rows the owner clears and adds to.
#include "foundation/grid/OrvoDbGrid.h"

#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class TExcelDbGrid;

// Where the check boxes show and which column they read.
struct TGridCheckBoxes {
    bool AlignLeft = false;
    QString ColumnFieldName;
    bool Visible = false;
};

// After a check box was drawn, with its rectangle and state.
using TDrawCheckBoxEvent = std::function<void(TExcelDbGrid& sender, const QRect& rect, bool checked)>;
// A click on a row's check box; the clicked row is the current row by then.
using TCheckBoxClickEvent = std::function<void(TExcelDbGrid& sender)>;

class TExcelDbGrid : public TOrvoDbGrid {
    Q_OBJECT
public:
    explicit TExcelDbGrid(QWidget* parent = nullptr);

    TGridCheckBoxes CheckBoxes;
    TDrawCheckBoxEvent OnDrawCheckBox;
    TCheckBoxClickEvent OnCheckBoxClick;

    // The grid column that shows the check boxes, -1 when none does.
    int CheckBoxColumn() const;
    // Whether the row's check column holds 1.
    bool RowChecked(int row) const;
    // The box inside a cell rectangle of the check column.
    QRect CheckBoxRect(const QRect& cell) const;

    void ClearRowMarks() { rowMarks_.clear(); }
    void AddRowMark(int row) { rowMarks_.append(row); }
    const QList<int>& RowMarks() const { return rowMarks_; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawCheckBox(QPainter& painter, const QRect& cell, int row, bool selected);

    QList<int> rowMarks_;
};
