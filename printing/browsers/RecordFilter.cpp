#include "printing/browsers/RecordFilter.h"

#include "foundation/text/SqlText.h"

#include <QDateTime>
#include <QTime>

QString BuildRecordFilter(const TRecordFilter& filter, TSqlCondition& condition) {
    condition = {};
    if (!filter.ByValue && !filter.ByDate && !filter.ByNumber) return QStringLiteral("请选择至少一个查询项");
    if (filter.ByValue) {
        // The column comes from the form's own list; anything else is no choice.
        if (filter.ValueColumn.isEmpty() || !IsSqlIdentifier(filter.ValueColumn))
            return QStringLiteral("请选择查询条件");
        if (filter.Fuzzy) {
            condition.Text += QStringLiteral(" and %1 like ?").arg(filter.ValueColumn);
            condition.Params << QStringLiteral("%") + filter.Text + QStringLiteral("%");
        } else {
            condition.Text += QStringLiteral(" and %1 = ?").arg(filter.ValueColumn);
            condition.Params << filter.Text;
        }
    }
    if (filter.ByDate) {
        condition.Text += QStringLiteral(" and CreateDateTime >= ? and CreateDateTime <= ?");
        condition.Params << QDateTime(filter.From, QTime(0, 0)) << QDateTime(filter.To.addDays(1), QTime(0, 0));
    }
    if (filter.ByNumber) {
        condition.Text += QStringLiteral(" and ID >= ? and ID <= ?");
        condition.Params << filter.FromId << filter.ToId;
    }
    if (filter.NotWrittenBack) condition.Text += QStringLiteral(" and coalesce(BOUPDATE, 0) <> 1");
    return QString();
}

std::pair<QDate, QDate> MonthRange(const QDate& today, int monthsBack) {
    const QDate first = QDate(today.year(), today.month(), 1).addMonths(-monthsBack);
    return {first, first.addMonths(1).addDays(-1)};
}
