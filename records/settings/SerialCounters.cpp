#include "records/settings/SerialCounters.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/CommonState.h"

namespace {

QString OutOfRange(int index) { return QStringLiteral("没有第%1个流水号计数器").arg(index); }

void Report(const QString& message, QString* error) {
    WriteErrorLog(message);
    if (error) *error = message;
}

}  // namespace

QString SerialCounterSequence(int index) { return IsSerialCounterIndex(index) ? SerialCounterName(index) : QString(); }

bool ReadSerialCounter(int index, qint64& value, QString* error) {
    const QString name = SerialCounterSequence(index);
    if (name.isEmpty()) {
        Report(OutOfRange(index), error);
        return false;
    }
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    bool ok = OpenSqlText(query.get(), QStringLiteral("select gen_id(%1, 0) as \"newid\" from rdb$database").arg(name));
    QString message = DbLastError.mid(before).trimmed();
    if (ok) {
        try {
            value = query->FieldByName(QStringLiteral("newid")).AsInt64();
            if (query->Transaction()) query->Transaction()->Commit();
        } catch (const EFireBirdError& e) {
            ok = false;
            message = e.Message();
        }
    }
    FreeFireBirdQuery(query);
    if (!ok) Report(QStringLiteral("读取流水号计数器 %1 失败: %2").arg(name, message), error);
    return ok;
}

bool RestartSerialCounter(int index, qint64 oldValue, qint64 newValue, QString* error) {
    const QString name = SerialCounterSequence(index);
    if (name.isEmpty()) {
        Report(OutOfRange(index), error);
        return false;
    }
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    // A sequence statement takes no parameters; the name comes from the fixed list
    // above and the value is a number.
    const bool ok =
        ExecSqlText(query.get(), QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2").arg(name).arg(newValue), true);
    FreeFireBirdQuery(query);
    if (!ok) {
        Report(QStringLiteral("重置流水号计数器 %1 失败: %2").arg(name, DbLastError.mid(before).trimmed()), error);
        return false;
    }
    WriteOpLog(AppId, SerialCounterLogGroup, CurrentUserName, SerialCounterLogText(index, oldValue, newValue));
    return true;
}

QString SerialCounterLogText(int index, qint64 oldValue, qint64 newValue) {
    return QStringLiteral("重置流水号:  第") + QString::number(index + 1) + QStringLiteral("个流水号， 原值= ") +
           QString::number(oldValue) + QStringLiteral(", 新值=") + QString::number(newValue);
}
