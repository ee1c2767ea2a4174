#include "app/library/TemplateRowWriter.h"

#include "elements/values/ControlId.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"

#include <exception>

namespace {

// The message of the newest failure appended to DbLastError by the statement.
QString NewError(qsizetype before) { return DbLastError.mid(before).trimmed(); }

}  // namespace

bool WriteTemplateXml(const QString& storedText, const QString& innerId) {
    const QString text = EncodeStoredText(storedText);
    if (text.size() > kMaxStoredTemplateText) {
        ShowErrorBox(QStringLiteral("数据太大，超过数据库的限制，无法保存\r\n建议缩小图片尺寸以减少数据\r\n大小:") +
                     QString::number(text.size() / 1024) + QStringLiteral("K"));
        return false;
    }
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    const bool ok =
        ExecSqlWithBlob(query.get(),
                        QStringLiteral("update PP_Items Set Md5 = :Md5, RPData = :Blob, ModiftyDate = "
                                       "CURRENT_TIMESTAMP, ItemType = 1 where Trim(InnerID) = Trim(:InnerId) "),
                        text, true, QStringLiteral("Blob"),
                        {{QStringLiteral("Md5"), MD5HexOfText(text)}, {QStringLiteral("InnerId"), innerId.trimmed()}});
    // A template whose row is gone has nowhere to keep its page: that is no success.
    const bool stored = ok && query->RowsAffected() > 0;
    FreeFireBirdQuery(query);
    if (!ok)
        ShowErrorBox(QStringLiteral("模板保存失败:\r\n") + NewError(before), true);
    else if (!stored)
        ShowErrorBox(QStringLiteral("模板保存失败:\r\n数据库中没有这个模板"), true);
    return stored;
}

bool WriteTemplateSettings(const QString& storedText, const QString& innerId) {
    TFireBirdQuery* query = TemplateStoreQuery.get();
    if (!query) {
        ShowErrorBox(QStringLiteral("模板设置保存失败:\r\n数据库未打开"), true);
        return false;
    }
    const qsizetype before = DbLastError.size();
    // Both statements stand or fall together: a failed insert must not leave the
    // template without its settings row.
    bool ok = ExecSqlText(query, QStringLiteral("delete  from PP_CustomData where innerid = ? "), false, {innerId});
    if (ok)
        ok = ExecSqlWithBlob(query,
                             QStringLiteral("insert into PP_CustomData (ID, Innerid, CUSTOMDATA) "
                                            "Values(Gen_Id(GEN_PP_CUSTOMDATA_ID, 1), :InnerId, :Blob)"),
                             storedText, false, QStringLiteral("Blob"), {{QStringLiteral("InnerId"), innerId}});
    try {
        if (ok && query->Transaction()) query->Transaction()->Commit();
    } catch (const std::exception& e) {
        DbLastError += QStringLiteral("\r\n") + QString::fromUtf8(e.what());
        ok = false;
    }
    if (!ok) {
        try {
            if (query->Transaction() && query->Transaction()->InTransaction()) query->Transaction()->Rollback();
        } catch (const std::exception& e) {
            DbLastError += QStringLiteral("\r\n") + QString::fromUtf8(e.what());
        }
        ShowErrorBox(QStringLiteral("模板设置保存失败:\r\n") + NewError(before), true);
    }
    return ok;
}
