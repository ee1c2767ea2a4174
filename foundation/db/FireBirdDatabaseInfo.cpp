#include "foundation/db/FireBirdDatabaseInfo.h"

#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdQuery.h"

namespace {

// Runs on the given transaction, or the connection's default one. The monitoring
// tables show a snapshot taken when that transaction started.
QVariant ReadOne(TFireBirdConnect* database, TFireBirdTransaction* transaction, const QString& sql) {
    TFireBirdQuery query(database, transaction ? transaction : (database ? database->DefaultTransaction() : nullptr));
    query.SetSql(sql);
    query.OpenQuery();
    return query.IsEmpty() ? QVariant() : query.Field(0).Value();
}

}  // namespace

QString TFireBirdDatabaseInfo::Version() const {
    return QStringLiteral("Firebird ") +
           ReadOne(database_, transaction_,
                   QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') from rdb$database"))
               .toString()
               .trimmed();
}

double TFireBirdDatabaseInfo::ODSVersion() const {
    const QVariant major = ReadOne(database_, transaction_, QStringLiteral("select mon$ods_major from mon$database"));
    const QVariant minor = ReadOne(database_, transaction_, QStringLiteral("select mon$ods_minor from mon$database"));
    return major.toDouble() + minor.toDouble() / 10.0;
}

QString TFireBirdDatabaseInfo::DBFileName() const {
    return ReadOne(database_, transaction_, QStringLiteral("select mon$database_name from mon$database"))
        .toString()
        .trimmed();
}

qint64 TFireBirdDatabaseInfo::CurrentMemory() const {
    return ReadOne(database_, transaction_,
                   QStringLiteral("select u.mon$memory_used from mon$memory_usage u "
                                  "join mon$database d on d.mon$stat_id = u.mon$stat_id"))
        .toLongLong();
}

bool TFireBirdDatabaseInfo::ForcedWrites() const {
    return ReadOne(database_, transaction_, QStringLiteral("select mon$forced_writes from mon$database")).toInt() != 0;
}

bool TFireBirdDatabaseInfo::ReadOnly() const {
    return ReadOne(database_, transaction_, QStringLiteral("select mon$read_only from mon$database")).toInt() != 0;
}

int TFireBirdDatabaseInfo::PageSize() const {
    return ReadOne(database_, transaction_, QStringLiteral("select mon$page_size from mon$database")).toInt();
}
