/*
 * Points the in-process engine at a private lock folder and creates new database files by sending
 * one CREATE DATABASE statement through the client library's C interface. Creation runs the
 * preparation itself first, so a caller need not. Failures of the library come back as status
 * vectors, which are turned into text and raised as EFireBirdError.
 */
#include "foundation/db/FireBirdEngine.h"

#include "foundation/db/FireBirdError.h"

#include <QDir>
#include <QFile>

#include <ibase.h>

#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace {

QString StatusText(const ISC_STATUS* status) {
    QString text;
    char buffer[1024];
    const ISC_STATUS* p = status;
    // Each call yields one message and moves p along the status vector; 0 marks its end.
    while (fb_interpret(buffer, sizeof buffer, &p) > 0) {
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        text += QString::fromUtf8(buffer);
    }
    return text;
}

// CREATE DATABASE is sent without parameters here, so quotes are doubled: O'Neil becomes
// 'O''Neil'.
QByteArray SqlString(const QString& text) {
    QString s = text;
    s.replace(QChar('\''), QStringLiteral("''"));
    return (QChar('\'') + s + QChar('\'')).toUtf8();
}

}  // namespace

void PrepareFireBirdEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK")) {
            const QString lock = QDir::tempPath() + QStringLiteral("/kivo-firebird-") + QString::number(getuid());
            QDir().mkpath(lock);
            QFile::setPermissions(lock, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            setenv("FIREBIRD_LOCK", QFile::encodeName(lock).constData(), 1);
        }
    });
}

void CreateFireBirdDatabaseFile(const QString& path, const QString& user, const QString& password) {
    PrepareFireBirdEngine();
    const QByteArray sql = "CREATE DATABASE " + SqlString(path) + " USER " + SqlString(user) + " PASSWORD " +
                           SqlString(password) + " PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8";
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    if (isc_dsql_execute_immediate(status, &db, &tr, 0, sql.constData(), 3, nullptr))
        throw EFireBirdError(StatusText(status));
    ISC_STATUS_ARRAY detachStatus{};
    // The statement leaves the new database attached through db.
    if (db && isc_detach_database(detachStatus, &db)) throw EFireBirdError(StatusText(detachStatus));
}
