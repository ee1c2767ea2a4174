#pragma once
// What the template export reads from the library and writes to a package file,
// apart from its form: the template's rows, the package built from them with the
// header texts, and the file.
#include <QByteArray>
#include <QDateTime>
#include <QString>

struct TExportTemplateRows {
    QString Title;          // trimmed
    QString CategoryTitle;  // trimmed; empty when the category row is missing
    QString PageText;       // RPDATA as stored
    QString SettingsText;   // CUSTOMDATA as stored; empty without a settings row
};

// Reads the template's rows; false when there is no template row or a read failed.
bool ReadExportRows(const QString& innerId, TExportTemplateRows& rows);

struct TExportHeaderTexts {
    QString Title;
    QString Category;
    QString Author;
    QString Contact;
};

// The package of the two texts with the header texts (cut to their fields), the
// moment of the export, this program's id and version and the digest mark.
QByteArray BuildExportPackage(const QString& pageText, const QString& settingsText, const TExportHeaderTexts& texts,
                              const QDateTime& now);

// Writes the package as the whole content of the file: the old content stays when
// the file cannot be written. On failure error receives the reason.
bool WritePackageFile(const QString& fileName, const QByteArray& package, QString* error);
