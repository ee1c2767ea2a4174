#pragma once
// How bound workbooks are reached: the Excel ODBC file DSN, the connection strings of
// the Excel routes, and the check for Excel automation (there is none on this system).
#include <QString>

// Whether a COM class is registered under progId. No COM here: always false.
bool ProgIdRegistered(const QString& progId);

// Whether Excel can be driven through automation ("Excel.Application"): always false,
// so callers take their way without Excel.
bool IsExcelInstalled();

// Writes the ODBC file DSN of workbookFile into folder (created when missing) as
// folder/<workbook file name>.dsn, in GB18030 with CR LF line ends, and sets
// *dsnFileName to that name. False with *error set when the file cannot be written.
bool WriteExcelDsnFile(const QString& workbookFile, const QString& folder, QString* dsnFileName,
                       QString* error = nullptr);

// The connection string of Excel route `kind` for workbookFile: 2 is Jet 4.0 with
// "Excel 8.0", 3 the ODBC Excel driver, every other kind Jet 4.0 with "Excel 5.0".
// With fileDsn the ODBC driver is reached through a file DSN written into the program's
// "dsn" folder; when that file cannot be written the string is still returned and
// *error says why.
QString ExcelConnectionString(int kind, const QString& workbookFile, bool fileDsn, QString* error = nullptr);
