#pragma once
// What the data panel does to the bound rows: check or uncheck them all, toggle one,
// and find a row by a column's text. The current row is kept where the operation
// says so, and moving through the rows fills no element meanwhile.
#include <QString>

class TCustomOrvoMemoryData;

// Every row gets Boprint 1 (or 0); the current row stays current. Nothing without the
// check column or while the data is closed.
void SelectAllRows(TCustomOrvoMemoryData& data);
void ClearAllRows(TCustomOrvoMemoryData& data);
// The current row's Boprint flips between 1 and anything else.
void ToggleRowChecked(TCustomOrvoMemoryData& data);
bool IsRowChecked(const TCustomOrvoMemoryData& data, int row);
// From the first row, the first whose column, trimmed and upper-cased, equals or
// contains the text trimmed and upper-cased (an empty text finds the first empty
// value); it becomes current. Without one the current row stays. Answers whether a row
// was found.
bool FindBoundRow(TCustomOrvoMemoryData& data, const QString& column, const QString& text);
// The rows to print: the positions (0-based, in order) of the checked rows.
QList<int> CheckedRows(const TCustomOrvoMemoryData& data);
