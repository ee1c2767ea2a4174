#include "foundation/sheets/ExcelAccess.h"

#include "foundation/base/AppPaths.h"
#include "foundation/encoding/AnsiCodec.h"

#include <QDir>
#include <QSaveFile>

namespace {

qsizetype LastSeparator(const QString& path) { return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')); }

// The folder part of a path with its trailing separator ("" when there is none).
QString FolderWithSeparator(const QString& path) { return path.left(LastSeparator(path) + 1); }

// The folder part of a path without the trailing separator.
QString FolderOf(const QString& path) {
    const qsizetype sep = LastSeparator(path);
    return sep < 0 ? QString() : path.left(sep);
}

QString FileNameOf(const QString& path) { return path.mid(LastSeparator(path) + 1); }

}  // namespace

bool ProgIdRegistered(const QString&) { return false; }

bool IsExcelInstalled() { return ProgIdRegistered(QStringLiteral("Excel.Application")); }

bool WriteExcelDsnFile(const QString& workbookFile, const QString& folder, QString* dsnFileName, QString* error) {
    QDir().mkpath(folder);  // a failure shows up when the file is written
    QString name = folder;
    if (!name.endsWith('/') && !name.endsWith('\\')) name += '/';
    name += FileNameOf(workbookFile) + QStringLiteral(".dsn");
    if (dsnFileName) *dsnFileName = name;

    const QStringList lines = {
        QStringLiteral("[ODBC]"),
        QStringLiteral("DRIVER=Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)"),
        QStringLiteral("UID=admin"),
        QStringLiteral("UserCommitSync=Yes"),
        QStringLiteral("Threads=3"),
        QStringLiteral("SafeTransactions=0"),
        QStringLiteral("ReadOnly=0"),
        QStringLiteral("PageTimeout=5"),
        QStringLiteral("MaxScanRows=8"),
        QStringLiteral("MaxBufferSize=2048"),
        QStringLiteral("FIL=excel 12.0"),
        QStringLiteral("DriverId=1046"),
        QStringLiteral("DefaultDir=") + FolderWithSeparator(workbookFile),
        QStringLiteral("DBQ=") + workbookFile,
    };
    const QByteArray bytes = AnsiEncode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = QStringLiteral("无法写入文件: %1\r\n%2").arg(name, file.errorString());
        return false;
    }
    return true;
}

QString ExcelConnectionString(int kind, const QString& workbookFile, bool fileDsn, QString* error) {
    const QChar q = '"';
    QString result;
    if (kind == 2) {
        result = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; Data Source=%1; Extended Properties=") + q +
                 QStringLiteral("Excel 8.0;HDR=YES;IMEX=0") + q + QStringLiteral(";Persist Security Info=False");
        result = result.arg(workbookFile);
    } else if (kind == 3) {
        result = QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=") + q +
                 QStringLiteral("DSN=Excel Files;DBQ=%1;DefaultDir=%2;DriverId=790;MaxBufferSize=2048;PageTimeout=5;") +
                 q;
        result = result.arg(workbookFile, FolderOf(workbookFile));
    } else {
        result = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0; Data Source=%1; Extended Properties=") + q +
                 QStringLiteral("Excel 5.0;HDR=YES;IMEX=0") + q + QStringLiteral(";Persist Security Info=False");
        result = result.arg(workbookFile);
    }
    if (!fileDsn) return result;

    QString dsnFile;
    WriteExcelDsnFile(workbookFile, ProgramPath(QStringLiteral("dsn")), &dsnFile, error);
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=") + q +
           QStringLiteral("DBQ=") + workbookFile + QStringLiteral(";DefaultDir=") + FolderOf(workbookFile) +
           QStringLiteral(
               ";Driver={Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)};DriverId=1046;"
               "FIL=excel 12.0;FILEDSN=") +
           dsnFile +
           QStringLiteral(
               ";MaxBufferSize=2048;MaxScanRows=8;PageTimeout=5;ReadOnly=1;SafeTransactions=0;"
               "Threads=3;UID=admin;UserCommitSync=Yes;") +
           q;
}
