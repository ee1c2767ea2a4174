#include "app/upgrade/DatabaseUpgrade.h"

#include "foundation/db/DatabaseSchema.h"
#include "foundation/db/FireBirdDb.h"
#include "records/settings/ConfigStore.h"

#include <QStringList>

#include <functional>

#include <set>

namespace {

std::set<int>& Gates() {
    static std::set<int> gates;
    return gates;
}

// Steps that ran in this start, whatever their outcome.
std::set<int>& StepsRun() {
    static std::set<int> run;
    return run;
}

// The failures of one UpgradeDatabase call.
struct TUpgradeRun {
    QStringList errors;
    void Fail(int markId, const QString& message) {
        errors << QStringLiteral("数据库升级步骤 %1 失败：%2").arg(markId).arg(message);
    }
};

// One statement as the upgrade has always run them: through the script object, then
// a commit with retaining. Raises EFireBirdError.
void RunStatement(const QString& sql) {
    FBScript->SetScript(sql);
    FBScript->ExecuteScript();
    FBTransaction->CommitRetaining();
}

// Runs the statement; on failure the message goes to *message and the answer is false.
bool TryStatement(const QString& sql, QString* message = nullptr) {
    try {
        RunStatement(sql);
        return true;
    } catch (const EFireBirdError& e) {
        if (message) *message = e.Message();
        return false;
    }
}

// Whether the system tables name the object. Raises EFireBirdError.
bool CatalogHas(const QString& sql, const QVariantList& params) {
    TFireBirdQuery query(FBConnect.get(), FBTransaction.get());
    query.SetSql(sql);
    query.AddParams(params);
    query.OpenQuery();
    return !query.IsEmpty();
}

bool ColumnExists(const QString& table, const QString& column) {
    return CatalogHas(QStringLiteral("select 1 from RDB$RELATION_FIELDS where trim(RDB$RELATION_NAME) = ? "
                                     "and trim(RDB$FIELD_NAME) = ?"),
                      {table, column});
}
bool TableExists(const QString& table) {
    return CatalogHas(QStringLiteral("select 1 from RDB$RELATIONS where trim(RDB$RELATION_NAME) = ?"), {table});
}
bool IndexExists(const QString& index) {
    return CatalogHas(QStringLiteral("select 1 from RDB$INDICES where trim(RDB$INDEX_NAME) = ?"), {index});
}
bool GeneratorExists(const QString& generator) {
    return CatalogHas(QStringLiteral("select 1 from RDB$GENERATORS where trim(RDB$GENERATOR_NAME) = ?"), {generator});
}

// The mark of a step: CONFIG_IVALUE of its row, -1 without a row. Raises.
int ReadMark(int markId) {
    UpgradeQuery->CloseQuery();
    UpgradeQuery->SetSql(QStringLiteral("select * from PP_CONFIG where configid = %1").arg(markId));
    UpgradeQuery->OpenQuery();
    const int mark =
        UpgradeQuery->IsEmpty() ? -1 : UpgradeQuery->FieldByName(QStringLiteral("CONFIG_IVALUE")).AsInteger();
    UpgradeQuery->CloseQuery();
    return mark;
}

void WriteMark(TUpgradeRun& run, int markId, int mark) {
    QString error;
    // Through the settings table's writer, which also reloads the shared copy.
    if (!SetConfigInt(markId, mark, &error)) run.Fail(markId, QStringLiteral("无法写入升级标记：%1").arg(error));
}

// Adds the print history's link column. A database that has the column already needs
// only the mark: running the statement again would fail and mark the step undone at
// every start.
void UpgradeStep18(TUpgradeRun& run) {
    static const QString table = QStringLiteral("PP_PRINTHISTORY");
    if (!ColumnExists(table, QStringLiteral("LINKID"))) {
        TryStatement(QStringLiteral("CREATE DOMAIN UINT64 AS BIGINT;"));  // present in most databases
        QString message;
        if (!TryStatement(QStringLiteral("ALTER TABLE PP_PRINTHISTORY ADD LINKID UINT64   "), &message)) {
            run.Fail(18, message);
            WriteMark(run, 18, 0);
            return;
        }
    }
    // Print runs look their rows up by the link; a missing index only costs speed.
    if (!IndexExists(QStringLiteral("PP_PRINTHISTORY_LINKID")))
        TryStatement(QStringLiteral("CREATE INDEX PP_PRINTHISTORY_LINKID ON PP_PrintHistory (LINKID);"));
    WriteMark(run, 18, 1);
}

// The items of a step after its first statement; a failure of any counts.
bool RunCounted(TUpgradeRun& run, int markId, const QStringList& statements) {
    bool ok = true;
    for (const QString& sql : statements) {
        QString message;
        if (!TryStatement(sql, &message)) {
            run.Fail(markId, message);
            ok = false;
        }
    }
    return ok;
}

const QString& LogIndexStatement() {
    static const QString sql =
        QStringLiteral("  create asc index PP_Log_Index_1 on PP_Log (ID, Appid, OpName, Dt, Msg, iGroup);");
    return sql;
}

// The first statement of a step whose failure means "made before": the step is then
// done without its other items, provided the object really is there; any other failure
// counts.
enum class TFirstItem { Made, Present, Failed };
TFirstItem RunFirstItem(TUpgradeRun& run, int markId, const QString& sql, const std::function<bool()>& present) {
    QString message;
    if (TryStatement(sql, &message)) return TFirstItem::Made;
    if (present()) return TFirstItem::Present;
    run.Fail(markId, message);
    return TFirstItem::Failed;
}

// The operation-log table with its index and generator.
void UpgradeStep28(TUpgradeRun& run) {
    switch (RunFirstItem(run, 28,
                         QStringLiteral("create table PP_Log (ID   UINT64, Appid   UINT64, OpName UNAMEID, Dt  "
                                        "TIMESTAMP, iGroup BIGINT, Msg UMEMOID);"),
                         [] { return TableExists(QStringLiteral("PP_LOG")); })) {
    case TFirstItem::Present: WriteMark(run, 28, 1); return;
    case TFirstItem::Failed: WriteMark(run, 28, 0); return;
    case TFirstItem::Made: break;
    }
    const bool ok = RunCounted(run, 28, {LogIndexStatement(), QStringLiteral("  CREATE SEQUENCE GEN_PP_LOG;")});
    WriteMark(run, 28, ok ? 1 : 0);
}

// The area generators, continuing after the rows that older installations shipped.
void UpgradeStep30(TUpgradeRun& run) {
    switch (RunFirstItem(run, 30, QStringLiteral("CREATE SEQUENCE GEN_PP_COUNTY;"),
                         [] { return GeneratorExists(QStringLiteral("GEN_PP_COUNTY")); })) {
    case TFirstItem::Present: WriteMark(run, 30, 1); return;
    case TFirstItem::Failed: WriteMark(run, 30, 0); return;
    case TFirstItem::Made: break;
    }
    const bool ok = RunCounted(run, 30,
                               {QStringLiteral("ALTER SEQUENCE GEN_PP_COUNTY RESTART WITH 3131;"),
                                QStringLiteral("CREATE SEQUENCE GEN_PP_CITY;"),
                                QStringLiteral("ALTER SEQUENCE GEN_PP_CITY RESTART WITH 345;")});
    // Made by step 28 already in nearly every database; its outcome does not count here.
    if (!IndexExists(QStringLiteral("PP_LOG_INDEX_1")) && TableExists(QStringLiteral("PP_LOG")))
        TryStatement(LogIndexStatement());
    WriteMark(run, 30, ok ? 1 : 0);
}

struct TUpgradeStep {
    int markId;
    void (*run)(TUpgradeRun&);
};

// In the order they run.
constexpr TUpgradeStep UpgradeSteps[] = {
    {18, UpgradeStep18},
    {28, UpgradeStep28},
    {30, UpgradeStep30},
};

}  // namespace

bool UpgradeGateSet(int markId) { return Gates().count(markId) != 0; }
void SetUpgradeGate(int markId) { Gates().insert(markId); }

void ResetUpgradeSession() {
    Gates().clear();
    StepsRun().clear();
}

bool UpgradeDatabase(QString* error) {
    auto refuse = [error](const QString& message) {
        if (error) *error = message;
        return false;
    };
    if (!FBConnect || !FBTransaction || !FBScript || !UpgradeQuery || !FBConnect->Connected())
        return refuse(QStringLiteral("数据库没有打开，无法升级数据库结构"));
    try {
        // Nothing is created in a database that is not the program's own.
        CheckKivoDatabase(FBConnect.get(), FBTransaction.get(), FBConnect->DatabaseName());
    } catch (const EFireBirdError& e) {
        return refuse(QStringLiteral("无法升级数据库结构：%1").arg(e.Message()));
    }

    TUpgradeRun run;
    for (const TUpgradeStep& step : UpgradeSteps) {
        if (StepsRun().count(step.markId)) continue;
        try {
            if (ReadMark(step.markId) == 1) continue;
            SetUpgradeGate(step.markId);
            StepsRun().insert(step.markId);
            step.run(run);
        } catch (const EFireBirdError& e) {
            run.Fail(step.markId, e.Message());
        }
    }
    if (run.errors.isEmpty()) return true;
    return refuse(run.errors.join(QStringLiteral("\r\n")));
}
