#include "foundation/db/FireBirdDb.h"

#include "foundation/base/AppPaths.h"
#include "foundation/db/DatabaseSchema.h"
#include "foundation/db/FireBirdEngine.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/DbSettings.h"
#include "foundation/text/SqlText.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include <algorithm>

std::unique_ptr<TFireBirdConnect> FBConnect;
std::unique_ptr<TFireBirdTransaction> FBTransaction;
std::unique_ptr<TFireBirdQuery> HistoryQuery;
std::unique_ptr<TFireBirdQuery> UpgradeQuery;
std::unique_ptr<TFireBirdQuery> TemplateStoreQuery;
std::unique_ptr<TFireBirdQuery> DesignDictDirQuery;
std::unique_ptr<TFireBirdQuery> TemplateReadQuery;
std::unique_ptr<TFireBirdQuery> BindDictDataQuery;
std::unique_ptr<TFireBirdQuery> DesignDataBindQuery;
std::unique_ptr<TFireBirdQuery> ImportListQuery;
std::unique_ptr<TFireBirdQuery> DictDirQuery;
std::unique_ptr<TFireBirdQuery> DictDetailQuery;
std::unique_ptr<TFireBirdQuery> DataBindQuery;
std::unique_ptr<TFireBirdQuery> ExprEvalQuery;
std::unique_ptr<TFireBirdQuery> DictItemQuery;
std::unique_ptr<TFireBirdQuery> SpareQuery1;
std::unique_ptr<TFireBirdQuery> SpareQuery2;
std::unique_ptr<TFireBirdSqlScript> FBScript;
std::unique_ptr<TFireBirdDatabaseInfo> FBDatabaseInfo;
QString DbLastError;

namespace {

std::unique_ptr<TFireBirdQuery>* const kSharedQueries[] = {
    &HistoryQuery,      &UpgradeQuery,        &TemplateStoreQuery, &DesignDictDirQuery, &TemplateReadQuery,
    &BindDictDataQuery, &DesignDataBindQuery, &ImportListQuery,    &DictDirQuery,       &DictDetailQuery,
    &DataBindQuery,     &ExprEvalQuery,       &DictItemQuery,      &SpareQuery1,        &SpareQuery2,
};

QString MessageOf(const std::exception& e) {
    if (const auto* fb = dynamic_cast<const EFireBirdError*>(&e)) return fb->Message();
    return QString::fromUtf8(e.what());
}

// After a failed statement that was to commit. The engine has already undone that
// statement, so what stands is the caller's earlier work (possibly another command's):
// it is committed as asked, not thrown away. A failing commit is added to the message.
void CommitAfterFailure(TFireBirdQuery* query, QString& message) {
    if (!query->Transaction()) return;
    try {
        query->Transaction()->Commit();
    } catch (const std::exception& e) {
        message += QStringLiteral("\r\n") + MessageOf(e);
    }
}

// Checks the file before the engine sees it; creates it when it is missing.
void PrepareLocalFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        CreateKivoDatabase(path);
        return;
    }
    const QString shown = QStringLiteral("“") + path + QStringLiteral("”");
    if (!info.isFile()) throw EFireBirdError(QStringLiteral("无法打开数据库文件 %1：这不是一个文件").arg(shown));
    if (!info.isReadable())
        throw EFireBirdError(QStringLiteral("无法打开数据库文件 %1：没有读取此文件的权限").arg(shown));
    if (!info.isWritable())
        throw EFireBirdError(QStringLiteral("无法打开数据库文件 %1：文件是只读的，程序需要写入数据库").arg(shown));
}

bool LooseNameMatch(const QString& fieldName, const QString& name) {
    QString f = fieldName.toUpper().trimmed();
    f.remove(QChar(' '));
    return f == name.toUpper().trimmed();
}

}  // namespace

void CloseFireBirdDb() {
    FBDatabaseInfo.reset();
    FBScript.reset();
    for (auto* q : kSharedQueries) q->reset();
    if (FBTransaction) {
        try {
            FBTransaction->Rollback();
        } catch (const std::exception&) {}
    }
    FBTransaction.reset();
    FBConnect.reset();
}

void OpenFireBirdDb(const QString& fileName) {
    CloseFireBirdDb();
    // The connection must go before the application object does.
    static const bool closesWithApplication = [] {
        if (QCoreApplication::instance()) qAddPostRoutine(CloseFireBirdDb);
        return true;
    }();
    (void)closesWithApplication;
    PrepareFireBirdEngine();
    const QString path = ProgramPath(fileName);
    const QString name = DatabaseConnectionName(path);
    if (name == path) PrepareLocalFile(path);

    auto connect = std::make_unique<TFireBirdConnect>();
    auto transaction = std::make_unique<TFireBirdTransaction>();
    transaction->Params() << QStringLiteral("read_committed") << QStringLiteral("rec_version")
                          << QStringLiteral("nowait");
    connect->SetDatabaseName(name);
    connect->LoginPrompt = false;
    connect->Params() << QStringLiteral("lc_ctype=UTF8") << QStringLiteral("user_name=SYSDBA")
                      << QStringLiteral("password=") + DatabasePassword();
    connect->SetDefaultTransaction(transaction.get());
    transaction->SetDefaultDatabase(connect.get());
    try {
        connect->Open();
    } catch (const EFireBirdError& e) {
        if (name != path && IsServerConnectionLost(e.Message()))
            throw EFireBirdError(ServerConnectionLostText(name, e.Message()));
        throw EFireBirdError(DatabaseOpenFailureText(name, e.Message()));
    }
    transaction->AllowAutoStart = true;
    if (!transaction->InTransaction()) transaction->StartTransaction();
    try {
        CheckKivoDatabase(connect.get(), transaction.get(), name);
    } catch (const EFireBirdError&) {
        try {
            transaction->Rollback();
        } catch (const EFireBirdError&) {}
        transaction.reset();
        connect.reset();
        throw;
    }

    FBConnect = std::move(connect);
    FBTransaction = std::move(transaction);
    for (auto* q : kSharedQueries) *q = std::make_unique<TFireBirdQuery>(FBConnect.get(), FBTransaction.get());
    FBScript = std::make_unique<TFireBirdSqlScript>(FBConnect.get(), FBTransaction.get());
    FBDatabaseInfo = std::make_unique<TFireBirdDatabaseInfo>(FBConnect.get(), FBTransaction.get());
}

bool IsServerConnectionLost(const QString& engineMessage) {
    static const char* const kLost[] = {
        "Unable to complete network request",
        "Error reading data from the connection",
        "Error writing data to the connection",
        "connection lost to database",
        "connection shutdown",
        "Failed to establish a connection",
        "Connection refused",
        "connection is closed",
    };
    for (const char* s : kLost)
        if (engineMessage.contains(QLatin1String(s), Qt::CaseInsensitive)) return true;
    return false;
}

QString ServerConnectionLostText(const QString& name, const QString& engineMessage) {
    QString text =
        QStringLiteral("无法连接数据库服务器（%1），请确认数据库服务器正在运行、网络畅通，然后重试").arg(name);
    if (!engineMessage.trimmed().isEmpty()) text += QStringLiteral("\r\n") + engineMessage.trimmed();
    return text;
}

bool ReconnectFireBirdDb(QString* error) {
    if (!FBConnect || !FBTransaction) {
        if (error) *error = QStringLiteral("数据库没有打开");
        return false;
    }
    // What the lost connection had not committed is gone with it.
    try {
        FBTransaction->Rollback();
    } catch (const std::exception&) {}
    try {
        FBConnect->Close();
        FBConnect->Open();
        if (!FBTransaction->InTransaction()) FBTransaction->StartTransaction();
        return true;
    } catch (const EFireBirdError& e) {
        if (error)
            *error = IsServerConnectionLost(e.Message())
                         ? ServerConnectionLostText(FBConnect->DatabaseName(), e.Message())
                         : DatabaseOpenFailureText(FBConnect->DatabaseName(), e.Message());
        return false;
    }
}

std::unique_ptr<TFireBirdQuery> NewFireBirdQuery() {
    return std::make_unique<TFireBirdQuery>(FBConnect.get(), FBTransaction.get());
}

void FreeFireBirdQuery(std::unique_ptr<TFireBirdQuery>& query) {
    if (!query) return;
    query->CloseQuery();
    query.reset();
}

bool OpenSqlText(TFireBirdQuery* query, const QString& sql, const QVariantList& params) {
    if (!query) return false;
    try {
        query->CloseQuery();
        query->SetSql(sql);
        query->AddParams(params);
        query->OpenQuery();
        return true;
    } catch (const std::exception& e) {
        try {
            query->CloseQuery();
        } catch (const std::exception&) {}
        DbLastError += QStringLiteral("\r\nCtrl+C 拷贝此信息\r\n") + MessageOf(e);
        return false;
    }
}

bool ExecSqlText(TFireBirdQuery* query, const QString& sql, bool commit, const QVariantList& params) {
    if (!query) return false;
    try {
        query->CloseQuery();
        query->SetSql(sql);
        query->AddParams(params);
        query->ExecQuery();
        if (commit && query->Transaction()) query->Transaction()->Commit();
        return true;
    } catch (const std::exception& e) {
        QString message = MessageOf(e);
        if (commit) CommitAfterFailure(query, message);
        DbLastError += QStringLiteral("\r\n") + message;
        return false;
    }
}

bool ExecAndReopenQuery(TFireBirdQuery* query, const QString& statement, const QString& select,
                        const QVariantList& statementParams, const QVariantList& selectParams) {
    if (!query) return false;
    try {
        const int bookmark = query->Active() ? query->Bookmark() : -1;
        if (!ExecSqlText(query, statement, true, statementParams)) return false;
        if (!OpenSqlText(query, select, selectParams)) return false;
        if (bookmark >= 0 && query->RecordCount() > 0) query->MoveTo(std::min(bookmark, query->RecordCount() - 1));
        return true;
    } catch (const std::exception& e) {
        DbLastError = MessageOf(e);
        return false;
    }
}

bool RunSqlCommitted(const QString& sql, const QVariantList& params) {
    auto query = NewFireBirdQuery();
    const bool ok = ExecSqlText(query.get(), sql, true, params);
    FreeFireBirdQuery(query);
    return ok;
}

bool ReopenAndLocate(TFireBirdQuery* query, const QString& fieldName, qint64 key) {
    if (!query) return false;
    try {
        query->OpenQuery();
    } catch (const std::exception& e) {
        try {
            query->CloseQuery();
        } catch (const std::exception&) {}
        DbLastError += QStringLiteral("\r\nCtrl+C 拷贝此信息\r\n") + MessageOf(e);
        return false;
    }
    QString field;
    if (query->RecordCount() > 0 && FindDataSetFieldName(fieldName, query, field)) {
        query->DisableControls();
        const int column = query->FieldIndex(field);
        for (query->First(); !query->Eof(); query->Next()) {
            bool match = false;
            try {
                match = query->Field(column).AsInt64() == key;
            } catch (const std::exception&) {}
            if (match) break;
        }
        query->EnableControls();
        if (query->AfterScroll) query->AfterScroll(*query);
    }
    return true;
}

bool ExecSqlWithBlob(TFireBirdQuery* query, const QString& sql, const QString& blobText, bool commit,
                     const QString& paramName, const QVariantMap& otherParams) {
    if (!query) return false;
    try {
        query->CloseQuery();
        query->SetSql(sql);
        query->SetParams(otherParams);
        // The database's text blobs are UTF8; the bytes go in as they are.
        query->SetParam(paramName, blobText.toUtf8());
        query->ExecQuery();
        if (commit && query->Transaction()) query->Transaction()->Commit();
        return true;
    } catch (const std::exception& e) {
        QString message = MessageOf(e);
        if (commit) CommitAfterFailure(query, message);
        DbLastError += QStringLiteral("\r\n") + message;
        return false;
    }
}

qint64 NextGeneratorValue(const QString& generatorName) {
    if (!IsSqlIdentifier(generatorName)) return -1;
    auto query = NewFireBirdQuery();
    qint64 value = -1;
    if (OpenSqlText(query.get(), QStringLiteral("SELECT GEN_ID(%1, 1) from RDB$DATABASE;").arg(generatorName)) &&
        !query->IsEmpty()) {
        try {
            value = query->FieldByName(QStringLiteral("GEN_ID")).AsInt64();
        } catch (const std::exception&) {
            value = -1;
        }
    }
    FreeFireBirdQuery(query);
    return value;
}

int NextAppId(int serialIndex, int step) {
    const QString name = QStringLiteral("GEN_PP_APP_ID_%1").arg(serialIndex + 1);
    if (!IsSqlIdentifier(name)) throw EFireBirdError(QStringLiteral("计数器名称无效: %1").arg(name));
    auto query = NewFireBirdQuery();
    int value = 0;
    try {
        query->SetSql(QStringLiteral("select Gen_Id(%1, %2)  as \"newid\" from rdb$database").arg(name).arg(step));
        query->OpenQuery();
        if (query->IsEmpty()) throw EFireBirdError(QStringLiteral("计数器 %1 没有返回值").arg(name));
        value = query->FieldByName(QStringLiteral("newid")).AsInteger();
    } catch (...) {
        try {
            if (query->Transaction()) query->Transaction()->Commit();
        } catch (const std::exception&) {}
        throw;
    }
    if (query->Transaction()) query->Transaction()->Commit();
    return value;
}

void WriteOpLog(int appId, int group, const QString& operatorName, const QString& message) {
    try {
        QString msg = message;
        if (msg.size() > 512) {
            qsizetype cut = 512;
            // Never split a surrogate pair.
            if (msg.at(cut - 1).isHighSurrogate()) --cut;
            msg = msg.left(cut) + QStringLiteral("...");
        }
        const QString sql = QStringLiteral(
            "insert into PP_LOG (ID, APPID, OPNAME, DT, IGROUP, MSG) values (Gen_Id(GEN_PP_LOG, 1), ?, ?, "
            "current_timestamp, ?, ?)");
        const QString before = DbLastError;
        if (!RunSqlCommitted(sql, {appId, operatorName.trimmed(), group, msg.trimmed()}))
            WriteErrorLog(QStringLiteral("操作日志写入失败:") + DbLastError.mid(before.size()));
    } catch (const std::exception& e) {
        WriteErrorLog(QStringLiteral("操作日志写入失败:") + QString::fromUtf8(e.what()));
    }
}

bool DataSetHasField(const QString& name, const TFireBirdQuery* query, bool loose) {
    if (!query || !query->Active()) return false;
    for (int i = 0; i < query->FieldCount(); ++i) {
        const QString& f = query->FieldDef(i).Name;
        if (loose ? LooseNameMatch(f, name) : f.toUpper() == name.toUpper()) return true;
    }
    return false;
}

bool FindDataSetFieldName(const QString& name, const TFireBirdQuery* query, QString& found) {
    if (!query || !query->Active()) return false;
    for (int i = 0; i < query->FieldCount(); ++i) {
        if (LooseNameMatch(query->FieldDef(i).Name, name)) {
            found = query->FieldDef(i).Name;
            return true;
        }
    }
    return false;
}

bool DataSetIsOpen(const TFireBirdQuery* query, bool rowsWanted) {
    return query && query->Active() && (!rowsWanted || query->RecordCount() > 0);
}

void RowToText(const TFireBirdQuery* query, QString& text) {
    if (!query || !query->Active() || query->RecNo() < 0) return;
    for (int i = 0; i < query->FieldCount(); ++i) {
        try {
            text += QChar(' ') + query->Field(i).AsString();
        } catch (const std::exception&) {}
    }
}

QString FormatMonthNameDate(bool flag, const QDateTime& date) {
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    if (!flag || !date.isValid() || !date.date().isValid()) return QStringLiteral("1900-January-01");
    const QDate d = date.date();
    return QStringLiteral("%1-%2-%3").arg(d.year()).arg(QLatin1String(kMonths[d.month() - 1])).arg(d.day());
}
