/*
 * Feeds numbered rows straight into SheetTableBuilder, with no file behind them, and checks which
 * fields it takes from row 1, which rows it keeps and what ends the reading. Most tests go through
 * Build, which hands rows over until addRow returns false and then takes the result, so rows after
 * a refused one are not offered. An ordinary end of the sheet leaves the result ok, while the cell
 * limit and rows out of order set an error; the rows read before are kept in both cases.
 */
#include "foundation/sheets/SheetTableBuilder.h"

#include <gtest/gtest.h>

namespace {

QList<QVariant> Cells(std::initializer_list<QVariant> values) { return QList<QVariant>(values); }

// Feeds rows given as {row number, cells}; the rows the builder returns false for end it.
SheetReadResult Build(const QList<QPair<qint64, QList<QVariant>>>& rows, const SheetReadLimits& limits = {}) {
    SheetTableBuilder builder(limits);
    for (const auto& [number, cells] : rows)
        if (!builder.addRow(number, cells)) break;
    return builder.take();
}

// value(0) gives an invalid variant for a row without cells, where an index would be out of range.
QStringList FirstColumn(const SheetTable& table) {
    QStringList out;
    for (const auto& row : table.rows) out << row.value(0).toString();
    return out;
}

}  // namespace

TEST(SheetTableBuilder, RepeatedHeaderNamesAreSkippedAndFieldsKeepTheirColumn) {
    // " B " is trimmed, "a" counts as a repeat of "A" despite its case, and the empty fifth header
    // cell ends the fields, so "after gap" is not one. C still reads column 4 and gets "c1", not
    // "dup".
    const SheetReadResult r = Build(
        {{1, Cells({"A", " B ", "a", "C", QVariant(), "after gap"})}, {2, Cells({"a1", "b1", "dup", "c1", "x", "y"})}});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.table.fieldNames, QStringList({"A", "B", "C"}));
    ASSERT_EQ(r.table.rows.size(), 1);
    EXPECT_EQ(r.table.rows[0], Cells({"a1", "b1", "c1"}));
}

TEST(SheetTableBuilder, HeaderTakesAtMostSixtyFourColumns) {
    QList<QVariant> header, data;
    for (int c = 1; c <= 70; ++c) {
        header << QString("F%1").arg(c);
        data << double(c);
    }
    // F65 to F70 are cut from the header, and the data row is cut at the same column, so its last
    // value is 64.
    const SheetReadResult r = Build({{1, header}, {2, data}});
    ASSERT_EQ(r.table.fieldNames.size(), 64);
    EXPECT_EQ(r.table.fieldNames.last(), "F64");
    EXPECT_EQ(r.table.rows[0].last(), QVariant(64.0));
}

TEST(SheetTableBuilder, TenEmptyRowsInARowEndTheSheet) {
    // Blank rows scattered between data rows (more than ten in all) lose nothing.
    QList<QPair<qint64, QList<QVariant>>> scattered{{1, Cells({"N"})}};
    qint64 row = 2;
    for (int i = 0; i < 6; ++i) {
        scattered.append({row, Cells({QString("d%1").arg(i)})});
        // The data rows are 2, 6, 10 and so on up to 22, and the blank ones exist only as gaps in
        // the numbers. Each data row starts the count of blank rows again.
        row += 4;  // three blank rows between data rows: fifteen in all
    }
    EXPECT_EQ(FirstColumn(Build(scattered).table), QStringList({"d0", "d1", "d2", "d3", "d4", "d5"}));

    // Nine blank rows (given or skipped) in a row do not end it, the tenth does.
    const SheetReadResult nine = Build({{1, Cells({"N"})}, {2, Cells({"a"})}, {12, Cells({"b"})}});
    // Rows 3 to 11 are missing, which makes nine.
    EXPECT_EQ(FirstColumn(nine.table), QStringList({"a", "b"}));
    QList<QPair<qint64, QList<QVariant>>> ten{{1, Cells({"N"})}, {2, Cells({"a"})}};
    // Rows 3 to 12 are ten blank rows although they have cells: blanks alone count as empty, and
    // the text in the third column lies outside the single field N.
    for (qint64 r = 3; r <= 12; ++r) ten.append({r, Cells({"  ", QVariant(), "beside the fields"})});
    ten.append({13, Cells({"lost"})});
    const SheetReadResult stopped = Build(ten);
    EXPECT_TRUE(stopped.ok());
    EXPECT_EQ(FirstColumn(stopped.table), QStringList({"a"}));
}

TEST(SheetTableBuilder, EmptyFirstRowGivesNoFieldsAndTheLastRowEndsReading) {
    // Only row 1 can name the fields. Here the first row given is 3, so its text is not taken as a
    // header.
    const SheetReadResult none = Build({{3, Cells({"x"})}, {4, Cells({"y"})}});
    EXPECT_TRUE(none.ok());
    EXPECT_TRUE(none.table.fieldNames.isEmpty());
    EXPECT_TRUE(none.table.rows.isEmpty());

    const SheetReadResult last =
        Build({{1, Cells({"N"})}, {kSheetMaxRows, Cells({"last"})}, {kSheetMaxRows + 1, Cells({"beyond"})}});
    // The jump to the last row is more than ten empty rows: reading had ended before.
    EXPECT_TRUE(last.table.rows.isEmpty());
    // Build hides what addRow returns, so the builder is driven directly here.
    SheetTableBuilder builder;
    EXPECT_TRUE(builder.addRow(1, Cells({"N"})));
    EXPECT_FALSE(builder.addRow(kSheetMaxRows + 1, Cells({"beyond"})));
    EXPECT_TRUE(builder.take().table.rows.isEmpty());
}

TEST(SheetTableBuilder, CellLimitStopsWithAMessageAndKeepsTheRowsRead) {
    SheetReadLimits limits;
    // Three data rows of two cells reach the limit of 6, so rows 2 to 4 are expected back together
    // with the error.
    limits.maxCells = 6;
    QList<QPair<qint64, QList<QVariant>>> rows{{1, Cells({"A", "B"})}};
    for (qint64 r = 2; r < 10; ++r) rows.append({r, Cells({double(r), double(r)})});
    const SheetReadResult r = Build(rows, limits);
    EXPECT_EQ(r.table.rows.size(), 3);
    EXPECT_TRUE(r.error.contains(QStringLiteral("太大"))) << r.error.toStdString();
}

TEST(SheetTableBuilder, RowsOutOfOrderAreAnError) {
    // Row numbers must rise: row 2 after row 3 is refused with an error, and "x" from row 3 stays.
    const SheetReadResult r = Build({{1, Cells({"A"})}, {3, Cells({"x"})}, {2, Cells({"y"})}});
    EXPECT_EQ(FirstColumn(r.table), QStringList({"x"}));
    EXPECT_FALSE(r.ok());
}
