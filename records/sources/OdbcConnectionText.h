#pragma once
// An ODBC connection string taken apart into the fields of the connection dialog and
// put together again: a data source name or a driver, then the database, server,
// port, user and password. Values holding ";" or braces are put in braces.
#include <QString>

struct TOdbcConnectionParts {
    QString Dsn;
    QString Driver;
    QString Database;  // a file or a database name
    QString Server;
    QString Port;
    QString User;
    QString Password;
    // Keys the dialog has no field for, kept as they were ("key=value;").
    QString Others;
};

TOdbcConnectionParts SplitOdbcConnectionString(const QString& text);
// The key of the database field: DBQ for the Access drivers, Database otherwise.
QString OdbcDatabaseKey(const QString& driver);
QString BuildOdbcConnectionString(const TOdbcConnectionParts& parts);
