#pragma once
// Helpers around the in-memory datasets and any other dataset that offers IRowSource:
// the remote open and execute routines of the in-memory datasets, with their error
// text, and the field and record look-ups that forms use.
#include <QString>

class IRowSource;
class TCustomOrvoMemoryData;

// The messages of failed remote opens and executes; never cleared here.
QString& UiLastError();

// Closes the dataset, replaces its Sql by the text and opens it through the remote
// path. Without a remote service the dataset stays closed and the answer is true. On a
// failure appends CR LF "Ctrl+C 拷贝此信息" CR LF and the message to UiLastError and
// answers false. A null dataset answers false.
bool OpenOrvoSql(TCustomOrvoMemoryData* dataSet, const QString& sql);
// Closes the dataset, replaces its Sql by the text and executes it through the remote
// path without waiting (kind 1). On an error UiLastError becomes the message and the
// answer is false.
bool ExecOrvoSql(TCustomOrvoMemoryData* dataSet, const QString& sql);
// Executes the statement, then opens the select; when both succeeded and there are
// records, returns to the record position that was current. On an error UiLastError
// becomes the message and the answer is false.
bool ExecAndReopenOrvoSql(TCustomOrvoMemoryData* dataSet, const QString& statement, const QString& select);
// Moves to the first visible record whose field, read as an integer, equals the value;
// without one the current record stays (and false is answered). A missing field or a
// closed dataset answers false.
bool LocateByIntField(TCustomOrvoMemoryData* dataSet, const QString& fieldName, qint64 value);

// False when the dataset is closed (or null). Strict: the upper-cased names are equal.
// Loose: the field name upper-cased, trimmed and without blanks equals the given name
// upper-cased and trimmed.
bool DataSetHasField(const QString& name, const IRowSource* dataSet, bool loose);
// The loose match of DataSetHasField, giving the dataset's own spelling in found.
bool FindDataSetFieldName(const QString& name, const IRowSource* dataSet, QString& found);
// The dataset is open and, when records are needed, holds at least one.
bool DataSetIsOpen(const IRowSource* dataSet, bool needRecords);
