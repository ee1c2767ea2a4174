#include "printing/browsers/BarcodeRecords.h"

#include "foundation/db/FireBirdDb.h"

namespace BarcodeRecords {

namespace {

const QString kOrder = QStringLiteral(" order by a.CreateDateTime, a.id desc");

}  // namespace

QStringList ChoiceCaptions() {
    QStringList captions;
    for (int k = 1; k <= kChoiceCount; ++k) captions << QStringLiteral("字段%1").arg(k);
    return captions;
}

QString ChoiceColumn(int index) {
    if (index < 0 || index >= kChoiceCount) return QString();
    return QStringLiteral("Value_%1").arg(index);
}

QString BaseStatement() { return QStringLiteral("select * from PP_EXT_BARCODE a where a.extid = 2") + kOrder; }

QString FilterStatement(const TSqlCondition& condition) {
    return QStringLiteral("select * from PP_EXT_BARCODE a where a.extid = 2") + condition.Text + kOrder;
}

const TRecordColumnRules& ColumnRules() {
    static const TRecordColumnRules rules = [] {
        TRecordColumnRules r{
            {QStringLiteral("ID"), QStringLiteral("编号"), 70},
            {QStringLiteral("OpCode"), QStringLiteral("操作员"), 60},
            {QStringLiteral("Value_0"), QStringLiteral("字段1"), 120},
            {QStringLiteral("CreateDateTime"), QStringLiteral("日期"), 120},
        };
        r.Hide({"APPID", "EXTID", "ITYPE", "INNERID", "PRINTID", "LONGSVALUE", "STATUS", "username"});
        for (int n = 1; n <= kLastValueColumn; ++n)
            r.Add({QStringLiteral("Value_%1").arg(n), QStringLiteral("字段%1").arg(n + 1), 70});
        return r;
    }();
    return rules;
}

bool DeleteRecord(qint64 id, QString* error) {
    const qsizetype before = DbLastError.size();
    const bool ok = RunSqlCommitted(QStringLiteral("delete from PP_EXT_BARCODE where id = ?"), {id});
    if (!ok && error) *error = DbLastError.mid(before).trimmed();
    return ok;
}

QString CountText(int count) { return QStringLiteral("共计：%1 条记录").arg(count); }

}  // namespace BarcodeRecords
