/*
 * Takes a template from the database to a package file in three separate steps. ReadExportRows
 * collects the stored texts and titles through two shared queries, BuildExportPackage wraps the
 * texts in a header, and WritePackageFile puts the bytes on disk. No step calls the next, so the
 * caller carries the results across and supplies the header texts itself.
 */
#include "records/packages/TemplateExport.h"

#include "elements/values/DelphiValues.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "records/packages/TemplatePackage.h"

#include <QSaveFile>

#include <exception>

bool ReadExportRows(const QString& innerId, TExportTemplateRows& rows) {
    TFireBirdQuery* items = TemplateStoreQuery.get();
    TFireBirdQuery* read = TemplateReadQuery.get();
    const QString key = innerId.trimmed();
    if (!items || !read || key.isEmpty()) return false;
    try {
        if (!OpenSqlText(items,
                         QStringLiteral("select ID, InnerID, RPData, Title, ParaID from PP_Items where "
                                        "Trim(InnerID) = ?"),
                         {key}) ||
            items->IsEmpty())
            return false;
        // Filled apart from rows, which is assigned only after the last read, so a failure leaves
        // the caller's value as it was.
        TExportTemplateRows r;
        r.Title = items->FieldByName(QStringLiteral("TITLE")).AsString().trimmed();
        r.PageText = items->FieldByName(QStringLiteral("RPDATA")).AsString();
        const QString paraId = items->FieldByName(QStringLiteral("PARAID")).AsString().trimmed();
        items->CloseQuery();

        if (!OpenSqlText(read, QStringLiteral("select Title from PP_List where AppId = ? and Trim(InnerID) = ?"),
                         {AppId, paraId}))
            return false;
        // A missing category row is not a failure: the title just stays empty, as the settings
        // text does below.
        if (!read->IsEmpty()) r.CategoryTitle = read->Field(0).AsString().trimmed();
        if (!OpenSqlText(read, QStringLiteral("select InnerID, CustomData from PP_CustomData where Trim(InnerID) = ?"),
                         {key}))
            return false;
        if (!read->IsEmpty()) r.SettingsText = read->FieldByName(QStringLiteral("CUSTOMDATA")).AsString();
        read->CloseQuery();
        rows = std::move(r);
        return true;
    } catch (const std::exception& e) {
        DbLastError += QStringLiteral("\r\n") + QString::fromUtf8(e.what());
        return false;
    }
}

QByteArray BuildExportPackage(const QString& pageText, const QString& settingsText, const TExportHeaderTexts& texts,
                              const QDateTime& now) {
    QByteArray package = NewTemplatePackage(pageText, settingsText);
    // The header is read back and amended, not built anew, since it already holds the sizes,
    // signature and digest. The digest covers only the texts, so these changes leave it valid.
    TTemplateFileHeader h = ReadPackageHeader(package);
    h.CreateTime = DateTimeOfQDateTime(now);
    h.AppId = AppId;
    h.SetTitleText(texts.Title);
    h.SetCategoryText(texts.Category);
    h.SetAuthorText(texts.Author);
    h.SetContactText(texts.Contact);
    // Without this mark PackageDigestMatches would accept the package without comparing its
    // digest.
    h.HasDigest = 1;
    h.MajorVersion = AppMajorVersion;
    h.MinorVersion = AppMinorVersion;
    WritePackageHeader(package, h);
    return package;
}

bool WritePackageFile(const QString& fileName, const QByteArray& package, QString* error) {
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file that replaces the target only on commit; a short write
    // counts as a failure and skips the commit.
    bool ok = file.open(QIODevice::WriteOnly) && file.write(package) == package.size();
    ok = ok && file.commit();
    if (!ok && error) *error = file.errorString();
    if (!ok) file.cancelWriting();
    return ok;
}
