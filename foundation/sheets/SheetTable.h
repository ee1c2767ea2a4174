#pragma once
// A worksheet read as a table: the field names of the first row and one record per
// following row with data, each value in the column where its field name stood.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Cell values: QString text, double numbers, bool, QDate / QDateTime / QTime for cells
// shown as dates or times, and an invalid QVariant for an empty cell.
struct SheetTable {
    QStringList fieldNames;
    // Each row holds one value per field name.
    QList<QList<QVariant>> rows;
};

// Bounds that keep a hostile or oversized file from exhausting memory.
struct SheetReadLimits {
    // Stored values (rows x fields) at most; reading stops there with a message.
    qint64 maxCells = 5'000'000;
    // Decompressed bytes of one workbook part that is held whole (shared strings...).
    qint64 maxPartBytes = 128ll * 1024 * 1024;
    // Decompressed bytes of one worksheet, which is read as a stream.
    qint64 maxSheetBytes = 2048ll * 1024 * 1024;
    // A part that inflates more than this many times its stored size (once past
    // ratioFloorBytes) is taken for a zip bomb.
    qint64 maxRatio = 250;
    qint64 ratioFloorBytes = 8ll * 1024 * 1024;
    // Bytes of a file that is read whole (CSV, a bare BIFF stream, .xls).
    qint64 maxFileBytes = 128ll * 1024 * 1024;
    // Cells an .xls workbook may declare over all its sheets: the .xls library holds
    // every declared cell in memory (16 bytes each) while the file is open.
    qint64 maxXlsWorkbookCells = 16'777'216;
    // Characters of one cell's text, Excel's own limit: an .xlsx cell or shared string
    // with more is refused.
    qint64 maxCellChars = 32'767;
    // Bytes of text, counted as held in memory (two per UTF-16 character), in the
    // shared strings of an .xlsx workbook and, on their own, in the text values of the
    // table read (each cell counted, also cells that show the same shared string):
    // beyond, reading stops with a message.
    qint64 maxTextBytes = 256ll * 1024 * 1024;
};

// A size for a message: "256 MiB", "64 KiB" or "1000 字节".
QString SheetSizeText(qint64 bytes);

// Records of a CSV file with another number of values than its header has columns.
struct SheetRaggedRows {
    qint64 count = 0;
    // The lines (from 1) the first of them begin on, at most kSheetRaggedLinesKept.
    QList<qint64> lines;
};
inline constexpr int kSheetRaggedLinesKept = 10;

// A table and, when reading failed or stopped early, why (the rows read until then are
// kept). An empty error means the whole sheet was read.
struct SheetReadResult {
    SheetTable table;
    QString error;
    // CSV only. headerColumns: the header's values up to its last non-empty one. Short
    // rows were padded with empty values; long rows hold values beyond the header's
    // columns, which no field received (values after an unquoted separator inside a
    // value sit one column too far right).
    int headerColumns = 0;
    SheetRaggedRows shortRows;
    SheetRaggedRows longRows;
    // CSV only: the line of the first data after the run of empty rows that ended
    // reading (0: none); those rows were not read.
    qint64 unreadDataLine = 0;
    bool ok() const { return error.isEmpty(); }
};

// "第 3、7 行" for the lines of ragged rows, with "等 N 行" when not all are listed.
QString SheetRaggedLinesText(const SheetRaggedRows& rows);

// The first row is read from column 1 to this column at most; a sheet's fields are the
// texts there up to the first empty one.
inline constexpr int kSheetHeaderColumns = 64;
// The last row a worksheet can have.
inline constexpr qint64 kSheetMaxRows = 1048576;
// The last column a worksheet can have (XFD).
inline constexpr int kSheetMaxColumns = 16384;
// Reading ends after this many empty rows in a row.
inline constexpr int kSheetEmptyRowsToStop = 10;
