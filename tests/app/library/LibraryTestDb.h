#pragma once
// A fresh program database for the template library tests, with helpers that store
// categories and templates the way the program keeps them.
#include <QString>

namespace library_test {

// Opens a new database in its own folder and empties the template tables.
void OpenEmptyLibrary(const QString& folder);
void AddCategory(qint64 id, const QString& innerId, const QString& paraId, const QString& title, int appId = 82);
// RPData and CustomData are stored as given (already encoded).
void AddTemplateRow(qint64 id, const QString& innerId, const QString& paraId, const QString& title,
                    const QString& rpData, int appId = 82, int itemType = 0);
void AddSettingsRow(qint64 id, const QString& innerId, const QString& customData);
// A template whose page and settings texts are encoded as the program stores them.
void AddTemplate(qint64 id, const QString& innerId, const QString& paraId, const QString& title, const QString& xml,
                 const QString& settings);

// A page text: the element nodes inside the page node.
QString PageXml(const QString& elements);
QString LabelNode(const QString& id, const QString& caption);
QString EditNode(const QString& id, const QString& text);
// A settings text of KEY VALUE pairs.
QString SettingsXml(const QList<QPair<QString, QString>>& pairs);

}  // namespace library_test
