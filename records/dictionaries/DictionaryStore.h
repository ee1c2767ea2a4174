#pragma once
// The dictionary rows: categories (PP_DictDir) of this application or shared by all,
// and their entries (PP_DictDetail) with a title for pick-lists, the data that goes
// into a field and the title's pinyin initials. Widget-free; the forms ask and report.
// Every text and id is a bound parameter.
#include <QString>

class TFireBirdQuery;

// Longest category name and entry texts the form takes.
inline constexpr int kDictTitleMax = 25;
inline constexpr int kDictDataMax = 255;

enum class TDictResult { Done, EmptyTitle, TooLong, Exists, NoCategory, Failed };

// The category list of this application ("DIRTYPE is null" rows are shared) on the
// query, ordered by id. False with the database's message in error.
bool OpenDictCategories(TFireBirdQuery* query, QString* error = nullptr);
// The entries of one category on the query, ordered by id.
bool OpenDictEntries(TFireBirdQuery* query, const QString& dirInnerId, QString* error = nullptr);

// A new category of this application: refused when the trimmed title is empty, when
// the title as typed is longer than kDictTitleMax, or when this application has one
// of that name already (a shared one of the same name does not count).
TDictResult AddDictCategory(const QString& title, QString* error = nullptr);
// Deletes the category row; its entries stay (elements bound to them find them by id).
TDictResult DeleteDictCategory(const QString& innerId, QString* error = nullptr);

// A new entry of the category, with the pinyin initials of its title.
TDictResult AddDictEntry(const QString& dirInnerId, const QString& title, const QString& data,
                         QString* error = nullptr);
// Changes title and data; the pinyin initials follow the new title.
TDictResult UpdateDictEntry(const QString& innerId, const QString& title, const QString& data,
                            QString* error = nullptr);
TDictResult DeleteDictEntry(const QString& innerId, QString* error = nullptr);
