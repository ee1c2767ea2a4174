#pragma once
// The filter of the print-history browser: which rows of PP_PrintHistory a query run or
// a batch delete covers, as a condition whose values are all bound parameters, and the
// operation-log text that names it.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>

struct THistoryFilter {
    bool ByTitle = false;
    QString Title;  // rows whose TITLE contains it
    bool ByDate = false;
    QDateTime From;  // from the start of its day ...
    QDateTime To;    // ... to the end of its day
    bool ByNumber = false;
    qint64 NumberFrom = 0;  // ID range, both ends included
    qint64 NumberTo = 0;

    bool Any() const { return ByTitle || ByDate || ByNumber; }
};

struct THistoryCondition {
    QString Sql;  // "TITLE like ? and ..." without "where"; empty for no condition
    QVariantList Params;
};

// The checked items in the order title, date, number, joined by "and". The title is
// matched as a LIKE pattern with the text between two % signs; the date covers the
// first day from its start and the second day up to (not including) the next day's
// start, both bound as timestamps.
THistoryCondition HistoryCondition(const THistoryFilter& filter);

// "删除历史记录:" followed by the checked items: " 标题含有:" + title, " 日期 从  %s 到  %s"
// (date and time as yyyy-MM-dd HH:mm:ss), " 编号 从  %d 到  %d".
QString HistoryDeleteLogText(const THistoryFilter& filter);
