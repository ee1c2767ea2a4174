#pragma once
// Databases of the upgrade tests: a fresh one made by the program, an older one made
// by make_old_schema.py, and a look from outside (isql-fb) at what the upgrade touches.
#include <QString>
#include <QStringList>

#include <string>

namespace upgrade_test {

// A path for a new database file in a new folder.
QString NewDbPath(const QString& name);

// Makes an older-schema database at path with make_old_schema.py; the script's
// complaint when it failed, else empty.
QString MakeOldDatabase(const QString& path);

// The values (column N) that isql-fb prints for the script, with any error appended.
QStringList RunIsql(const QString& db, const QString& script);

// What the upgrade adds or marks, as isql-fb sees it: the columns of PP_PRINTHISTORY
// and PP_LOG with their domains, the named indices of both with their segments, the
// program's generators with their values, and the marks 18, 28 and 30.
QStringList UpgradedObjects(const QString& db);

// The values one to a line, for comparisons that print readably.
inline std::string Lines(const QStringList& values) { return values.join('\n').toStdString(); }

}  // namespace upgrade_test
