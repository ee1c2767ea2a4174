#pragma once
// The outside data sources bound to templates, and the one rule by which every part of
// the program reaches them: an Excel workbook or a CSV file, also when a stored
// connection string names one (the Jet and ACE providers, the ODBC Excel driver or
// the "Excel Files" data source), is read by the program's own sheet readers; any
// other ODBC connection goes to unixODBC through Qt's QODBC driver. What this system
// cannot serve (an OLE DB provider of Windows, a missing driver) gets a message that
// names what is missing.
#include "foundation/sheets/SheetTable.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The kinds of data source (column BINDTYPE of PP_DataBind).
enum TDataBindType : int {
    dbtExcel = 0,       // a workbook file
    dbtConnection = 1,  // a connection string
    dbtCsv = 2,         // a CSV file
};

// The "key=value" pairs of a connection string, in order: pairs are separated by ";",
// a value may be put in double or single quotes (the quote doubled inside) or, as
// ODBC writes driver names, in braces. Keys are trimmed; empty pairs are skipped.
QList<QPair<QString, QString>> ParseConnectionString(const QString& text);
// The value of the first pair whose key equals key, ignoring case; empty when none.
QString ConnectionValue(const QList<QPair<QString, QString>>& pairs, const QString& key);

struct TOutsideRoute {
    enum Kind { Sheet, Odbc, Unavailable };
    Kind kind = Unavailable;
    QString fileName;        // Sheet: the workbook or CSV file
    QString odbcConnection;  // Odbc: the connection string for the driver manager
    QString message;         // Unavailable: why, naming what is missing
};

// How a bound source is reached.
TOutsideRoute ResolveOutsideRoute(int bindType, const QString& value);

// Whether Qt's ODBC driver is there; without it the message names the package.
bool OdbcDriverAvailable(QString* message = nullptr);

// The table names of the source: sheet names as the Excel drivers give them
// ("Sheet1$", "data#csv"), or the tables of the ODBC connection. Empty with *error set
// when the source cannot be read.
QStringList ListOutsideTables(int bindType, const QString& value, QString* error = nullptr);

// One table of the source: row 1 of a sheet, or the columns of the table, give the
// fields. A table that the source does not list is refused, so that no name reaches
// the SQL text unchecked.
SheetReadResult ReadOutsideTable(int bindType, const QString& value, const QString& table,
                                 const SheetReadLimits& limits = {});

// How long a connection test waits for a database server to answer.
inline constexpr int kOutsideLoginTimeoutSeconds = 10;
// Whether the source can be reached: the workbook or CSV file read by our readers,
// or the ODBC connection opened (waiting at most kOutsideLoginTimeoutSeconds). False
// with the reason in error.
bool TestOutsideConnection(int bindType, const QString& value, QString* error = nullptr);
