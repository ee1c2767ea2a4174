/*
 * Stores a package as a template in the database and supplies the data needed around that step.
 * LoadImportCategories splits the PP_List rows into a root and the categories offered; the choice
 * comes back in a TImportRequest, from which ImportTemplatePackage inserts two to four rows and
 * commits once. Database errors gather in the shared text DbLastError, from which the import cuts
 * out its own part. TemplateDownloadAddress stands apart and only composes a web address from the
 * settings.
 */
#include "records/packages/TemplateImport.h"

#include "elements/values/ControlId.h"
#include "elements/values/DelphiValues.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"
#include "foundation/text/Pinyin.h"
#include "foundation/text/SqlText.h"
#include "records/packages/TemplatePackage.h"

#include <exception>

const QString kImportRootTitle = QStringLiteral("全部模板");

namespace {

// Spaces and case are ignored, so " rpnull " marks a root just as "RPNULL" or an empty value does.
bool IsRootParent(const QString& paraId) {
    const QString p = paraId.trimmed().toUpper();
    return p.isEmpty() || p == QStringLiteral("RPNULL");
}

// The stored creation day of an imported template: the package's export day at
// midnight; a moment outside the calendar gives 1900-01-01.
QDateTime CreationDay(double createTime) {
    const QDateTime moment = QDateTimeOfDateTime(createTime);
    // Only the date is kept: 45000.75 is 2023-03-15 18:00 and is stored as 2023-03-15 00:00.
    const QDate day = moment.isValid() ? moment.date() : QDate(1900, 1, 1);
    return QDateTime(day, QTime(0, 0));
}

}  // namespace

QString TemplateDownloadAddress() {
    QString address = GetConfigIni()
                          .ReadString(QStringLiteral("Web"), QStringLiteral("Templates"),
                                      QStringLiteral("https://www.example.com/kivo/download.html?app=%d"))
                          .trimmed();
    address.replace(QStringLiteral("%d"), QString::number(AppId));
    // An address that already has a query, like the default one, is continued with "&"; any other
    // starts its query here.
    address += address.contains(QChar('?')) ? QChar('&') : QChar('?');
    // The arg calls apply to this literal alone, so percent signs left in the configured address
    // are not taken for placeholders. Version 3.7 gives "mainver=3&subver=7".
    return address + QStringLiteral("mainver=%1&subver=%2").arg(AppMajorVersion).arg(AppMinorVersion);
}

TImportCategories LoadImportCategories() {
    TImportCategories c;
    TFireBirdQuery* q = ImportListQuery.get();
    try {
        if (!q || !OpenSqlText(q, QStringLiteral("select * from PP_List where AppId = ?"), {AppId})) return c;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString innerId = q->FieldByName(QStringLiteral("INNERID")).AsString();
            if (IsRootParent(q->FieldByName(QStringLiteral("PARAID")).AsString())) {
                // A later root row overwrites an earlier one, and a root is not offered as a
                // receiving category.
                c.RootId = innerId;
            } else {
                // Each category adds one id and one title, which is what lets an index into Titles
                // also pick the id.
                c.InnerIds << innerId;
                c.Titles << q->FieldByName(QStringLiteral("TITLE")).AsString().trimmed();
            }
        }
        q->CloseQuery();
    } catch (const std::exception& e) {
        // A failed read does not reach the caller as an exception: it gets the rows collected so
        // far, and the reason is in DbLastError.
        DbLastError += QStringLiteral("\r\n") + QString::fromUtf8(e.what());
    }
    return c;
}

TImportResult ImportTemplatePackage(const TImportRequest& request) {
    TImportResult result;
    TFireBirdQuery* list = ImportListQuery.get();
    TFireBirdQuery* read = TemplateReadQuery.get();
    if (!list || !read) {
        result.Error = QStringLiteral("数据库未打开");
        return result;
    }
    // Only the export time is used from this header; the title and category come from the request,
    // where the user may have changed them.
    const TTemplateFileHeader header = ReadPackageHeader(request.Package);
    const QString pageText = GetPackageTemplateXml(request.Package, request.Raw);
    const QString settingsText = GetPackageSettingsXml(request.Package, request.Raw);
    const bool newCategory = request.CategoryId.isEmpty();
    result.TemplateId = NewControlId();
    const QString categoryId = newCategory ? NewControlId() : request.CategoryId;
    // A root id is generated only when a new category has no root to hang under. With an existing
    // category rootId may stay empty, which the test below allows for.
    const QString rootId = newCategory && request.RootId.isEmpty() ? NewControlId() : request.RootId;
    if (result.TemplateId.isEmpty() || categoryId.isEmpty() || (newCategory && rootId.isEmpty())) {
        result.Error = QStringLiteral("无法生成新的编号");
        return result;
    }

    // Marks the end of the errors already logged. If DbLastError holds 40 characters now,
    // result.Error later takes the text from position 40 on.
    const qsizetype before = DbLastError.size();
    // Every row of the import stands or falls with the others: nothing is committed
    // until the last statement went through.
    bool ok = true;
    // The root goes in first because the new category names it as parent. PARAID 'RPNULL' with
    // this AppId is what makes the next LoadImportCategories recognise the row as the root.
    if (newCategory && request.RootId.isEmpty())
        ok = ExecSqlText(list,
                         QStringLiteral("insert into PP_List (ID, INNERID, PARAID, TITLE, APPID) "
                                        "values (Gen_Id(GEN_PP_LIST_ID, 1), ?, 'RPNULL', ?, ?)"),
                         false, {rootId, kImportRootTitle, AppId});
    if (ok && newCategory)
        ok = ExecSqlText(list,
                         QStringLiteral("insert into PP_List (ID, INNERID, PARAID, TITLE, APPID) "
                                        "values (Gen_Id(GEN_PP_LIST_ID, 1), ?, ?, ?, ?)"),
                         false, {categoryId, rootId, SqlSafeValue(request.NewCategory), AppId});
    // The MD5 is taken from the text as decoded for storage, not from the package's bytes, so it
    // differs from the digest in the header.
    if (ok)
        ok = ExecSqlWithBlob(list,
                             QStringLiteral("insert into PP_Items (ID, INNERID, PARAID, PYM, TITLE, MD5, MODIFTYDATE, "
                                            "RPDATA, ITEMTYPE, APPID, CREATEDATE) values (Gen_Id(GEN_PP_ITEMS_ID, 1), "
                                            ":InnerId, :ParaId, :Pym, :Title, :Md5, CURRENT_TIMESTAMP, :Blob, "
                                            ":ItemType, :AppId, :CreateDate)"),
                             pageText, false, QStringLiteral("Blob"),
                             {{QStringLiteral("InnerId"), result.TemplateId},
                              {QStringLiteral("ParaId"), categoryId},
                              {QStringLiteral("Pym"), GetPinyinInitials(request.Title)},
                              {QStringLiteral("Title"), SqlSafeValue(request.Title)},
                              {QStringLiteral("Md5"), MD5HexOfText(pageText)},
                              {QStringLiteral("ItemType"), newCategory ? 1 : 0},
                              {QStringLiteral("AppId"), AppId},
                              {QStringLiteral("CreateDate"), CreationDay(header.CreateTime)}});
    // The settings row is tied to the template by the same InnerId and is inserted even when the
    // text is empty. It goes through the other query but is committed with list's transaction, so
    // both queries must share that transaction.
    if (ok)
        ok = ExecSqlWithBlob(read,
                             QStringLiteral("insert into PP_CustomData (ID, INNERID, CUSTOMDATA) "
                                            "values (Gen_Id(GEN_PP_CUSTOMDATA_ID, 1), :InnerId, :Blob)"),
                             settingsText, false, QStringLiteral("Blob"),
                             {{QStringLiteral("InnerId"), result.TemplateId}});
    try {
        if (ok && list->Transaction()) list->Transaction()->Commit();
    } catch (const std::exception& e) {
        DbLastError += QStringLiteral("\r\n") + QString::fromUtf8(e.what());
        // A failed commit joins the path of a failed statement, so it too is rolled back and
        // reported.
        ok = false;
    }
    if (!ok) {
        try {
            // A rollback that throws is only logged, so the caller still gets a result with the
            // first error in it.
            if (list->Transaction() && list->Transaction()->InTransaction()) list->Transaction()->Rollback();
        } catch (const std::exception& e) {
            DbLastError += QStringLiteral("\r\n") + QString::fromUtf8(e.what());
        }
        result.Error = DbLastError.mid(before).trimmed();
        // The id was generated before the inserts; after a rollback it would name a row that does
        // not exist.
        result.TemplateId.clear();
        return result;
    }
    result.Ok = true;
    // Stays empty for an existing category, so a filled CategoryId tells the caller that one was
    // added.
    if (newCategory) result.CategoryId = categoryId;
    return result;
}
