/*
 * Builds and runs the SQL behind the dictionary forms. The two list calls open a query the caller
 * supplies and leave the rows on it, while the changes run on a query made and freed inside the
 * call. Refusals such as an empty title come back as their own result with error untouched; a
 * database failure gives Failed plus the message.
 */
#include "records/dictionaries/DictionaryStore.h"

#include "elements/values/ControlId.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "foundation/text/Pinyin.h"

namespace {

// Runs one committed statement; the database's message goes to error.
TDictResult Run(const QString& sql, const QVariantList& params, QString* error) {
    // DbLastError is shared and may already hold text, so its length is noted first and only what
    // this statement added is reported.
    const qsizetype before = DbLastError.size();
    auto query = NewFireBirdQuery();
    const bool ok = ExecSqlText(query.get(), sql, true, params);
    FreeFireBirdQuery(query);
    if (ok) return TDictResult::Done;
    if (error) *error = DbLastError.mid(before).trimmed();
    return TDictResult::Failed;
}

bool Open(TFireBirdQuery* query, const QString& sql, const QVariantList& params, QString* error) {
    const qsizetype before = DbLastError.size();
    if (OpenSqlText(query, sql, params)) return true;
    // Without a query nothing was appended to DbLastError, hence the fixed text.
    if (error) *error = query ? DbLastError.mid(before).trimmed() : QStringLiteral("数据库未打开");
    return false;
}

}  // namespace

bool OpenDictCategories(TFireBirdQuery* query, QString* error) {
    return Open(query, QStringLiteral("Select * from PP_DICTDIR where (DIRTYPE is null) or (DIRTYPE = ?) order by id"),
                {AppId}, error);
}

bool OpenDictEntries(TFireBirdQuery* query, const QString& dirInnerId, QString* error) {
    return Open(query, QStringLiteral("select * from PP_DictDetail where DirId = ? order by id"), {dirInnerId}, error);
}

TDictResult AddDictCategory(const QString& title, QString* error) {
    if (title.trimmed().isEmpty()) return TDictResult::EmptyTitle;
    // Counts the untrimmed title: 25 letters and one trailing space make 26 and are refused.
    if (title.size() > kDictTitleMax) return TDictResult::TooLong;
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    const bool read =
        OpenSqlText(query.get(), QStringLiteral("select count(*) as N from PP_DictDir where Title = ? and DIRTYPE = ?"),
                    {title, AppId});
    // Evaluated before the query is freed, since it reads the count from it. A failed read is kept
    // apart from "no such title", or a database error would lead on to the insert.
    const bool exists = read && !query->IsEmpty() && query->FieldByName(QStringLiteral("N")).AsInt64() > 0;
    FreeFireBirdQuery(query);
    if (!read) {
        if (error) *error = DbLastError.mid(before).trimmed();
        return TDictResult::Failed;
    }
    if (exists) return TDictResult::Exists;
    return Run(QStringLiteral("insert into PP_DictDir (ID, Title, InnerID, DIRTYPE) "
                              "values (Gen_Id(GEN_PP_DICTDIR_ID, 1), ?, ?, ?)"),
               {title, NewControlId(), AppId}, error);
}

TDictResult DeleteDictCategory(const QString& innerId, QString* error) {
    if (innerId.isEmpty()) return TDictResult::NoCategory;
    return Run(QStringLiteral("delete from PP_DictDir where InnerID = ?"), {innerId}, error);
}

// The new InnerID is not handed back, so a caller that wants to show the entry must find it
// another way.
TDictResult AddDictEntry(const QString& dirInnerId, const QString& title, const QString& data, QString* error) {
    if (dirInnerId.isEmpty()) return TDictResult::NoCategory;
    return Run(QStringLiteral("insert into PP_DictDetail (ID, InnerID, Title, DictData, PYM, DirID) "
                              "values (Gen_Id(GEN_PP_DICTDETAIL_ID, 1), ?, ?, ?, ?, ?)"),
               {NewControlId(), title, data, GetPinyinInitials(title), dirInnerId}, error);
}

TDictResult UpdateDictEntry(const QString& innerId, const QString& title, const QString& data, QString* error) {
    // The pinyin initials are derived from the title, so both have to be written together.
    return Run(QStringLiteral("update PP_DictDetail set Title = ?, DictData = ?, PYM = ? where InnerID = ?"),
               {title, data, GetPinyinInitials(title), innerId}, error);
}

TDictResult DeleteDictEntry(const QString& innerId, QString* error) {
    return Run(QStringLiteral("delete from PP_DictDetail where InnerID = ?"), {innerId}, error);
}
