#pragma once
// Storing a checked package as a new template of this library, apart from its form:
// the categories that may receive it, and the rows of the import, written in one
// transaction.
#include <QByteArray>
#include <QString>
#include <QStringList>

// The categories of this application (index-aligned ids and trimmed titles, in the
// order the database gives them) and the root category: the last row whose PARAID is
// "RPNULL" or empty (empty when there is none).
struct TImportCategories {
    QStringList InnerIds;
    QStringList Titles;
    QString RootId;
};
TImportCategories LoadImportCategories();

struct TImportRequest {
    QByteArray Package;   // passed CheckPackageBytes and the digest test
    QString CategoryId;   // the receiving category; empty: a new one named NewCategory
    QString NewCategory;  // its title
    QString RootId;       // parent of a new category; empty: a root category is made
    QString Title;        // of the new template
    bool Raw = false;     // how the texts are read (GetPackageTemplateXml)
};

struct TImportResult {
    bool Ok = false;
    QString Error;  // the database's message on failure
    QString TemplateId;
    QString CategoryId;  // the new category's id, when one was made
};

// Inserts the rows (a missing root category, a new category when asked, the template
// row, its settings row) in one transaction; any failure rolls all of them back.
TImportResult ImportTemplatePackage(const TImportRequest& request);

// The template-download page offered when a package fails its digest test: Config.ini
// [Web] Templates (shared with the main window's link) with AppId for its %d, and the
// program's major and minor version as further query parameters, joined by "&".
QString TemplateDownloadAddress();

// The title of the root category an import makes when the library has none.
extern const QString kImportRootTitle;
