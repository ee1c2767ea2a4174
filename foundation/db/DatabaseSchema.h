#pragma once
// The program's database: made from the schema script of the resources when the file
// is missing, and recognised by its tables when it is opened.
#include <QString>
#include <QStringList>

class TFireBirdConnect;
class TFireBirdTransaction;

// The schema script (":/files/schema.sql").
QString KivoSchemaScript();

// Creates the database file at path from the schema script, then adds the
// administrator "admin" with the InitialUserPassword setting as Argon2id hash. The
// file is built under a temporary name and renamed into place only when complete;
// an existing file is never overwritten. Raises EFireBirdError with a message that
// names the file.
void CreateKivoDatabase(const QString& path);

// Tables without which a database is not taken for the program's own.
QStringList KivoCoreTables();

// Raises EFireBirdError naming the file when the open database is read-only or lacks
// a core table.
void CheckKivoDatabase(TFireBirdConnect* database, TFireBirdTransaction* transaction, const QString& path);

// The message for a database that could not be opened: the file, the reason in
// words, then the engine's own text.
QString DatabaseOpenFailureText(const QString& path, const QString& engineMessage);
