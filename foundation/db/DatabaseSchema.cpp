#include "foundation/db/DatabaseSchema.h"

#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdEngine.h"
#include "foundation/db/FireBirdError.h"
#include "foundation/db/FireBirdQuery.h"
#include "foundation/db/FireBirdSqlScript.h"
#include "foundation/encoding/PasswordHash.h"
#include "foundation/settings/DbSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <stdexcept>

namespace {

QString Reason(const QString& m) {
    auto has = [&](const char* s) { return m.contains(QLatin1String(s), Qt::CaseInsensitive); };
    if (has("is not a valid database") || has("less than expected") || has("appears corrupt") ||
        has("wrong page type") || has("unsupported on-disk structure") || has("checksum error") ||
        has("not a valid database"))
        return QStringLiteral("文件已损坏，或不是本程序能打开的数据库文件");
    if (has("already opened with engine instance") || has("lock time-out") || has("resource busy") ||
        has("is in use") || has("shutdown"))
        return QStringLiteral("文件正被另一个程序使用");
    if (has("no permission for read-write access") || has("read-only"))
        return QStringLiteral("文件是只读的，程序需要写入数据库");
    if (has("Permission denied")) return QStringLiteral("没有访问此文件的权限");
    if (has("No such file") || has("Error while trying to open file")) return QStringLiteral("文件不存在或无法打开");
    return QStringLiteral("数据库引擎报告错误");
}

QString Quoted(const QString& path) {
    return QStringLiteral("“") + QDir::toNativeSeparators(path) + QStringLiteral("”");
}

}  // namespace

QString DatabaseOpenFailureText(const QString& path, const QString& engineMessage) {
    QString text = QStringLiteral("无法打开数据库文件 %1：%2").arg(Quoted(path), Reason(engineMessage));
    if (!engineMessage.trimmed().isEmpty()) text += QStringLiteral("\r\n") + engineMessage.trimmed();
    return text;
}

QString KivoSchemaScript() {
    QFile f(QStringLiteral(":/files/schema.sql"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QStringList KivoCoreTables() {
    return {QStringLiteral("PP_CONFIG"), QStringLiteral("PP_LIST"), QStringLiteral("PP_ITEMS"),
            QStringLiteral("PP_CUSTOMDATA"), QStringLiteral("PP_USER")};
}

void CheckKivoDatabase(TFireBirdConnect* database, TFireBirdTransaction* transaction, const QString& path) {
    TFireBirdQuery query(database, transaction);
    query.SetSql(QStringLiteral("select mon$read_only from mon$database"));
    query.OpenQuery();
    if (!query.IsEmpty() && query.Field(0).AsInteger() != 0)
        throw EFireBirdError(
            QStringLiteral("无法打开数据库文件 %1：数据库处于只读状态，程序需要写入数据库").arg(Quoted(path)));

    query.SetSql(QStringLiteral("select trim(rdb$relation_name) from rdb$relations where rdb$system_flag = 0"));
    query.OpenQuery();
    QStringList present;
    for (query.First(); !query.Eof(); query.Next()) present << query.Field(0).AsString().toUpper();
    QStringList missing;
    for (const QString& t : KivoCoreTables())
        if (!present.contains(t)) missing << t;
    if (!missing.isEmpty())
        throw EFireBirdError(QStringLiteral("无法打开数据库文件 %1：不是本程序的数据库（缺少表 %2）")
                                 .arg(Quoted(path), missing.join(QStringLiteral(", "))));
}

void CreateKivoDatabase(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) throw EFireBirdError(QStringLiteral("无法创建数据库文件 %1：文件已经存在").arg(Quoted(path)));
    if (!QDir().mkpath(info.absolutePath()))
        throw EFireBirdError(QStringLiteral("无法创建数据库文件 %1：无法创建文件夹").arg(Quoted(path)));
    const QString script = KivoSchemaScript();
    if (script.isEmpty())
        throw EFireBirdError(QStringLiteral("无法创建数据库文件 %1：程序缺少数据库结构脚本").arg(Quoted(path)));

    const QString temp = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".new-") +
                         QUuid::createUuid().toString(QUuid::Id128);
    const QString password = DatabasePassword();
    try {
        CreateFireBirdDatabaseFile(temp, QStringLiteral("SYSDBA"), password);
        TFireBirdConnect connect;
        TFireBirdTransaction transaction(&connect);
        connect.SetDatabaseName(temp);
        connect.Params() << QStringLiteral("lc_ctype=UTF8") << QStringLiteral("user_name=SYSDBA")
                         << QStringLiteral("password=") + password;
        connect.SetDefaultTransaction(&transaction);
        transaction.AllowAutoStart = true;
        connect.Open();

        TFireBirdSqlScript schema(&connect, &transaction);
        schema.SetScript(script);
        schema.ExecuteScript();
        transaction.Commit();

        QString hash;
        try {
            hash = HashPassword(InitialUserPassword());
        } catch (const std::exception& e) {
            throw EFireBirdError(QString::fromUtf8(e.what()));
        }
        TFireBirdQuery admin(&connect, &transaction);
        admin.SetSql(
            QStringLiteral("insert into PP_USER (INNERID, SID, USERNAME, USERPASSWORD, GROUPID, USERID, USERSTATUS, "
                           "ISADMIN, USERPRINTID) "
                           "values (UUID_TO_CHAR(GEN_UUID()), gen_id(GEN_PP_USER_ID, 1), ?, ?, -99, "
                           "gen_id(GEN_PP_USER_USERID, 1), 1, 11, ?)"));
        admin.AddParams({QStringLiteral("admin"), hash, QString()});
        admin.ExecQuery();
        transaction.Commit();
        connect.Close();
    } catch (const EFireBirdError& e) {
        QFile::remove(temp);
        throw EFireBirdError(QStringLiteral("无法创建数据库文件 %1：%2").arg(Quoted(path), e.Message()));
    }
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw EFireBirdError(QStringLiteral("无法创建数据库文件 %1：无法把新文件放到位").arg(Quoted(path)));
    }
}
