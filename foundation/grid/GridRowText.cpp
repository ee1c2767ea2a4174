#include "foundation/grid/GridRowText.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/grid/OrvoGridModel.h"

void GridRowToText(const TCustomORvoDbGrid* grid, int firstColumn, QString& text) {
    if (!grid || !grid->HasOpenData()) return;
    const TCustomOrvoMemoryData* ds = grid->OpenMemoryDataSet();
    const int row = grid->ActiveRow();
    for (int c = std::max(0, firstColumn); c < grid->ColumnCount(); ++c) {
        const TOrvoGridColumn& column = grid->Column(c);
        if (!column.Visible) continue;
        const int field = grid->ColumnField(c);
        QString value;
        if (field >= 0) {
            // The current record as the dataset has it (an edit in progress included).
            if (ds)
                value = ds->Field(field).AsString();
            else if (row >= 0)
                value = grid->GridModel()->index(row, c).data(Qt::DisplayRole).toString();
        }
        text += column.Title.trimmed() + QStringLiteral(" [") + value.trimmed() + QStringLiteral("]\r\n");
    }
}

void UiGridRowToText(const TCustomORvoDbGrid* grid, int firstColumn, QString& text) {
    GridRowToText(grid, firstColumn, text);
}
