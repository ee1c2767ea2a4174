#pragma once
// Backup and restore of the program's database with Firebird's gbak. The database is
// held open by the program itself, so the tool runs only after the program has closed
// it: the command is prepared and checked while the program runs and started, detached,
// at the very end of the process.
#include <QString>
#include <QStringList>

#include <optional>

struct TOutsideToolRun {
    QString Program;
    QStringList Arguments;
    // Added to the tool's environment (the database password goes here, never on the
    // command line).
    QStringList Environment;
};

// The gbak executable: Config.ini [Tools] Gbak (default "gbak"), searched on PATH when
// it is a bare name; empty when it cannot be found.
QString GbakProgram();
// The folder backups are written to: "backup" in the program folder.
QString BackupFolder();

// The backup of db/KIVO_DATA3.FDB into BackupFolder() under a name of the given time
// stamp. Nothing when the tool or the database file is missing: error says which.
std::optional<TOutsideToolRun> BackupCommand(const QString& stamp, QString& error);
// The restore of a backup file over the database. A database on this machine is
// restored into a new file first, which replaces the database only when the restore
// succeeded. Nothing when the tool or the backup file is missing.
std::optional<TOutsideToolRun> RestoreCommand(const QString& backupFile, QString& error);

// The tool to start when the process ends (one at most; a later one replaces it).
void SetPendingOutsideTool(const TOutsideToolRun& run);
const std::optional<TOutsideToolRun>& PendingOutsideTool();
void ClearPendingOutsideTool();
// Starts the pending tool detached and forgets it; true when there was none or it
// started.
bool StartPendingOutsideTool();
