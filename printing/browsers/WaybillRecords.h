#pragma once
// What the waybill query asks of the database: the waybill rows of PP_EXT_LETTER with
// their operator's name, filtered; the stored page of a record; a new waybill number;
// deleting one record or a range with its companion rows in PP_EXT_LETTEREx; with the
// grid's column layout.
#include "printing/browsers/RecordColumnRules.h"
#include "printing/browsers/RecordFilter.h"

#include <QString>

namespace WaybillRecords {

// Waybill numbers are stored cut to this many characters.
inline constexpr int kNumberLength = 50;
// The first view shows this many rows.
inline constexpr int kFirstViewRows = 1000;
// Operation-log groups.
inline constexpr int kRenumberLogGroup = 7;
inline constexpr int kDeleteLogGroup = 6;

// Every waybill row of the application, newest id first.
QString BaseStatement();
// The first kFirstViewRows rows of it.
QString FirstViewStatement();
// The base list as a derived table with the conditions; the params to bind are the
// application id followed by the condition's.
QString FilterStatement(const TSqlCondition& condition);
QVariantList FilterParams(const TSqlCondition& condition);

const TRecordColumnRules& ColumnRules();

// The newest stored page of the record.
struct TStoredPageRow {
    bool Found = false;
    QString Data;
    bool IsGZip = false;
    QString Title;
    qint64 Id = 0;
};
// False with the message when the lookup itself failed.
bool FindStoredPage(qint64 recordId, TStoredPageRow& row, QString* error = nullptr);

// The number as stored: its first kNumberLength characters.
QString StoredNumber(const QString& number);
// Stores StoredNumber(number) as the record's waybill number.
bool Renumber(qint64 id, const QString& number, QString* error = nullptr);
// "修改单号 数据 编号:<id> 旧单号:<old> 新单号:<new>".
QString RenumberLogText(qint64 id, const QString& oldNumber, const QString& newNumber);

// Deletes the record and its companion row in one transaction.
bool DeleteRecord(qint64 id, QString* error = nullptr);
// Deletes every waybill row, or those with ids from..to (both included), with their
// companion rows, in one transaction.
bool DeleteRange(bool all, qint64 from, qint64 to, QString* error = nullptr);
QString DeleteLogText(qint64 id, const QString& number);
QString DeleteRangeLogText(bool all, qint64 from, qint64 to);

// "前：%d 条记录" and "共计：%d 条记录".
QString FirstViewCountText(int count);
QString TotalCountText(int count);

}  // namespace WaybillRecords
