#pragma once
// Opening the outside data of the open template: the source's definition from
// PP_DataBind, then the workbook sheet, CSV file or ODBC table read by the program's
// own readers (the one route rule of the outside sources) into a new in-memory dataset
// whose first field is the check column Boprint (1: print the row). Widget-free: what
// the data panel shows about a failure comes back as its diagnostic lines.
#include <QString>
#include <QStringList>

#include <memory>

class TOrvoDataSet;

struct TBoundSourceRow {
    bool Found = false;
    QString Value;  // BINDVALUE: a file path or a connection string
    int Kind = 0;   // BINDTYPE; a missing row reads as an Excel source with no path
};

// The row of the source (its INNERID, trimmed), read with the id as a parameter.
TBoundSourceRow ReadBoundSourceRow(const QString& source);

struct TBoundOpening {
    // False when the template binds no source: nothing changes then.
    bool Attempted = false;
    // The new bound data: open with its rows when they were read; closed when the
    // source or its table could not be read whole, and when a CSV row holds more values
    // than the header has columns (they would print under the wrong captions). Rows
    // read before an error are never offered. Null when nothing was attempted.
    std::unique_ptr<TOrvoDataSet> Data;
    QString FileName;  // the parameter as read
    int Kind = 0;
    // File sources offer their replacement ("替换Excel文件" / "替换CSV文件").
    bool ShowReplace = false;
    QString ReplaceCaption;
    QString ReplaceHint;
    // The lines for the diagnostics memo, naming the file, line or table that failed
    // (also the CSV lines padded for missing values); passwords in connection strings
    // masked.
    QStringList MemoLines;
};

// Opens source (the bound source id) and its table (compared upper-cased with the
// source's table names; a CSV file has one). Every row starts checked.
TBoundOpening OpenBoundSource(const QString& source, const QString& table);

// The check column's name in the bound data.
inline constexpr char kBoundCheckField[] = "Boprint";
