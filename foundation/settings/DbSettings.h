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

// True for an empty name, "localhost", a loopback address or this machine's name.
bool IsLocalHost(const QString& host);

// The name the database is opened by: the path itself when the server is this
// machine, else "host:path" ("host/port:path" when the port is not 3050).
QString DatabaseConnectionName(const QString& path);
