/*
 * Asks the ODBC driver manager for the installed drivers and data source names, and filters the
 * drivers by kind of database. ReadOdbcCatalog opens an environment handle, walks two listings
 * with it and returns plain text lists, so no ODBC handle outlives the call. OdbcDriversOfFamily
 * works on such a list alone and makes no ODBC call.
 */
#include "records/sources/OdbcCatalog.h"

#include <sql.h>
#include <sqlext.h>

#include <memory>

namespace {

struct EnvDeleter {
    void operator()(void* env) const { SQLFreeHandle(SQL_HANDLE_ENV, env); }
};
using EnvHandle = std::unique_ptr<void, EnvDeleter>;

QString Text(const SQLCHAR* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

}  // namespace

TOdbcCatalog ReadOdbcCatalog() {
    TOdbcCatalog catalog;
    // The raw handle is kept beside the owner because the ODBC calls take it directly; env only
    // frees it when the function returns.
    SQLHENV raw = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &raw))) {
        catalog.Error = QStringLiteral("无法调用 ODBC 驱动管理器（Debian 软件包 unixodbc）");
        return catalog;
    }
    EnvHandle env(raw);
    // ODBC wants the version declared before other calls on the environment; without it the
    // listings below fail with a sequence error.
    SQLSetEnvAttr(raw, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);

    SQLCHAR name[512];
    SQLCHAR attributes[2048];
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT attributesLength = 0;
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST; SQL_SUCCEEDED(SQLDrivers(
             raw, direction, name, sizeof name, &nameLength, attributes, sizeof attributes, &attributesLength));
         direction = SQL_FETCH_NEXT)
        catalog.Drivers << Text(name);
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST; SQL_SUCCEEDED(SQLDataSources(
             raw, direction, name, sizeof name, &nameLength, attributes, sizeof attributes, &attributesLength));
         direction = SQL_FETCH_NEXT)
        catalog.DataSources << Text(name);
    // A name can be listed twice, for instance as a user and as a system DSN; the first one keeps
    // its place.
    catalog.Drivers.removeDuplicates();
    catalog.DataSources.removeDuplicates();
    return catalog;
}

QStringList OdbcDriversOfFamily(const QStringList& drivers, const QString& family) {
    struct Family {
        const char* name;
        QStringList words;
    };
    static const Family families[] = {
        {"access", {QStringLiteral("MDB"), QStringLiteral("Access")}},
        {"sqlserver", {QStringLiteral("FreeTDS"), QStringLiteral("SQL Server"), QStringLiteral("TDS")}},
        {"oracle", {QStringLiteral("Oracle")}},
        {"postgresql", {QStringLiteral("PostgreSQL")}},
        {"sqlite", {QStringLiteral("SQLite3"), QStringLiteral("SQLite")}},
    };
    if (family.isEmpty()) return drivers;
    QStringList found;
    for (const Family& f : families) {
        if (family != QLatin1String(f.name)) continue;
        // The words are the outer loop, so their order ranks the result: "SQL Server", "FreeTDS"
        // comes back as "FreeTDS", "SQL Server". "TDS" matches FreeTDS again, which the found
        // check stops. An unknown family gives an empty list.
        for (const QString& word : f.words)
            for (const QString& driver : drivers)
                if (driver.contains(word, Qt::CaseInsensitive) && !found.contains(driver)) found << driver;
    }
    return found;
}
