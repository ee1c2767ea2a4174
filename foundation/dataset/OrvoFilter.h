#pragma once
// Filter conditions of the in-memory datasets, as the search bar and the advanced
// filter dialog build them. A dataset evaluates its conditions for every record while
// it is Filtered (TCustomOrvoMemoryData::FilterRecord).
#include <QByteArray>
#include <QDateTime>
#include <QString>

class TCustomOrvoMemoryData;

// One condition per field name.
struct TFilterCondition {
    // 0 ">", 1 ">=", 2 "=", 3 "<", 4 "<=", 5 "<>".
    quint8 Operator = 0;
    // The condition's own copy of the value bytes, little-endian: a 32-bit integer, a
    // double, a Delphi date-time double, a 64-bit currency (x 10000) or UTF-16 code units.
    QByteArray Value;
    // The value as text (string conditions).
    QString Text;
    qint32 Size = 0;
    // 3 integer, 6 float, 11 date-time, 24 wide string; 1 (ANSI string) and 7 (currency)
    // are understood as well.
    quint8 FieldType = 0;
    QString FieldName;
    // Joined by Or (false: And).
    bool OrFlag = false;
    // The result of the condition's last evaluation.
    bool Matched = false;
};

// The code of an operator text: ">" 0, ">=" 1, "=" 2, "<" 3, "<=" 4, "<>" 5; 6 (no
// condition) for the empty text and for anything else. Compared exactly.
int FilterOperatorCode(const QString& op);

// Each stores nothing when the operator code is 6. A condition for a field name that
// already has one replaces it in place (its position and Matched are kept); else it is
// appended. They change no filter result by themselves: the dataset applies them when
// it is filtered next (SetFiltered(true) or Refilter()).
void AddFilterInteger(TCustomOrvoMemoryData& dataSet, const QString& fieldName, qint32 value, bool orFlag,
                      const QString& op);
// Matches by substring or pinyin initials; the operator must be valid but plays no part.
void AddFilterString(TCustomOrvoMemoryData& dataSet, const QString& fieldName, const QString& value, bool orFlag,
                     const QString& op);
void AddFilterDateTime(TCustomOrvoMemoryData& dataSet, const QString& fieldName, const QDateTime& value, bool orFlag,
                       const QString& op);
void AddFilterFloat(TCustomOrvoMemoryData& dataSet, const QString& fieldName, double value, bool orFlag,
                    const QString& op);
// Removes every condition and sets the filtered record counter to 0.
void ClearFilterConditions(TCustomOrvoMemoryData& dataSet);
