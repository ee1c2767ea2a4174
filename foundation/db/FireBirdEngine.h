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
//
// Nothing else needs setting on Debian: the client library finds firebird.conf, the
// message file and the Engine12 plugin in its compiled-in folders (FIREBIRD is not
// needed), the default Providers list "Remote, Engine12, Loopback" opens a plain path
// in-process and sends "host:path" to a server, and an embedded attachment takes the
// user name as given without a security database (the password matters only on a
// server).
#include <QString>

// Sets up the environment of the embedded engine; call before the first connection.
// Safe to call more than once.
void PrepareFireBirdEngine();

// Creates an empty database file (dialect 3, page size 16384, default character set
// UTF8) with the client library, since the Qt driver cannot create one. The file
// must not exist. Raises EFireBirdError with the engine's message on failure.
void CreateFireBirdDatabaseFile(const QString& path, const QString& user, const QString& password);
