#pragma once
// The embedded Firebird engine (libfbclient with the Engine12 provider), used without
// a server process.
//
// The engine keeps its lock files in the folder named by FIREBIRD_LOCK, /tmp/firebird
// by default; a folder made there by another user (root, or a running server) cannot
// be used by this one. Unless FIREBIRD_LOCK is set already, it is pointed at a folder
// of this user, <temp>/kivo-firebird-<uid>, before the client library starts. That
// is safe because the engine opens a database file exclusively (its default
// SuperServer mode): a second process, whatever its lock folder, is refused.
#include <QString>

// Sets up the environment of the embedded engine; call before the first connection.
// Safe to call more than once.
void PrepareFireBirdEngine();

// Creates an empty database file (dialect 3, page size 16384, default character set
// UTF8) with the client library, since the Qt driver cannot create one. The file
// must not exist. Raises EFireBirdError with the engine's message on failure.
void CreateFireBirdDatabaseFile(const QString& path, const QString& user, const QString& password);
