#pragma once
// What a grid export writes: the exported columns' titles and kinds, and for every row
// the text of each exported column's field. The grid glue fills it from the grid's
// visible columns; the writers need nothing else.
#include <QList>
#include <QString>
#include <QStringList>

enum class GridColumnKind {
    Text,
    // A binary large object: the CSV text leaves it empty.
    Blob,
};

struct GridExportTable {
    QStringList titles;
    // One per title; a missing entry counts as Text.
    QList<GridColumnKind> kinds;
    // One entry per row, one text per title; a short row is padded with empty texts.
    QList<QStringList> rows;

    GridColumnKind kindOf(qsizetype column) const {
        return column < kinds.size() ? kinds[column] : GridColumnKind::Text;
    }
};

// The outcome of writing an export file.
struct GridWriteResult {
    // The file was written (possibly with fewer rows, see message).
    bool written = false;
    // Empty when everything was written; otherwise why not, for the user.
    QString message;
};

// The file name an export of the given way writes to: way 2 (CSV) ends in ".csv", ways
// 0 and 1 in ".xls"; another extension (compared without case) is replaced and a missing
// one added. *changed tells whether the name had to change, so the caller can say so.
QString GridExportFileName(int way, const QString& fileName, bool* changed = nullptr);
