/*
 * Turns a bound source, given as a type number and its stored text, into a route and then lists,
 * reads or tests it along that route. ListOutsideTables, ReadOutsideTable and
 * TestOutsideConnection start with ResolveOutsideRoute, so the three agree on how a value is
 * reached. A connection string is split into pairs first, and the pairs decide between the sheet
 * readers, ODBC and a refusal with its message. On the ODBC path OdbcDriverAvailable must pass
 * before a TOdbcConnection is made; that object lives for one call, so no connection is shared
 * between calls.
 */
#include "records/excel/OutsideSource.h"

#include "foundation/sheets/ExcelImport.h"
#include "foundation/sheets/SheetReader.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Reads one value starting at pos (just after "="); pos ends on the ";" after it.
QString ReadValue(const QString& text, qsizetype& pos) {
    const qsizetype n = text.size();
    while (pos < n && text[pos].isSpace()) ++pos;
    // Quotes are dropped from the result but braces stay on it: "a""b" gives a"b, while {SQL
    // Server} comes back as {SQL Server}. JoinPairs relies on the braces to see that a value is
    // already wrapped.
    if (pos < n && (text[pos] == '"' || text[pos] == '\'' || text[pos] == '{')) {
        const QChar open = text[pos];
        const QChar close = open == '{' ? QChar('}') : open;
        QString value;
        ++pos;
        // A quote that is not closed runs to the end of the text, so pos then equals n and the
        // caller's loop ends.
        while (pos < n) {
            if (text[pos] == close) {
                if (pos + 1 < n && text[pos + 1] == close) {  // a doubled quote stands for one
                    value += close;
                    pos += 2;
                    continue;
                }
                ++pos;
                break;
            }
            value += text[pos++];
        }
        while (pos < n && text[pos] != ';') ++pos;  // anything after the quote is dropped
        return open == '{' ? '{' + value + '}' : value;
    }
    // An unquoted value runs to the next ";" or to the end, and may itself hold "=".
    const qsizetype end = text.indexOf(';', pos);
    const qsizetype stop = end < 0 ? n : end;
    const QString value = text.mid(pos, stop - pos).trimmed();
    pos = stop;
    return value;
}

// Judges by the last suffix of the name, ignoring case; the file need not exist. "Data.XLSX"
// passes, "data.csv.bak" does not.
bool IsSheetFile(const QString& fileName) {
    static const QStringList suffixes = {QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("xlsm"),
                                         QStringLiteral("xlsb"), QStringLiteral("csv")};
    return suffixes.contains(QFileInfo(fileName).suffix().toLower());
}

TOutsideRoute SheetRoute(const QString& fileName) {
    TOutsideRoute route;
    route.kind = TOutsideRoute::Sheet;
    route.fileName = fileName.trimmed();
    return route;
}

// The kind is left at its default, which is Unavailable.
TOutsideRoute Unavailable(const QString& message) {
    TOutsideRoute route;
    route.message = message;
    return route;
}

// Rebuilds a connection string from pairs. Quotes were removed in parsing, so a value holding ";"
// is put in braces, or the driver manager would cut it there: the value a;b under PWD is written
// as PWD={a;b};
QString JoinPairs(const QList<QPair<QString, QString>>& pairs) {
    QString text;
    for (const auto& [key, value] : pairs) {
        const bool plain = !value.contains(';') || (value.startsWith('{') && value.endsWith('}'));
        text += key + '=' + (plain ? value : '{' + value + '}') + ';';
    }
    return text;
}

// An ODBC connection: the Excel ones go to the sheet readers, the rest to unixODBC.
TOutsideRoute OdbcRoute(const QList<QPair<QString, QString>>& pairs) {
    const QString dbq = ConnectionValue(pairs, QStringLiteral("DBQ"));
    // Either sign is enough: a Driver value with "Excel" somewhere in it, or a DSN that equals
    // "Excel Files".
    const bool excelDriver =
        ConnectionValue(pairs, QStringLiteral("Driver")).contains(QLatin1String("Excel"), Qt::CaseInsensitive) ||
        ConnectionValue(pairs, QStringLiteral("DSN")).compare(QLatin1String("Excel Files"), Qt::CaseInsensitive) == 0;
    // The suffix counts as well as the driver, so a DBQ naming a .csv file goes to the sheet
    // readers under another driver too.
    if (!dbq.isEmpty() && (excelDriver || IsSheetFile(dbq))) return SheetRoute(dbq);
    // Must stand before the ODBC route below: an Excel driver without a workbook would otherwise
    // be handed to unixODBC.
    if (excelDriver) return Unavailable(QStringLiteral("Excel 连接字符串中没有工作簿文件（DBQ=...）"));
    TOutsideRoute route;
    route.kind = TOutsideRoute::Odbc;
    route.odbcConnection = JoinPairs(pairs);
    return route;
}

// A QODBC connection of its own, removed again with the object.
class TOdbcConnection {
public:
    explicit TOdbcConnection(const QString& connectionString, const QString& options = QString()) {
        // Qt keeps connections in a table by name, and adding one under a used name replaces the
        // old one. The counter gives each object its own name; only uniqueness matters, so relaxed
        // ordering is enough.
        static QAtomicInt counter;
        name_ = QStringLiteral("kivo-outside-%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
        db.setDatabaseName(connectionString);
        if (!options.isEmpty()) db.setConnectOptions(options);
    }
    // The inner block ends the local handle before removeDatabase, since Qt warns and leaves
    // queries unusable when a connection is removed while a handle to it is alive.
    ~TOdbcConnection() {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    // A copy would remove the same named connection a second time.
    TOdbcConnection(const TOdbcConnection&) = delete;
    TOdbcConnection& operator=(const TOdbcConnection&) = delete;

    // The false keeps Qt from opening the connection as a side effect of fetching the handle, so
    // opening stays with Open and its error text.
    QSqlDatabase Database() const { return QSqlDatabase::database(name_, false); }

    bool Open(QString* error) {
        QSqlDatabase db = Database();
        if (db.open()) return true;
        const QString text = db.lastError().text();
        QString message = QStringLiteral("无法打开数据库连接：%1").arg(text);
        // IM002 is the ODBC state for a data source name that was not found with no default
        // driver. Only then, or when the text says "not found", is the setup advice added to the
        // driver's message.
        if (text.contains(QLatin1String("IM002")) || text.contains(QLatin1String("not found"), Qt::CaseInsensitive))
            message += QStringLiteral(
                "\r\nunixODBC 中没有这个数据源或它的驱动：请安装该数据库的 ODBC 驱动（Debian 软件包 unixodbc "
                "和数据库自己的 ODBC 驱动包），在 /etc/odbc.ini 或 ~/.odbc.ini 中设置数据源；"
                "已安装的驱动可用 odbcinst -q -d 查看");
        if (error) *error = message;
        return false;
    }

private:
    QString name_;
};

SheetReadResult Failed(const QString& message) {
    SheetReadResult result;
    result.error = message;
    return result;
}

// Reads a whole table into memory. The name asked for is looked up among the connection's own
// tables and views, and the listed spelling, escaped by the driver, goes into the SQL text.
SheetReadResult ReadOdbcTable(const QString& connection, const QString& table, const SheetReadLimits& limits) {
    QString error;
    if (!OdbcDriverAvailable(&error)) return Failed(error);
    TOdbcConnection odbc(connection);
    if (!odbc.Open(&error)) return Failed(error);
    // Declared after odbc, as is the query below, so both are destroyed before the connection is
    // removed.
    QSqlDatabase db = odbc.Database();
    QString found;
    // Case is ignored and the loop runs on, so among names that differ only in case the last one
    // listed is taken.
    for (const QString& name : db.tables(QSql::Tables) + db.tables(QSql::Views))
        if (name.compare(table.trimmed(), Qt::CaseInsensitive) == 0) found = name;
    if (found.isEmpty()) return Failed(QStringLiteral("数据库连接中没有表 %1").arg(table));

    SheetReadResult result;
    QSqlQuery query(db);
    // Has to be set before exec; it lets the driver drop rows already passed instead of caching
    // them.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from ") + db.driver()->escapeIdentifier(found, QSqlDriver::TableName)))
        return Failed(QStringLiteral("读取表 %1 失败：%2").arg(found, query.lastError().text()));
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        // Some drivers (the SQLite one, for names beyond ASCII) report a column name
        // longer than it is: the name ends at a NUL, stray characters follow.
        QString name = record.fieldName(i);
        if (const qsizetype nul = name.indexOf(QChar(0)); nul >= 0) name.truncate(nul);
        result.table.fieldNames << name;
    }
    // At least 1, so that rows count against the limit even when the record reports no columns.
    const qsizetype columns = std::max<qsizetype>(1, record.count());
    qint64 cells = 0;
    while (query.next()) {
        cells += columns;
        // The check comes before the row is stored. With 3 columns and a limit of 10, the fourth
        // row brings the count to 12, so the result holds three rows together with the error.
        if (cells > limits.maxCells) {
            result.error = QStringLiteral("表 %1 太大：最多读取 %2 个值").arg(found).arg(limits.maxCells);
            break;
        }
        QList<QVariant> row;
        row.reserve(record.count());
        // Nulls become an invalid QVariant, whatever typed null the driver would give.
        for (int i = 0; i < record.count(); ++i) row << (query.isNull(i) ? QVariant() : query.value(i));
        result.table.rows << row;
    }
    // next() returns false at the end of the rows and also on a failure, and lastError tells them
    // apart. A limit message set above is kept.
    if (result.error.isEmpty() && query.lastError().isValid())
        result.error = QStringLiteral("读取表 %1 失败：%2").arg(found, query.lastError().text());
    return result;
}

}  // namespace

// Each round moves pos forward, past a piece or a pair. "DSN=x;;junk;UID=sa" gives (DSN, x) and
// (UID, sa).
QList<QPair<QString, QString>> ParseConnectionString(const QString& text) {
    QList<QPair<QString, QString>> pairs;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (pos < n) {
        const qsizetype eq = text.indexOf('=', pos);
        const qsizetype semi = text.indexOf(';', pos);
        // Testing for the ";" first keeps such a piece from being joined to the key of the next
        // pair.
        if (eq < 0 || (semi >= 0 && semi < eq)) {  // a piece without "=" is no pair
            if (semi < 0) break;
            pos = semi + 1;
            continue;
        }
        const QString key = text.mid(pos, eq - pos).trimmed();
        pos = eq + 1;
        const QString value = ReadValue(text, pos);
        if (!key.isEmpty()) pairs.append({key, value});
        if (pos < n) ++pos;  // the ";"
    }
    return pairs;
}

// A key that is present with an empty value looks the same to the caller as an absent key.
QString ConnectionValue(const QList<QPair<QString, QString>>& pairs, const QString& key) {
    for (const auto& [k, v] : pairs)
        if (k.compare(key, Qt::CaseInsensitive) == 0) return v;
    return {};
}

// For a connection string the order of checks is: no Provider, then the ODBC provider, then Jet or
// ACE, then a refusal for other providers.
TOutsideRoute ResolveOutsideRoute(int bindType, const QString& value) {
    if (bindType == dbtExcel || bindType == dbtCsv) return SheetRoute(value);
    if (bindType != dbtConnection) return Unavailable(QStringLiteral("未知的数据源类型 %1").arg(bindType));

    const auto pairs = ParseConnectionString(value);
    if (pairs.isEmpty()) return Unavailable(QStringLiteral("数据库连接字符串是空的"));
    const QString provider = ConnectionValue(pairs, QStringLiteral("Provider"));
    // Without a Provider the text is taken as a plain ODBC connection string.
    if (provider.isEmpty()) return OdbcRoute(pairs);
    // Only the start is compared, so a name with a version such as "MSDASQL.1" matches.
    if (provider.startsWith(QLatin1String("MSDASQL"), Qt::CaseInsensitive)) {
        // The ODBC provider: its own keys and those inside Extended Properties.
        QList<QPair<QString, QString>> odbc;
        for (const auto& pair : pairs) {
            // These keys are for the OLE DB layer and are not passed on to the ODBC driver
            // manager.
            static const QStringList adoKeys = {QStringLiteral("Provider"), QStringLiteral("Persist Security Info"),
                                                QStringLiteral("Extended Properties")};
            bool ado = false;
            for (const QString& k : adoKeys) ado = ado || pair.first.compare(k, Qt::CaseInsensitive) == 0;
            if (!ado) odbc << pair;
        }
        // The quoted value is itself a connection string. Extended Properties="DSN=Excel
        // Files;DBQ=C:\a.xls" yields DSN and DBQ, and OdbcRoute then picks the sheet readers.
        // Outer keys come first, so they win over inner ones of the same name.
        odbc += ParseConnectionString(ConnectionValue(pairs, QStringLiteral("Extended Properties")));
        return OdbcRoute(odbc);
    }
    const bool jet = provider.startsWith(QLatin1String("Microsoft.Jet.OLEDB"), Qt::CaseInsensitive) ||
                     provider.startsWith(QLatin1String("Microsoft.ACE.OLEDB"), Qt::CaseInsensitive);
    const QString file = ConnectionValue(pairs, QStringLiteral("Data Source"));
    // The file suffix or an "Excel" in Extended Properties marks a workbook; a Data Source with
    // neither falls to the refusal below.
    if (jet && (IsSheetFile(file) || ConnectionValue(pairs, QStringLiteral("Extended Properties"))
                                         .contains(QLatin1String("Excel"), Qt::CaseInsensitive)))
        return SheetRoute(file);
    if (jet)
        return Unavailable(QStringLiteral("本系统无法打开 %1：OLE DB 提供程序“%2”只有 Windows 上才有；"
                                          "请把数据导出为 Excel 或 CSV 文件，或者改用 ODBC 连接")
                               .arg(file, provider));
    return Unavailable(
        QStringLiteral("本系统没有 OLE DB 提供程序“%1”：请改用 ODBC 连接（在 unixODBC 中安装该数据库的驱动，"
                       "连接字符串写 DSN=... 或 Driver={...};...）")
            .arg(provider));
}

// Callers ask this before making a TOdbcConnection, because addDatabase with an absent driver
// gives an invalid connection. The message is not touched on success.
bool OdbcDriverAvailable(QString* message) {
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) return true;
    if (message)
        *message = QStringLiteral(
            "缺少 Qt 的 ODBC 数据库驱动 QODBC（Debian 软件包 libqt6sql6-odbc 和 unixodbc），"
            "无法打开数据库连接");
    return false;
}

QStringList ListOutsideTables(int bindType, const QString& value, QString* error) {
    const TOutsideRoute route = ResolveOutsideRoute(bindType, value);
    switch (route.kind) {
    case TOutsideRoute::Sheet: return ListSheetNames(route.fileName, error);
    case TOutsideRoute::Unavailable:
        if (error) *error = route.message;
        return {};
    case TOutsideRoute::Odbc: break;
    }
    if (!OdbcDriverAvailable(error)) return {};
    TOdbcConnection odbc(route.odbcConnection);
    if (!odbc.Open(error)) return {};
    // Both temporary handles end with this statement, before odbc removes the connection.
    return odbc.Database().tables(QSql::Tables) + odbc.Database().tables(QSql::Views);
}

SheetReadResult ReadOutsideTable(int bindType, const QString& value, const QString& table,
                                 const SheetReadLimits& limits) {
    const TOutsideRoute route = ResolveOutsideRoute(bindType, value);
    switch (route.kind) {
    // The stored table name passes through ImportSheetName for this file before the reader gets
    // it.
    case TOutsideRoute::Sheet: return ReadSheetTable(route.fileName, ImportSheetName(route.fileName, table), limits);
    case TOutsideRoute::Unavailable: return Failed(route.message);
    case TOutsideRoute::Odbc: break;
    }
    return ReadOdbcTable(route.odbcConnection, table, limits);
}

bool TestOutsideConnection(int bindType, const QString& value, QString* error) {
    const TOutsideRoute route = ResolveOutsideRoute(bindType, value);
    switch (route.kind) {
    case TOutsideRoute::Sheet: {
        QString message;
        // The list is thrown away; an empty message is what counts as success.
        ListSheetNames(route.fileName, &message);
        if (message.isEmpty()) return true;
        if (error) *error = message;
        return false;
    }
    case TOutsideRoute::Unavailable:
        if (error) *error = route.message;
        return false;
    case TOutsideRoute::Odbc: break;
    }
    if (!OdbcDriverAvailable(error)) return false;
    // A server that does not answer must not hold the dialog for long.
    TOdbcConnection odbc(route.odbcConnection,
                         QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(kOutsideLoginTimeoutSeconds));
    return odbc.Open(error);
}
