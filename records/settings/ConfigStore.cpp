/*
 * Reads and writes numbered settings through two separate routes. Readers search the rows of an
 * already open query, normally the shared ConfigQuery, and answer with the caller's default when
 * anything goes wrong. Writers replace the row in the table on another query and then run
 * LoadConfigTable, because the shared copy does not follow the table by itself. LoadConfigTable
 * has to succeed once before the readers of ConfigQuery can give anything but defaults.
 */
#include "records/settings/ConfigStore.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/log/FileLog.h"

bool StripPhoneSymbols = false;
std::unique_ptr<TFireBirdQuery> ConfigQuery;

namespace {

// The order only saves time: FindConfigRow scans row by row and finds a setting in any order.
const QString kConfigSelect = QStringLiteral("select * from PP_CONFIG order by CONFIGID; ");

QString MessageOf(const std::exception& e) {
    if (const auto* fb = dynamic_cast<const EFireBirdError*>(&e)) return fb->Message();
    return QString::fromLocal8Bit(e.what());
}

void Report(const QString& message, QString* error) {
    WriteErrorLog(message);
    if (error) *error = message;
}

// A query made for an earlier connection would run on freed objects.
bool QueryOnCurrentDatabase(const TFireBirdQuery* query) {
    // A null query counts as not current, so the first load creates ConfigQuery through the same
    // test as a reconnect.
    return query && query->Database() == FBConnect.get() && query->Transaction() == FBTransaction.get();
}

// Moves to the row of the setting, searching from the current row and then once more
// from the first. The column index is asked once per search.
bool FindConfigRow(TFireBirdQuery* query, int id) {
    if (!query || !query->Active() || query->IsEmpty()) return false;
    const int column = query->FieldIndex(QStringLiteral("CONFIGID"));
    if (column < 0) return false;
    const int rows = query->RecordCount();
    const int start = query->RecNo() < 0 ? 0 : query->RecNo();
    // With 5 rows and the cursor on row 3, the first pass looks at rows 3 and 4 and the second at
    // 0, 1 and 2. From row 0 the second pass is empty.
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? start : 0;
        const int to = pass == 0 ? rows : start;
        for (int row = from; row < to; ++row) {
            bool ok = false;
            // toInt gives 0 when it fails, so without ok an unreadable CONFIGID would match
            // setting 0.
            const int value = query->Value(row, column).toInt(&ok);
            if (ok && value == id) {
                // The cursor has to stand on the match, since the callers then read their field
                // from the current row.
                if (query->RecNo() != row) query->MoveTo(row);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

QString ConfigLineBreakMessage() { return QStringLiteral("设置的文字不能包含换行符，原有的设置没有改变。"); }

bool LoadConfigTable(QString* error) {
    if (!FBConnect || !FBTransaction) {
        // Closing the copy makes the readers fall back to defaults instead of serving rows from a
        // lost connection.
        if (ConfigQuery) ConfigQuery->CloseQuery();
        const QString message = QStringLiteral("读取设置表失败: 数据库没有打开");
        DbLastError += QStringLiteral("\r\n") + message;
        Report(message, error);
        return false;
    }
    if (!QueryOnCurrentDatabase(ConfigQuery.get())) ConfigQuery = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    if (OpenSqlText(ConfigQuery.get(), kConfigSelect)) return true;
    Report(QStringLiteral("读取设置表失败:") + DbLastError.mid(before), error);
    return false;
}

int GetConfigInt(TFireBirdQuery* query, int id, int defaultValue) {
    try {
        if (!FindConfigRow(query, id)) return defaultValue;
        return query->FieldByName(QStringLiteral("CONFIG_IVALUE")).AsInteger();
    } catch (const std::exception&) {
        return defaultValue;
    }
}

QString GetConfigStr(TFireBirdQuery* query, int id, const QString& defaultValue) {
    try {
        if (!FindConfigRow(query, id)) return defaultValue;
        return query->FieldByName(QStringLiteral("CONFIG_CVALUE")).AsString().trimmed();
    } catch (const std::exception&) {
        return defaultValue;
    }
}

int GetConfigInt(int id, int defaultValue) { return GetConfigInt(ConfigQuery.get(), id, defaultValue); }

QString GetConfigStr(int id, const QString& defaultValue) { return GetConfigStr(ConfigQuery.get(), id, defaultValue); }

bool StoreConfigRow(TFireBirdQuery* query, int id, const QString& text, int value, QString* error) {
    const QString failed = QStringLiteral("保存设置 %1 失败: ").arg(id);
    // Tested before any statement runs, which is what makes the message's promise of an unchanged
    // setting true.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        Report(failed + ConfigLineBreakMessage(), error);
        return false;
    }
    // Keeps a query made here alive until the function returns; a query passed in stays the
    // caller's.
    std::unique_ptr<TFireBirdQuery> own;
    if (!query) {
        if (!FBConnect || !FBTransaction) {
            const QString message = failed + QStringLiteral("数据库没有打开");
            DbLastError += QStringLiteral("\r\n") + message;
            Report(message, error);
            return false;
        }
        own = NewFireBirdQuery();
        query = own.get();
    }
    try {
        // The commit below goes through this transaction, so a query without one is turned into an
        // ordinary reported failure.
        if (!query->Transaction()) throw EFireBirdError(QStringLiteral("查询没有事务"));
        // The delete and the insert stand or fall together, so that a failed insert
        // does not lose the old row.
        query->CloseQuery();
        query->SetSql(QStringLiteral("delete from PP_CONFIG where CONFIGID = ?;"));
        query->AddParam(id);
        query->ExecQuery();
        // ID comes from the generator, so a setting gets a new ID with each store; CONFIGID is the
        // lasting key.
        query->SetSql(
            QStringLiteral("insert into PP_CONFIG (ID, CONFIGID, CONFIG_CVALUE, CONFIG_IVALUE) values "
                           "(Gen_ID(GEN_PP_CONFIG_ID, 1), ?, ?, ?);"));
        query->AddParams({id, text, value});
        query->ExecQuery();
        // Ends the query's whole transaction, including changes other code has left pending in it.
        query->Transaction()->Commit();
        return true;
    } catch (const std::exception& e) {
        QString message = MessageOf(e);
        // A rollback that fails as well must not escape from this handler; its text is added to
        // the first message.
        try {
            if (query->Transaction() && query->Transaction()->InTransaction()) query->Transaction()->Rollback();
        } catch (const std::exception& rollback) {
            message += QStringLiteral("\r\n") + MessageOf(rollback);
        }
        DbLastError += QStringLiteral("\r\n") + message;
        Report(failed + message, error);
        return false;
    }
}

bool SetConfigInt(int id, int value, QString* error) {
    const bool stored = StoreConfigRow(nullptr, id, QString(), value, error);
    // Reloaded also after a failure: the copy then shows the row that stayed.
    const bool loaded = LoadConfigTable(stored ? error : nullptr);
    return stored && loaded;
}

bool SetConfigStr(int id, const QString& value, QString* error) {
    // The row is replaced whole, so a number stored earlier under this id becomes 0.
    const bool stored = StoreConfigRow(nullptr, id, value, 0, error);
    const bool loaded = LoadConfigTable(stored ? error : nullptr);
    return stored && loaded;
}
