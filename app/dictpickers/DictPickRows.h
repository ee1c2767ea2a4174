#pragma once
// The dictionary rows behind the run-time pick-lists and picker buttons: the entries of
// a category as a pick-list shows them, the data of one entry, its change, and the
// captions and widths of the pick-list's columns. Widget-free; ids and texts are bound
// parameters.
#include <QString>

class TFireBirdQuery;

// The pick-list's statement: the entries of the category with trimmed "Title" and
// "DictData", the category id matched trimmed.
extern const QString kDictPickListSql;

// Opens the entries of the category on the query (the id is trimmed first). False with
// the database's message in error.
bool OpenDictPickList(TFireBirdQuery* query, const QString& dirInnerId, QString* error = nullptr);

// The trimmed DictData of the entry whose id is the trimmed innerId ("" when there is no
// such entry). False with the database's message in error when the read failed.
bool ReadDictEntryData(const QString& innerId, QString& data, QString* error = nullptr);

// Stores data as the DictData of the entry (ids compared trimmed), committed; every
// template bound to the entry sees the new text.
bool WriteDictEntryData(const QString& innerId, const QString& data, QString* error = nullptr);

// The caption and width of a pick-list column by its field name (compared trimmed,
// letter case ignored); false for a field the table does not name.
bool DictPickColumnLook(const QString& fieldName, QString& caption, int& width);
