#pragma once
// The current row of a DB grid as text, for the clipboard: one line per visible column
// from the given column on, "title [value]" with both trimmed, each line ended by
// CR LF. Nothing is added when the grid shows no open data. A column without a field
// gives an empty value.
#include <QString>

class TCustomORvoDbGrid;

void GridRowToText(const TCustomORvoDbGrid* grid, int firstColumn, QString& text);
// The same, for the grids of the in-memory datasets.
void UiGridRowToText(const TCustomORvoDbGrid* grid, int firstColumn, QString& text);
