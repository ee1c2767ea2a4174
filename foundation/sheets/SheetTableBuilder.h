#pragma once
// Turns the rows of a worksheet, as a reader meets them, into a SheetTable: row 1 gives
// the field names (trimmed, up to the first empty one, a repeated name skipped, case
// ignored), later rows with data become records, and reading ends after ten empty rows
// in a row, after the last worksheet row, or at the cell or text limit; data in a row
// past the last worksheet row (a CSV file can have them) fails rather than being lost.
#include "foundation/sheets/SheetTable.h"

#include <QList>
#include <QVariant>

class SheetTableBuilder {
public:
    explicit SheetTableBuilder(const SheetReadLimits& limits = {});

    // One row. rowNumber counts from 1 and grows from call to call (rows not passed are
    // empty); cells[i] is the value of column i + 1, and only the first
    // kSheetHeaderColumns columns matter. False when reading should stop here.
    bool addRow(qint64 rowNumber, const QList<QVariant>& cells);

    // Records that the reader failed; the rows so far are kept. The first error stays.
    void fail(const QString& message);
    bool failed() const { return !error_.isEmpty(); }
    // Whether no more rows are wanted.
    bool done() const { return done_ || failed(); }

    // What a CSV reader saw of its rows' widths (see SheetReadResult).
    void setHeaderColumns(int columns) { headerColumns_ = columns; }
    void noteShortRow(qint64 line) { note(shortRows_, line); }
    void noteLongRow(qint64 line) { note(longRows_, line); }
    void noteUnreadData(qint64 line) { unreadDataLine_ = line; }

    SheetReadResult take();

private:
    void setHeader(const QList<QVariant>& cells);
    bool countEmptyRows(qint64 count);
    static void note(SheetRaggedRows& rows, qint64 line);

    SheetReadLimits limits_;
    SheetTable table_;
    QList<int> fieldColumns_;  // column index (from 0) of each field
    qint64 lastRow_ = 0;
    qint64 emptyRun_ = 0;
    qint64 textBytes_ = 0;  // of the text values in table_
    bool headerSeen_ = false;
    bool done_ = false;
    QString error_;
    int headerColumns_ = 0;
    SheetRaggedRows shortRows_;
    SheetRaggedRows longRows_;
    qint64 unreadDataLine_ = 0;
};
