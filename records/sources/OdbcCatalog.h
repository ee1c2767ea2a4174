#pragma once
// What the ODBC driver manager (unixODBC) has installed: its drivers and its data
// source names. The connection dialog offers these in place of the Windows providers.
#include <QString>
#include <QStringList>

struct TOdbcCatalog {
    QStringList Drivers;      // as in odbcinst.ini, e.g. "SQLite3", "FreeTDS", "PostgreSQL Unicode"
    QStringList DataSources;  // the DSNs of odbc.ini (user and system)
    QString Error;            // set when the driver manager could not be asked
};

TOdbcCatalog ReadOdbcCatalog();

// The drivers that serve a kind of database, best first: "access" (MDB Tools),
// "sqlserver" (FreeTDS, Microsoft's driver), "oracle", "postgresql", "sqlite"; an
// empty family gives every driver.
QStringList OdbcDriversOfFamily(const QStringList& drivers, const QString& family);
