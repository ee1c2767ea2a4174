/*
 * Assembles a table from rows handed over in ascending order and enforces the limits on the way.
 * Row 1 fixes the fields and the columns they read from; later rows are reduced to those columns.
 * An addRow result of false means that no more rows are wanted, either because a run of empty rows
 * ended the table or because a limit or a bad row number failed it. Rows stored before a failure
 * are kept, and take() moves them out with the message.
 */
#include "foundation/sheets/SheetTableBuilder.h"

#include "foundation/sheets/SheetCellText.h"

#include <QStringList>

#include <utility>

namespace {

// A cell is also empty when the row is too short to reach it or its text consists of blanks only.
// Zero and False count as data.
bool CellIsEmpty(const QList<QVariant>& cells, int column) {
    if (column >= cells.size()) return true;
    const QVariant& v = cells[column];
    if (!v.isValid()) return true;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Bool: return false;  // never blank; spares the text of every number
    case QMetaType::QString: return SheetTrim(v.toString()).isEmpty();
    default: return SheetTrim(SheetCellText(v)).isEmpty();
    }
}

}  // namespace

QString SheetSizeText(qint64 bytes) {
    constexpr qint64 kKiB = 1024, kMiB = 1024 * 1024;
    // Only exact multiples get a unit: 1536 bytes is shown in bytes, 2048 as "2 KiB". Zero is kept
    // out, as it would pass as a multiple.
    if (bytes > 0 && bytes % kMiB == 0) return QStringLiteral("%1 MiB").arg(bytes / kMiB);
    if (bytes > 0 && bytes % kKiB == 0) return QStringLiteral("%1 KiB").arg(bytes / kKiB);
    return QStringLiteral("%1 字节").arg(bytes);
}

SheetTableBuilder::SheetTableBuilder(const SheetReadLimits& limits) : limits_(limits) {}

void SheetTableBuilder::setHeader(const QList<QVariant>& cells) {
    headerSeen_ = true;
    const int last = std::min<int>(kSheetHeaderColumns, int(cells.size()));
    for (int c = 0; c < last; ++c) {
        const QString name = SheetTrim(SheetCellText(cells[c]));
        // The first blank title ends the header, so columns to its right are never read, even if
        // they have titles.
        if (name.isEmpty()) break;
        // The first of two equal titles wins, ignoring case. "A", "a", "B" give the fields A and B
        // from columns 0 and 2, which is why each field's column is stored beside its name.
        if (table_.fieldNames.contains(name, Qt::CaseInsensitive)) continue;
        table_.fieldNames << name;
        fieldColumns_ << c;
    }
}

// Adds to the current run and returns whether reading may go on. A count of 0, for directly
// adjacent rows, changes nothing.
bool SheetTableBuilder::countEmptyRows(qint64 count) {
    emptyRun_ += count;
    if (emptyRun_ >= kSheetEmptyRowsToStop) done_ = true;
    return !done_;
}

bool SheetTableBuilder::addRow(qint64 rowNumber, const QList<QVariant>& cells) {
    if (done()) return false;
    if (rowNumber > kSheetMaxRows) {
        // A table cut here without a word would print as if it were whole: empty rows
        // end reading as ever, data fails it.
        for (int column : fieldColumns_) {
            if (CellIsEmpty(cells, column)) continue;
            fail(QStringLiteral("超过了工作表的最大行数 %1 行, 只读入了前%2行数据")
                     .arg(kSheetMaxRows)
                     .arg(table_.rows.size()));
            return false;
        }
        return countEmptyRows(1);
    }
    // Numbers must rise strictly; a repeated or lower one would make the count of skipped rows
    // below negative.
    if (rowNumber <= lastRow_ || rowNumber < 1) {
        fail(QStringLiteral("工作表的行号无效或顺序错乱 (第%1行)").arg(rowNumber));
        return false;
    }
    if (!headerSeen_) {
        if (rowNumber == 1) {
            setHeader(cells);
            lastRow_ = 1;
            return true;
        }
        setHeader({});  // row 1 is empty: no fields
        lastRow_ = 1;
    }
    // Rows the reader skipped are empty rows.
    if (!countEmptyRows(rowNumber - lastRow_ - 1)) return false;
    // Gaps were counted just before: after row 1, row 11 leaves nine empty rows and is still read,
    // while row 12 leaves ten and ends the table.
    lastRow_ = rowNumber;

    bool empty = true;
    for (int column : fieldColumns_) {
        if (!CellIsEmpty(cells, column)) {
            empty = false;
            break;
        }
    }
    // Only field columns were examined, so a row with data solely outside them counts as empty.
    // Without any fields every row does, and reading soon stops.
    if (empty) return countEmptyRows(1);
    emptyRun_ = 0;

    const qint64 fields = fieldColumns_.size();
    // Counts the row about to be added: with 4 fields and a limit of 10, the third row would make
    // 12 cells, so two rows are kept.
    if ((qint64(table_.rows.size()) + 1) * fields > limits_.maxCells) {
        fail(QStringLiteral("工作表太大: 超过%1个单元格, 只读入了前%2行数据")
                 .arg(limits_.maxCells)
                 .arg(table_.rows.size()));
        return false;
    }
    QList<QVariant> row;
    row.reserve(fields);
    qint64 rowTextBytes = 0;
    for (int column : fieldColumns_) {
        if (column >= cells.size()) {
            // Pads a short row, so that each stored row has one value per field.
            row << QVariant();
            continue;
        }
        const QVariant& value = cells[column];
        if (value.typeId() == QMetaType::QString)
            rowTextBytes += 2 * qint64(static_cast<const QString*>(value.constData())->size());
        row << value;
    }
    // Checked before the row is stored, and the total grows only for accepted rows, so a row is
    // taken whole or not at all.
    if (textBytes_ + rowTextBytes > limits_.maxTextBytes) {
        fail(QStringLiteral("工作表中的文字超过了%1的上限, 只读入了前%2行数据")
                 .arg(SheetSizeText(limits_.maxTextBytes))
                 .arg(table_.rows.size()));
        return false;
    }
    textBytes_ += rowTextBytes;
    table_.rows << std::move(row);
    return true;
}

// The first message wins, since later failures usually follow from it. An empty one gets a default
// text because an empty error means success.
void SheetTableBuilder::fail(const QString& message) {
    if (error_.isEmpty()) error_ = message.isEmpty() ? QStringLiteral("读取工作表失败") : message;
}

// The count covers every such row, while the list of lines stops at its limit and keeps the
// earliest ones.
void SheetTableBuilder::note(SheetRaggedRows& rows, qint64 line) {
    ++rows.count;
    if (rows.lines.size() < kSheetRaggedLinesKept) rows.lines << line;
}

SheetReadResult SheetTableBuilder::take() {
    // A sheet that delivered no rows still passes through the header step and yields a table
    // without fields.
    if (!headerSeen_) setHeader({});
    SheetReadResult result;
    result.table = std::move(table_);
    result.error = error_;
    result.headerColumns = headerColumns_;
    result.shortRows = std::exchange(shortRows_, {});
    result.longRows = std::exchange(longRows_, {});
    result.unreadDataLine = std::exchange(unreadDataLine_, 0);
    table_ = {};
    return result;
}

QString SheetRaggedLinesText(const SheetRaggedRows& rows) {
    QStringList lines;
    for (qint64 line : rows.lines) lines << QString::number(line);
    QString text = QStringLiteral("第 %1 行").arg(lines.join(QStringLiteral("、")));
    // The number added is the total, not the remainder: 12 rows with ten lines kept end in "等 12
    // 行".
    if (rows.count > rows.lines.size()) text += QStringLiteral("等 %1 行").arg(rows.count);
    return text;
}
