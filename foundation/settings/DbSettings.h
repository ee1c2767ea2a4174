#pragma once
// The database settings of Config.ini. The password is never written to a log or
// shown in a message; it is not written back to the file either.
#include <QString>

// [db] Password: the password of the database file; default the installation's
// documented password.
QString DatabasePassword();

// [User] InitialUserPassword: the password every new user gets, also the first
// password of the administrator "admin" of a new database; default "063027".
QString InitialUserPassword();

// [Server] DBServerIP (default 127.0.0.1) and AppDBServerPort (default 3050).
QString DatabaseServerHost();
int DatabaseServerPort();

// [Client] SingleClient (default 1): the program is the only client of its database,
// so a database on this machine is opened in-process. With 0 several seats share it
// through a Firebird server, which may run on this machine too.
bool DatabaseSingleClient();

// True for an empty name, "localhost", a loopback address or this machine's name.
bool IsLocalHost(const QString& host);

// The name the database is opened by: the path itself when the server is this
// machine and the program its single client, else "host:path" ("host/port:path" when
// the port is not 3050; "localhost" for an empty host).
QString DatabaseConnectionName(const QString& path);
