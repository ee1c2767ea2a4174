#include "app/dictpickers/DictPickRows.h"

#include "foundation/db/FireBirdDb.h"

namespace {

struct TColumnLook {
    const char* Field;
    const char16_t* Caption;
    int Width;
};

constexpr TColumnLook kColumnLooks[] = {
    {"id", u"序号", 50},
    {"Title", u"字典标题", 130},
    {"DictData", u"字典数据", 180},
};

QString NewMessage(qsizetype before) { return DbLastError.mid(before).trimmed(); }

}  // namespace

const QString kDictPickListSql = QStringLiteral(
    "select id , Trim(Title) As \"Title\", Trim(DictData) As \"DictData\" from PP_DictDetail where Trim(DirId) = ? ");

bool OpenDictPickList(TFireBirdQuery* query, const QString& dirInnerId, QString* error) {
    const qsizetype before = DbLastError.size();
    if (OpenSqlText(query, kDictPickListSql, {dirInnerId.trimmed()})) return true;
    if (error) *error = query ? NewMessage(before) : QStringLiteral("数据库未打开");
    return false;
}

bool ReadDictEntryData(const QString& innerId, QString& data, QString* error) {
    data.clear();
    const qsizetype before = DbLastError.size();
    auto query = NewFireBirdQuery();
    const bool ok = OpenSqlText(
        query.get(), QStringLiteral("select DictData from PP_DictDetail where Trim(innerid) = ?"), {innerId.trimmed()});
    if (ok && !query->IsEmpty()) data = query->FieldByName(QStringLiteral("DICTDATA")).AsString().trimmed();
    FreeFireBirdQuery(query);
    if (!ok && error) *error = NewMessage(before);
    return ok;
}

bool WriteDictEntryData(const QString& innerId, const QString& data, QString* error) {
    const qsizetype before = DbLastError.size();
    auto query = NewFireBirdQuery();
    const bool ok =
        ExecSqlText(query.get(), QStringLiteral("update PP_DictDetail set DictData = ? where Trim(innerid) = ?"), true,
                    {data, innerId.trimmed()});
    FreeFireBirdQuery(query);
    if (!ok && error) *error = NewMessage(before);
    return ok;
}

bool DictPickColumnLook(const QString& fieldName, QString& caption, int& width) {
    const QString name = fieldName.trimmed();
    for (const TColumnLook& look : kColumnLooks) {
        if (name.compare(QLatin1StringView(look.Field), Qt::CaseInsensitive) != 0) continue;
        caption = QString::fromUtf16(look.Caption);
        width = look.Width;
        return true;
    }
    return false;
}
