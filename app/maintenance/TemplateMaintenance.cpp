/*
 * Changes the category and template rows of the template store with bound SQL, and prepares the
 * settings text a new template starts from. Inserts and renames are single statements that
 * RunCommitted sends through the shared TemplateStoreQuery. Deletes, swaps and renumbering hand a
 * lambda to RunTogether, which gives it a TChange on a new query and commits or rolls back around
 * it. Inside such a lambda a failure is an exception; the caller gets it as a TMaintenanceResult
 * with the statement and the message.
 */
#include "app/maintenance/TemplateMaintenance.h"

#include "elements/xml/SettingsXml.h"
#include "elements/xml/XmlDocument.h"

#include "foundation/base/AppPaths.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "foundation/text/Pinyin.h"
#include "foundation/text/SqlText.h"

#include <QFile>

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The settings skeleton is a few lines; anything far larger is not ours.
constexpr qint64 kMaxSkeletonBytes = 16 * 1024 * 1024;

TMaintenanceResult Failed(const QString& statement, const QString& error) {
    TMaintenanceResult result;
    result.Ok = false;
    result.Statement = statement;
    result.Error = error;
    return result;
}

// One committed statement on the template store query.
TMaintenanceResult RunCommitted(const QString& sql, const QVariantList& params) {
    // DbLastError may still hold earlier messages, so its length is noted first and only text
    // added by this call is reported. With 40 characters already there, mid(40) is the new
    // message.
    const qsizetype before = DbLastError.size();
    if (ExecSqlText(TemplateStoreQuery.get(), sql, true, params)) return {};
    const QString error = DbLastError.mid(before).trimmed();
    return Failed(sql, error.isEmpty() ? QStringLiteral("数据库未打开") : error);
}

// The statements a change is made of, on one query inside one transaction.
class TChange {
public:
    explicit TChange(TFireBirdQuery& query) : query_(query) {}

    // The text is stored before anything runs, so that Statement() names this statement when a
    // call below throws.
    void Exec(const QString& sql, const QVariantList& params = {}) {
        statement_ = sql;
        query_.CloseQuery();
        query_.SetSql(sql);
        query_.AddParams(params);
        query_.ExecQuery();
        query_.CloseQuery();
    }
    // The first column of every row.
    std::vector<qint64> Column(const QString& sql, const QVariantList& params = {}) {
        statement_ = sql;
        query_.CloseQuery();
        query_.SetSql(sql);
        query_.AddParams(params);
        query_.OpenQuery();
        // A NULL becomes 0 instead of being dropped, so there is one entry per row. No rows give
        // an empty vector, on which front() must not be called.
        std::vector<qint64> values;
        for (query_.First(); !query_.Eof(); query_.Next())
            values.push_back(query_.Field(0).IsNull() ? 0 : query_.Field(0).AsInt64());
        query_.CloseQuery();
        return values;
    }
    // Ends in the catch of RunTogether, so a failed check rolls back just as a failed statement
    // does.
    [[noreturn]] void Fail(const QString& message) { throw std::runtime_error(message.toStdString()); }
    const QString& Statement() const { return statement_; }

private:
    TFireBirdQuery& query_;
    QString statement_;
};

// Runs the change in a transaction of its own: all of it, or nothing of it.
TMaintenanceResult RunTogether(const std::function<void(TChange&)>& body) {
    if (!FBTransaction || !FBConnect) return Failed(QString(), QStringLiteral("数据库未打开"));
    auto query = NewFireBirdQuery();
    TFireBirdTransaction* transaction = query->Transaction();
    TChange change(*query);
    // Work already pending on this transaction is committed here and stays committed even if body
    // then fails.
    try {
        // Start from committed ground, so that a rollback undoes only this change.
        if (transaction->InTransaction()) transaction->Commit();
        transaction->EnsureStarted();
        body(change);
        transaction->Commit();
        FreeFireBirdQuery(query);
        return {};
    } catch (const std::exception& e) {
        // The message is kept before the rollback, whose own exception is swallowed, so the caller
        // learns the first cause and not a follow-up error.
        const QString message = QString::fromUtf8(e.what());
        try {
            query->CloseQuery();
            if (transaction->InTransaction()) transaction->Rollback();
        } catch (const std::exception&) {}
        DbLastError += QStringLiteral("\r\n") + message;
        FreeFireBirdQuery(query);
        return Failed(change.Statement(), message);
    }
}

// If several rows share the InnerID, the lowest ID wins because of the sort. If none has it, Fail
// abandons the whole change.
qint64 IdOfTemplate(TChange& change, const QString& innerId) {
    const std::vector<qint64> ids = change.Column(
        QStringLiteral("select ID from PP_ITEMS where trim(InnerID) = ? order by ID"), {innerId.trimmed()});
    if (ids.empty()) change.Fail(QStringLiteral("找不到模板 ") + innerId.trimmed());
    return ids.front();
}

}  // namespace

TMaintenanceResult InsertCategoryRow(const QString& innerId, const QString& paraId, const QString& title) {
    return RunCommitted(QStringLiteral("insert into PP_List(Id, InnerID, ParaID, Title, Appid) "
                                       "Values (GEN_ID(GEN_PP_List_ID, 1), ?, ?, ?, ?)"),
                        {SqlSafeValue(innerId), SqlSafeValue(paraId), SqlSafeValue(title), AppId});
}

// The initials are taken from the title as passed in, before SqlSafeValue changes it; only the
// stored texts are in the converted form.
TMaintenanceResult InsertTemplateRow(const QString& innerId, const QString& paraId, const QString& title) {
    return RunCommitted(QStringLiteral("insert into PP_Items(ID, InnerID, ParaID, PYM, Title, APPID) "
                                       "Values (GEN_ID(GEN_PP_Items_ID, 1), ?, ?, ?, ?, ?)"),
                        {SqlSafeValue(innerId), SqlSafeValue(paraId), SqlSafeValue(GetPinyinInitials(title)),
                         SqlSafeValue(title), AppId});
}

// The column and the argument are both trimmed, so an id stored with padding still matches.
TMaintenanceResult RenameCategoryRow(const QString& innerId, const QString& title) {
    return RunCommitted(QStringLiteral(" update PP_List set title = ? where Trim(InnerId) = ? ;"),
                        {SqlSafeValue(title), SqlSafeValue(innerId.trimmed())});
}

TMaintenanceResult RenameTemplateRow(const QString& innerId, const QString& title) {
    return RunCommitted(QStringLiteral(" update PP_Items set title = ? where Trim(InnerId) = ? ;"),
                        {SqlSafeValue(title), SqlSafeValue(innerId.trimmed())});
}

// There are three answers, and nothing means unknown, not empty. Test the optional itself before
// its value, or a failed query could pass for a category without templates.
std::optional<bool> CategoryHoldsTemplates(const QString& innerId, QString* error) {
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    const bool ok = OpenSqlText(query.get(), QStringLiteral("select count(*) from PP_Items where Trim(ParaID) = ?"),
                                {innerId.trimmed()});
    std::optional<bool> holds;
    if (ok && !query->IsEmpty()) holds = query->Field(0).AsInt64() > 0;
    FreeFireBirdQuery(query);
    if (!holds && error) *error = DbLastError.mid(before).trimmed();
    return holds;
}

// Removes the PP_List row alone: templates filed under it stay in PP_Items, so ask
// CategoryHoldsTemplates first. An id that matches no row deletes nothing and still gives Ok.
TMaintenanceResult DeleteCategoryRow(const QString& innerId) {
    return RunTogether([&](TChange& change) {
        change.Exec(QStringLiteral(" delete from PP_List where Trim(InnerId) = ? "), {innerId.trimmed()});
    });
}

TMaintenanceResult DeleteTemplateRows(const QString& innerId) {
    return RunTogether([&](TChange& change) {
        change.Exec(QStringLiteral(" delete from PP_Items where Trim(InnerId) = ? "), {innerId.trimmed()});
        change.Exec(QStringLiteral("delete  from PP_CustomData where Trim(innerid) = ? "), {innerId.trimmed()});
    });
}

TMaintenanceResult SwapTemplateIds(const QString& innerIdA, const QString& innerIdB) {
    return RunTogether([&](TChange& change) {
        // Both lookups come before the first update, so a missing template ends the swap with no
        // row moved.
        const qint64 idA = IdOfTemplate(change, innerIdA);
        const qint64 idB = IdOfTemplate(change, innerIdB);
        if (idA == idB) return;
        // min yields a row, and the lookups have shown the table is not empty, so front() is
        // valid. For IDs 4 and 7 with 2 as the lowest, parked is 1: 4 moves to 1, 7 to 4, then 1
        // to 7.
        const qint64 parked = change.Column(QStringLiteral("select min(ID) - 1 from PP_ITEMS")).front();
        const QString move = QStringLiteral("update PP_ITEMS set ID = ? where ID = ?");
        change.Exec(move, {parked, idA});
        change.Exec(move, {idA, idB});
        change.Exec(move, {idB, parked});
    });
}

TMaintenanceResult RenumberTemplateRows() {
    return RunTogether([](TChange& change) {
        // Read once, before any row moves: the list gives both the new order and the old IDs by
        // which the shifted rows are found again.
        const std::vector<qint64> ids = change.Column(QStringLiteral("select ID from PP_ITEMS order by APPID, ID"));
        if (ids.empty()) return;
        // The list is sorted by APPID first, so its ends need not be the lowest and highest ID.
        qint64 lowest = ids.front(), highest = ids.front();
        for (qint64 id : ids) {
            lowest = std::min(lowest, id);
            highest = std::max(highest, id);
        }
        // Every row moves below the lowest ID in use and below 1: the moved IDs stay
        // apart from each other, from the rows not yet moved and from 1, 2, ...
        const qint64 shift = std::min<qint64>(lowest, 1) - highest - 1;
        // For the list 5, 9, 3 the shift is 1 - 9 - 1 = -9, which gives -4, 0 and -6. The loop
        // then turns these into 1, 2 and 3.
        change.Exec(QStringLiteral("update PP_ITEMS set ID = ID + ?"), {shift});
        qint64 number = 1;
        for (qint64 id : ids)
            change.Exec(QStringLiteral("update PP_ITEMS set ID = ? where ID = ?"), {number++, id + shift});
    });
}

std::optional<QString> ReadSettingsSkeleton(QString& error) {
    const QString path = ProgramPath(QStringLiteral("kivo.xml"));
    QFile file(path);
    if (!file.exists()) {
        error = QStringLiteral("找不到文件 ") + path;
        return std::nullopt;
    }
    // The size is tested before readAll, so an oversized file is not loaded.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxSkeletonBytes) {
        error = QStringLiteral("无法读取文件 ") + path + QStringLiteral(" ") + file.errorString();
        return std::nullopt;
    }
    // A parse error arrives as an exception and leaves as error text. On success the caller gets
    // the parsed document written out again, not the file's own bytes.
    try {
        const auto doc = TXmlDocument::ParseBytes(file.readAll());
        if (doc->DocumentElement()) return doc->XmlText();
        error = QStringLiteral("文件 ") + path + QStringLiteral(" 没有根节点");
        return std::nullopt;
    } catch (const std::exception& e) {
        error = QStringLiteral("文件 ") + path + QStringLiteral(" 不是有效的XML: ") + QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

QString NewTemplateSettingsXml(const QString& skeleton, int width, int height, QObject* owner) {
    const std::pair<const char*, int> keys[] = {
        {"REALWIDTH", width},       {"REALHEIGHT", height},       {"REALTYPE", 1}, {"PRINTLEFT", 0}, {"PRINTTOP", 0},
        {"PRINTPAPERWIDTH", width}, {"PRINTPAPERHEIGHT", height},
    };
    QString xml = skeleton;
    // Each pass works on the text the previous one returned, so the settings accumulate. For 210 x
    // 297 both the real and the paper size become 210 and 297.
    for (const auto& [key, value] : keys)
        xml = AddXmlSetting(xml, QLatin1StringView(key), QString::number(value), true, owner);
    return xml;
}

// "210" gives 210, while an empty text, "21.5" or a number too large for int gives 1. Zero and
// negative numbers are returned as typed, so range checks are up to the caller.
int TypedTemplateSize(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 1;
}
