#include "LibraryTestDb.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace library_test {

void OpenEmptyLibrary(const QString& folder) {
    CloseFireBirdDb();
    OpenFireBirdDb(kivo_test::NewFolder(folder) + QStringLiteral("/KIVO_DATA3.FDB"));
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData", "PP_DictDetail"})
        ASSERT_TRUE(RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table))));
}

void AddCategory(qint64 id, const QString& innerId, const QString& paraId, const QString& title, int appId) {
    ASSERT_TRUE(RunSqlCommitted(
        QStringLiteral("insert into PP_List (ID, INNERID, PARAID, TITLE, APPID) values (?, ?, ?, ?, ?)"),
        {id, innerId, paraId, title, appId}))
        << DbLastError.toStdString();
}

void AddTemplateRow(qint64 id, const QString& innerId, const QString& paraId, const QString& title,
                    const QString& rpData, int appId, int itemType) {
    ASSERT_TRUE(
        RunSqlCommitted(QStringLiteral("insert into PP_Items (ID, MD5, INNERID, PARAID, TITLE, ITEMTYPE, APPID, "
                                       "RPDATA) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {id, QStringLiteral("MD5-%1").arg(id), innerId, paraId, title, itemType, appId, rpData}))
        << DbLastError.toStdString();
}

void AddSettingsRow(qint64 id, const QString& innerId, const QString& customData) {
    ASSERT_TRUE(RunSqlCommitted(QStringLiteral("insert into PP_CustomData (ID, INNERID, CUSTOMDATA) values (?, ?, ?)"),
                                {id, innerId, customData}))
        << DbLastError.toStdString();
}

void AddTemplate(qint64 id, const QString& innerId, const QString& paraId, const QString& title, const QString& xml,
                 const QString& settings) {
    AddTemplateRow(id, innerId, paraId, title, SafeBase64EncodeText(xml));
    AddSettingsRow(id, innerId, SafeBase64EncodeText(settings));
}

QString PageXml(const QString& elements) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><Root ver=\"1.0\"><TEditPanels TYPE=\"CLASS\">") +
           elements + QStringLiteral("<Title VALUE=\"面单\" TYPE=\"CHAR\"/></TEditPanels></Root>");
}

QString LabelNode(const QString& id, const QString& caption) {
    return QStringLiteral(
               "<TKIVOLabel TYPE=\"CLASS\"><ControlId VALUE=\"%1\" TYPE=\"CHAR\"/><LableCaption VALUE=\"%2\" "
               "TYPE=\"CHAR\"/><Left VALUE=\"40\" TYPE=\"NUM\"/></TKIVOLabel>")
        .arg(id, caption);
}

QString EditNode(const QString& id, const QString& text) {
    return QStringLiteral(
               "<TKIVOEdit TYPE=\"CLASS\"><ControlId VALUE=\"%1\" TYPE=\"CHAR\"/><Text VALUE=\"%2\" "
               "TYPE=\"CHAR\"/></TKIVOEdit>")
        .arg(id, text);
}

QString SettingsXml(const QList<QPair<QString, QString>>& pairs) {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><Root>");
    for (const auto& [key, value] : pairs) xml += QStringLiteral("<%1 VALUE=\"%2\"/>").arg(key.toUpper(), value);
    return xml + QStringLiteral("</Root>");
}

}  // namespace library_test
