#pragma once
// The outside data sources (PP_DataBind): a title, the kind and its parameter (a
// workbook or CSV path, or a connection string). Widget-free; the list form asks and
// reports. Every text is a bound parameter and is stored exactly as entered.
#include <QString>

class TFireBirdQuery;

enum class TDataBindResult { Done, EmptyValue, EmptyTitle, NotFound, Failed };

// "select * from PP_DataBind order by id" on the query.
bool OpenDataBinds(TFireBirdQuery* query, QString* error = nullptr);

// A new source. A CSV source may have an empty parameter (the file is chosen when the
// template opens it); a workbook or a connection may not. The new row's INNERID comes
// from the database (a UUID); innerId receives it.
TDataBindResult AddDataBind(const QString& title, const QString& value, int bindType, QString* innerId = nullptr,
                            QString* error = nullptr);
// A new title (and its pinyin initials) for the source.
TDataBindResult RetitleDataBind(const QString& innerId, const QString& title, QString* error = nullptr);
// A new parameter for the source.
TDataBindResult RepointDataBind(const QString& innerId, const QString& value, QString* error = nullptr);
// Templates that name the source keep their binding keys; they find no source then.
TDataBindResult DeleteDataBind(const QString& innerId, QString* error = nullptr);
