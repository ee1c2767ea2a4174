#pragma once
// The filter of the record browsers: a value column, a date range and an id range,
// turned into conditions with bound parameters. What the user typed is only ever a
// parameter: a fuzzy match binds it between two "%" (so a "%" typed acts as a
// wildcard and a quote matches itself), an exact match binds it as it is.
#include <QDate>
#include <QString>
#include <QVariantList>

#include <utility>

struct TRecordFilter {
    bool ByValue = false;
    QString ValueColumn;  // "Value_n"; empty when none is chosen
    QString Text;
    bool Fuzzy = true;

    bool ByDate = false;
    QDate From;
    QDate To;  // the whole day: rows up to the first instant of the next day match

    bool ByNumber = false;
    qint64 FromId = 0;
    qint64 ToId = 0;

    bool NotWrittenBack = false;  // BOUPDATE (0 when null) other than 1
};

struct TSqlCondition {
    QString Text;  // " and ..." for each condition, or empty
    QVariantList Params;
};

// Fills condition and answers an empty text, or answers the message that refuses the
// filter: "请选择至少一个查询项" with no item checked, "请选择查询条件" for a value
// filter without a column.
QString BuildRecordFilter(const TRecordFilter& filter, TSqlCondition& condition);

// The first and the last day of the month monthsBack months before the month of today.
std::pair<QDate, QDate> MonthRange(const QDate& today, int monthsBack = 0);
