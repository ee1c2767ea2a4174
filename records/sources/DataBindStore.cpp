#include "records/sources/DataBindStore.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/text/Pinyin.h"
#include "records/excel/OutsideSource.h"

namespace {

QString NewErrors(qsizetype before) { return DbLastError.mid(before).trimmed(); }

// One committed statement that must touch a row.
TDataBindResult RunOnRow(const QString& sql, const QVariantList& params, QString* error) {
    const qsizetype before = DbLastError.size();
    auto query = NewFireBirdQuery();
    const bool ok = ExecSqlText(query.get(), sql, true, params);
    const int rows = ok ? query->RowsAffected() : 0;
    FreeFireBirdQuery(query);
    if (!ok) {
        if (error) *error = NewErrors(before);
        return TDataBindResult::Failed;
    }
    return rows > 0 ? TDataBindResult::Done : TDataBindResult::NotFound;
}

}  // namespace

bool OpenDataBinds(TFireBirdQuery* query, QString* error) {
    const qsizetype before = DbLastError.size();
    if (OpenSqlText(query, QStringLiteral("select * from PP_DataBind order by id"))) return true;
    if (error) *error = query ? NewErrors(before) : QStringLiteral("数据库未打开");
    return false;
}

TDataBindResult AddDataBind(const QString& title, const QString& value, int bindType, QString* innerId,
                            QString* error) {
    if (value.trimmed().isEmpty() && bindType != dbtCsv) return TDataBindResult::EmptyValue;
    if (title.trimmed().isEmpty()) return TDataBindResult::EmptyTitle;
    const qsizetype before = DbLastError.size();
    auto query = NewFireBirdQuery();
    // The id is drawn first so that the new row can be named to the caller.
    const bool drawn =
        OpenSqlText(query.get(), QStringLiteral("select UUID_TO_CHAR(GEN_UUID()) as U from RDB$DATABASE"));
    const QString id = drawn && !query->IsEmpty() ? query->FieldByName(QStringLiteral("U")).AsString() : QString();
    const bool ok = !id.isEmpty() &&
                    ExecSqlText(query.get(),
                                QStringLiteral("insert into PP_DataBind (ID, INNERID, TITLE, BINDVALUE, PYM, BINDTYPE) "
                                               "values (Gen_Id(GEN_PP_DATABIND_ID, 1), ?, ?, ?, ?, ?)"),
                                true, {id, title, value, GetPinyinInitials(title), bindType});
    FreeFireBirdQuery(query);
    if (!ok) {
        if (error) *error = NewErrors(before);
        return TDataBindResult::Failed;
    }
    if (innerId) *innerId = id;
    return TDataBindResult::Done;
}

TDataBindResult RetitleDataBind(const QString& innerId, const QString& title, QString* error) {
    return RunOnRow(QStringLiteral("update PP_DataBind set TITLE = ?, PYM = ? where Trim(INNERID) = ?"),
                    {title, GetPinyinInitials(title), innerId.trimmed()}, error);
}

TDataBindResult RepointDataBind(const QString& innerId, const QString& value, QString* error) {
    return RunOnRow(QStringLiteral("update PP_DataBind set BINDVALUE = ? where Trim(INNERID) = ?"),
                    {value, innerId.trimmed()}, error);
}

TDataBindResult DeleteDataBind(const QString& innerId, QString* error) {
    return RunOnRow(QStringLiteral("delete from PP_DataBind where Trim(INNERID) = ?"), {innerId.trimmed()}, error);
}
