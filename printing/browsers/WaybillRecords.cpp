#include "printing/browsers/WaybillRecords.h"

#include "printing/browsers/WaybillVocabulary.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"

#include <utility>
#include <vector>

namespace WaybillRecords {

namespace {

QString ValueColumns(const char* alias, int first, int last) {
    QStringList names;
    for (int n = first; n <= last; ++n) names << QStringLiteral("%1VALUE_%2").arg(QLatin1String(alias)).arg(n);
    return names.join(QStringLiteral(", "));
}

// The columns of the list; the operator's name comes first, so that copying a row can
// leave it out. BOUPDATE serves the hidden "not written back" filter.
QString ListColumns() {
    return QStringLiteral(
               "c.USERNAME, A.ID, A.TITLE, A.VALUE_30, A.VALUE_31, A.CREATEDATETIME, A.INNERID, A.APPID, "
               "A.OPCODE, A.PRINTID, A.EXTID, A.ITYPE, ") +
           ValueColumns("A.", 0, 29) + QStringLiteral(", ") + ValueColumns("A.", 32, 35) +
           QStringLiteral(", A.MEMO, A.STATUS, A.BOUPDATE, ") + ValueColumns("A.", 36, 130);
}

QString ListFrom() {
    return QStringLiteral(
               " from PP_EXT_LETTER a left join PP_USER c on a.OPCODE = c.USERID where a.ITYPE = 1 and "
               "a.APPID = %1")
        .arg(AppId);
}

using TStatement = std::pair<QString, QVariantList>;

// The statements in one transaction: all of them, or none when one fails.
bool RunTogether(const std::vector<TStatement>& statements, QString* error) {
    auto query = NewFireBirdQuery();
    TFireBirdTransaction* transaction = query->Transaction();
    try {
        // Start from committed ground, so that a rollback undoes only these statements.
        transaction->Commit();
        transaction->EnsureStarted();
        for (const auto& [sql, params] : statements) {
            query->CloseQuery();
            query->SetSql(sql);
            query->AddParams(params);
            query->ExecQuery();
        }
        transaction->Commit();
        FreeFireBirdQuery(query);
        return true;
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        try {
            query->CloseQuery();
            transaction->Rollback();
        } catch (const std::exception&) {}
        DbLastError += QStringLiteral("\r\n") + message;
        if (error) *error = message;
        FreeFireBirdQuery(query);
        return false;
    }
}

}  // namespace

QString BaseStatement() {
    return QStringLiteral("select ") + ListColumns() + ListFrom() + QStringLiteral(" order by a.ID desc");
}

QString FirstViewStatement() {
    return QStringLiteral("select first %1 ").arg(kFirstViewRows) + ListColumns() + ListFrom() +
           QStringLiteral(" order by a.ID desc");
}

QString FilterStatement(const TSqlCondition& condition) {
    return QStringLiteral("select * from (select ") + ListColumns() + ListFrom() +
           QStringLiteral(") c where c.APPID = ?") + condition.Text +
           QStringLiteral(" order by c.CreateDateTime, c.ID desc");
}

QVariantList FilterParams(const TSqlCondition& condition) { return QVariantList{AppId} + condition.Params; }

const TRecordColumnRules& ColumnRules() {
    static const TRecordColumnRules rules = [] {
        TRecordColumnRules r{
            {QStringLiteral("ID"), QStringLiteral("编号"), 70},
            {QStringLiteral("EXTID"), QStringLiteral("来源"), 50},
            {QStringLiteral("TITLE"), QStringLiteral("模板名称"), 80},
            {QStringLiteral("username"), QStringLiteral("操作员"), 60},
            {QStringLiteral("BOUPDATEStr"), QStringLiteral("回写"), 60},
            {QStringLiteral("CREATEDATETIME"), QStringLiteral("日期"), 120, true, taLeftJustify},
        };
        r.Hide({"APPID", "ITYPE", "INNERID", "PRINTID", "LONGSVALUE", "OPCODE", "STATUS"});
        // Entries later in the vocabulary win where several name one column.
        for (const TWaybillField& field : WaybillVocabulary())
            r.Add({WaybillValueColumnName(field.Column), QString::fromUtf8(field.Caption), 120, true, taLeftJustify});
        return r;
    }();
    return rules;
}

bool FindStoredPage(qint64 recordId, TStoredPageRow& row, QString* error) {
    row = {};
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    const bool ok = OpenSqlText(query.get(),
                                QStringLiteral("select PrintData, isGZip, title, id from PP_PrintHistory where "
                                               "LINKID = ? order by id desc"),
                                {recordId});
    if (!ok) {
        if (error) *error = DbLastError.mid(before).trimmed();
    } else if (!query->IsEmpty()) {
        query->First();
        row.Found = true;
        row.Data = query->Field(0).AsString();
        row.IsGZip = !query->Field(1).IsNull() && query->Field(1).AsInteger() != 0;
        row.Title = query->Field(2).AsString();
        row.Id = query->Field(3).AsInt64();
    }
    FreeFireBirdQuery(query);
    return ok;
}

QString StoredNumber(const QString& number) { return number.left(kNumberLength); }

bool Renumber(qint64 id, const QString& number, QString* error) {
    const qsizetype before = DbLastError.size();
    const bool ok = RunSqlCommitted(QStringLiteral("update PP_EXT_LETTER set VALUE_31 = ? where ID = ?"),
                                    {StoredNumber(number), id});
    if (!ok && error) *error = DbLastError.mid(before).trimmed();
    return ok;
}

QString RenumberLogText(qint64 id, const QString& oldNumber, const QString& newNumber) {
    return QStringLiteral("修改单号 数据 编号:%1 旧单号:%2 新单号:%3").arg(id).arg(oldNumber, newNumber);
}

bool DeleteRecord(qint64 id, QString* error) {
    return RunTogether({{QStringLiteral("delete from PP_EXT_LETTER where ID = ?"), {id}},
                        {QStringLiteral("delete from PP_EXT_LETTEREx where ID = ?"), {id}}},
                       error);
}

bool DeleteRange(bool all, qint64 from, qint64 to, QString* error) {
    if (all)
        return RunTogether({{QStringLiteral("delete from PP_EXT_LETTEREx x where exists (select 1 from PP_EXT_LETTER "
                                            "a where a.ID = x.ID and a.ITYPE = 1)"),
                             {}},
                            {QStringLiteral("delete from PP_EXT_LETTER where ITYPE = 1"), {}}},
                           error);
    return RunTogether(
        {{QStringLiteral("delete from PP_EXT_LETTEREx x where exists (select 1 from PP_EXT_LETTER a "
                         "where a.ID = x.ID and a.ITYPE = 1 and a.ID >= ? and a.ID <= ?)"),
          {from, to}},
         {QStringLiteral("delete from PP_EXT_LETTER where ITYPE = 1 and ID >= ? and ID <= ?"), {from, to}}},
        error);
}

QString DeleteLogText(qint64 id, const QString& number) {
    return QStringLiteral("删除历史数据 数据库编号:%1 单号:%2").arg(id).arg(number);
}

QString DeleteRangeLogText(bool all, qint64 from, qint64 to) {
    if (all) return QStringLiteral("批量删除全部历史数据");
    return QStringLiteral("批量删除历史数据 数据库编号 从:%1 到%2 ").arg(from).arg(to);
}

QString FirstViewCountText(int count) { return QStringLiteral("前：%1 条记录").arg(count); }
QString TotalCountText(int count) { return QStringLiteral("共计：%1 条记录").arg(count); }

}  // namespace WaybillRecords
