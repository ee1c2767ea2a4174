/*
 * Gives every test its own database file in a new folder, opened by SetUp and closed by TearDown.
 * SetUp also leaves folder_, which File and WritePackage build paths from, and rootId_, the parent
 * id tests pass for categories directly under the root. The add helpers put rows in by plain SQL,
 * past the forms, and Scalar, Count and LibraryState read the result back the same way.
 */
#pragma once
// A fresh program database for the package tests (the seeded root category "全部模板"
// and nothing else in the library), with helpers that add library rows directly,
// write package files and read back what an import stored.
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "records/packages/TemplateExport.h"

#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariant>

namespace kivo_test {

class PackageDbTest : public ::testing::Test {
protected:
    // A fatal failure in here makes gtest skip the test body, while TearDown still runs. Trim
    // drops padding blanks, so rootId_ compares equal to ids held in code.
    void SetUp() override {
        DbLastError.clear();
        folder_ = NewFolder("packages");
        ASSERT_NO_THROW(OpenFireBirdDb(folder_ + "/KIVO_DATA3.FDB"));
        rootId_ = Scalar("select Trim(INNERID) from PP_List where PARAID = 'RPNULL'").toString();
        ASSERT_FALSE(rootId_.isEmpty());
    }
    void TearDown() override { CloseFireBirdDb(); }

    QString File(const QString& name) const { return folder_ + "/" + name; }

    static QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        return kivo_test::DbScalar(sql, params);
    }
    static int Count(const char* table) {
        return Scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt();
    }
    // The rows of the library as one text, to see that a refused import changed nothing.
    static QString LibraryState() {
        // A library with just the seeded root gives "1/0/0"; one import into a new category makes
        // it "2/1/1".
        return QString::number(Count("PP_List")) + "/" + QString::number(Count("PP_Items")) + "/" +
               QString::number(Count("PP_CustomData"));
    }

    static void AddCategory(const QString& innerId, const QString& paraId, const QString& title) {
        ASSERT_TRUE(
            RunSqlCommitted("insert into PP_List (ID, INNERID, PARAID, TITLE, APPID) values "
                            "(Gen_Id(GEN_PP_LIST_ID, 1), ?, ?, ?, ?)",
                            {innerId, paraId, title, AppId}))
            << DbLastError.toStdString();
    }
    static void AddTemplate(const QString& innerId, const QString& paraId, const QString& title,
                            const QString& pageText, const QString* settingsText) {
        // MD5 'm' and ITEMTYPE 1 are fixed and not derived from pageText. A null settingsText
        // leaves PP_CustomData without a row for the template, which is a different case from an
        // empty text.
        ASSERT_TRUE(
            RunSqlCommitted("insert into PP_Items (ID, INNERID, PARAID, TITLE, MD5, ITEMTYPE, APPID, RPDATA) "
                            "values (Gen_Id(GEN_PP_ITEMS_ID, 1), ?, ?, ?, 'm', 1, ?, ?)",
                            {innerId, paraId, title, AppId, pageText}))
            << DbLastError.toStdString();
        if (settingsText) {
            ASSERT_TRUE(
                RunSqlCommitted("insert into PP_CustomData (ID, INNERID, CUSTOMDATA) values "
                                "(Gen_Id(GEN_PP_CUSTOMDATA_ID, 1), ?, ?)",
                                {innerId, *settingsText}))
                << DbLastError.toStdString();
        }
    }

    // A package as the export writes it.
    static QByteArray Package(const QString& page, const QString& settings, const QString& title,
                              const QString& category) {
        return BuildExportPackage(page, settings, {title, category, QStringLiteral("作者"), QStringLiteral("电话 1")},
                                  QDateTime(QDate(2015, 9, 3), QTime(14, 30, 5)));
    }
    QString WritePackage(const QString& name, const QByteArray& bytes) const {
        const QString path = File(name);
        // EXPECT and not ASSERT, because gtest's fatal checks return without a value and so need a
        // void function.
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    QString folder_;
    QString rootId_;
};

}  // namespace kivo_test
