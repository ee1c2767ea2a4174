#pragma once
// What the barcode record browser asks of the database: the printed-label rows of
// PP_EXT_BARCODE that the print run wrote (EXTID 2), filtered, and deleted one by one;
// with the browser's column choice and column layout.
#include "printing/browsers/RecordColumnRules.h"
#include "printing/browsers/RecordFilter.h"

#include <QString>
#include <QStringList>

namespace BarcodeRecords {

// The value columns of the choice: "字段1" to "字段60", the k-th looking in Value_(k-1).
inline constexpr int kChoiceCount = 60;
// The highest store number with a column of its own (Value_0 to Value_60).
inline constexpr int kLastValueColumn = 60;

QStringList ChoiceCaptions();
// "Value_n" for the index of the choice; empty for an index outside it.
QString ChoiceColumn(int index);

QString BaseStatement();
// The base statement with the filter's conditions before the ordering; params are the
// values to bind.
QString FilterStatement(const TSqlCondition& condition);

// The layout of the grid.
const TRecordColumnRules& ColumnRules();

// Deletes the row, committed. False with the message when it failed.
bool DeleteRecord(qint64 id, QString* error = nullptr);

// "共计：%d 条记录".
QString CountText(int count);

}  // namespace BarcodeRecords
