/*
 * Prepares gbak runs that back up or restore the Firebird database, and starts one later as a
 * separate process. BackupCommand and RestoreCommand start nothing: they return a TOutsideToolRun,
 * or nothing with the reason in error. A run stored with SetPendingOutsideTool waits in a single
 * slot, where a later one replaces it, until StartPendingOutsideTool launches it.
 */
#include "app/mainwindow/DatabaseTools.h"

#include "foundation/base/AppPaths.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/ConfigIni.h"
#include "foundation/settings/DbSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

std::optional<TOutsideToolRun>& Pending() {
    static std::optional<TOutsideToolRun> run;
    return run;
}

QString DatabaseFile() { return ProgramPath(QStringLiteral("db\\KIVO_DATA3.FDB")); }

QStringList ToolEnvironment() {
    return {QStringLiteral("ISC_USER=SYSDBA"), QStringLiteral("ISC_PASSWORD=") + DatabasePassword()};
}

// A database a server holds (several seats, even on this machine) is restored through
// that server: its file must not be swapped under it.
bool DatabaseOnThisMachine() { return IsLocalHost(DatabaseServerHost()) && DatabaseSingleClient(); }

}  // namespace

QString GbakProgram() {
    const QString configured = GetConfigIni().ReadString(QStringLiteral("Tools"), QStringLiteral("Gbak"), "gbak");
    // A value with a slash is a path and must name an executable file; a bare name is searched for
    // in PATH. An empty result tells both command builders that there is no tool.
    if (configured.contains('/')) {
        const QFileInfo file(configured);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(configured);
}

QString BackupFolder() { return ProgramPath(QStringLiteral("backup")); }

std::optional<TOutsideToolRun> BackupCommand(const QString& stamp, QString& error) {
    const QString gbak = GbakProgram();
    if (gbak.isEmpty()) {
        error = QStringLiteral("找不到备份工具 gbak，请先安装 Firebird 的命令行工具。");
        return std::nullopt;
    }
    const QString db = DatabaseFile();
    // Through a server the path is the server's to resolve, so a file missing here proves nothing
    // and is not checked.
    if (DatabaseOnThisMachine() && !QFileInfo::exists(db)) {
        error = QStringLiteral("缺少文件:") + QDir::toNativeSeparators(db);
        return std::nullopt;
    }
    if (!QDir().mkpath(BackupFolder())) {
        error = QStringLiteral("无法创建备份目录:") + BackupFolder();
        return std::nullopt;
    }
    const QString target = BackupFolder() + QStringLiteral("/KIVO_DATA3_") + stamp + QStringLiteral(".fbk");
    return TOutsideToolRun{gbak, {QStringLiteral("-b"), DatabaseConnectionName(db), target}, ToolEnvironment()};
}

std::optional<TOutsideToolRun> RestoreCommand(const QString& backupFile, QString& error) {
    const QString gbak = GbakProgram();
    if (gbak.isEmpty()) {
        error = QStringLiteral("找不到还原工具 gbak，请先安装 Firebird 的命令行工具。");
        return std::nullopt;
    }
    if (backupFile.isEmpty() || !QFileInfo(backupFile).isFile()) {
        error = QStringLiteral("缺少文件:") + QDir::toNativeSeparators(backupFile);
        return std::nullopt;
    }
    const QString db = DatabaseFile();
    if (!DatabaseOnThisMachine())
        return TOutsideToolRun{
            gbak, {QStringLiteral("-rep"), backupFile, DatabaseConnectionName(db)}, ToolEnvironment()};
    // A failed restore must not cost the database: restore beside it, then swap. The
    // paths travel as positional parameters, never spliced into the script.
    const QString fresh = db + QStringLiteral(".restoring");
    // sh takes "restore" as $0, then gbak, backupFile, fresh and db as $1 to $4. gbak -c does not
    // overwrite a file, hence the rm for leftovers; && lets mv run only after gbak succeeds.
    return TOutsideToolRun{
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("rm -f \"$3\" && \"$1\" -c \"$2\" \"$3\" && mv -f \"$3\" \"$4\""),
         QStringLiteral("restore"), gbak, backupFile, fresh, db},
        ToolEnvironment()};
}

void SetPendingOutsideTool(const TOutsideToolRun& run) { Pending() = run; }

const std::optional<TOutsideToolRun>& PendingOutsideTool() { return Pending(); }

void ClearPendingOutsideTool() { Pending().reset(); }

bool StartPendingOutsideTool() {
    if (!Pending()) return true;
    const TOutsideToolRun run = *Pending();
    // The slot is emptied before the start, so a failed launch is not repeated by the next call.
    Pending().reset();
    QProcess process;
    process.setProgram(run.Program);
    process.setArguments(run.Arguments);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : run.Environment) {
        // Only the first = splits the entry, so a value may contain more: A=b=c sets A to b=c.
        const qsizetype eq = entry.indexOf('=');
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(ProgramFolder());
    // True means the process started, not that the backup or restore succeeded.
    if (process.startDetached()) return true;
    WriteErrorLog(QStringLiteral("could not start ") + run.Program + QStringLiteral(": ") + process.errorString());
    return false;
}
