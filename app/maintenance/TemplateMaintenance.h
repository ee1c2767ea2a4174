#pragma once
// The rows behind the template library's maintenance commands: new categories and
// templates, renaming, deleting, exchanging the places of two templates and renumbering
// the template rows, and the first settings text of a new template. Widget-free: the
// commands on the tree call these and show the messages.
//
// Every id and title is bound as a parameter; titles go in the visible form SqlSafeValue
// gives them (trimmed, full-width "％", "；", "，"). A change of several statements runs
// in one transaction and is rolled back whole when one of them fails.
#include <QString>

#include <optional>

class QObject;

struct TMaintenanceResult {
    bool Ok = true;
    QString Statement;  // the statement that failed
    QString Error;      // the database's message
    explicit operator bool() const { return Ok; }
};

// A PP_List row of this application.
TMaintenanceResult InsertCategoryRow(const QString& innerId, const QString& paraId, const QString& title);
// A PP_Items row of this application with the title's pinyin initials; the page and
// settings are written afterwards by the template writers.
TMaintenanceResult InsertTemplateRow(const QString& innerId, const QString& paraId, const QString& title);

TMaintenanceResult RenameCategoryRow(const QString& innerId, const QString& title);
// The PYM of the row is left as it was.
TMaintenanceResult RenameTemplateRow(const QString& innerId, const QString& title);

// Whether a template row of any application is filed under the category; nothing when
// the database could not be asked (the message in error).
std::optional<bool> CategoryHoldsTemplates(const QString& innerId, QString* error = nullptr);
TMaintenanceResult DeleteCategoryRow(const QString& innerId);
// The template's PP_Items and PP_CustomData rows, together.
TMaintenanceResult DeleteTemplateRows(const QString& innerId);

// The two templates exchange their IDs, and so their places in the tree at the next
// load. The exchange passes through an ID below every other, so that no two rows ever
// hold the same ID.
TMaintenanceResult SwapTemplateIds(const QString& innerIdA, const QString& innerIdB);

// The template rows of every application get the IDs 1, 2, ... in the order of APPID,
// then ID. The rows first move below every ID in use (and below 1), so that no step
// collides with another row. The generator is not changed.
TMaintenanceResult RenumberTemplateRows();

// The settings skeleton kivo.xml from the program folder as text; nothing (with the
// reason in error) when it is missing, unreadable or not XML with a root element.
std::optional<QString> ReadSettingsSkeleton(QString& error);
// The settings of a new template of width x height millimetres: the skeleton with
// REALWIDTH, REALHEIGHT, REALTYPE 1, PRINTLEFT 0, PRINTTOP 0, PRINTPAPERWIDTH and
// PRINTPAPERHEIGHT appended in this order.
QString NewTemplateSettingsXml(const QString& skeleton, int width, int height, QObject* owner);

// A size typed into the new-template dialog: the number, or 1 when it is none.
int TypedTemplateSize(const QString& text);
