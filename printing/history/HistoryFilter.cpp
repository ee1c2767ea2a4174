/*
 * Turns the browser's filter into an SQL condition with bound values and into the matching log
 * text. Both functions test the same three flags in the same order, so a new filter item has to be
 * added to both.
 */
#include "printing/history/HistoryFilter.h"

#include <QStringList>
#include <QTime>

namespace {

QDateTime DayStart(const QDate& day) { return QDateTime(day, QTime(0, 0)); }

QString PickerText(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

THistoryCondition HistoryCondition(const THistoryFilter& filter) {
    QStringList parts;
    THistoryCondition c;
    if (filter.ByTitle) {
        parts << QStringLiteral("TITLE like ?");
        // Params must grow in the order of the question marks in parts, because the values are
        // bound by position.
        c.Params << QStringLiteral("%") + filter.Title + QStringLiteral("%");
    }
    if (filter.ByDate) {
        parts << QStringLiteral("CREATEDATE >= ? and CREATEDATE < ?");
        // With To on 5 March at 10:30 the bound is 6 March 00:00, exclusive, so a row from 5 March
        // 23:59:59 is still covered.
        c.Params << DayStart(filter.From.date()) << DayStart(filter.To.date().addDays(1));
    }
    if (filter.ByNumber) {
        parts << QStringLiteral("ID >= ? and ID <= ?");
        c.Params << filter.NumberFrom << filter.NumberTo;
    }
    c.Sql = parts.join(QStringLiteral(" and "));
    return c;
}

QString HistoryDeleteLogText(const THistoryFilter& filter) {
    QString text = QStringLiteral("删除历史记录:");
    if (filter.ByTitle) text += QStringLiteral(" 标题含有:") + filter.Title;
    if (filter.ByDate)
        text += QStringLiteral(" 日期 从  %1 到  %2").arg(PickerText(filter.From), PickerText(filter.To));
    if (filter.ByNumber) text += QStringLiteral(" 编号 从  %1 到  %2").arg(filter.NumberFrom).arg(filter.NumberTo);
    return text;
}
