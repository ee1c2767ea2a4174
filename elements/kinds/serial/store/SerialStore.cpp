#include "elements/kinds/serial/store/SerialStore.h"

#include "elements/kinds/serial/store/SerialDbStore.h"

#include <QRegularExpression>

#include <utility>

namespace {

std::unique_ptr<ISerialStore>& InstalledStore() {
    static std::unique_ptr<ISerialStore> store;
    return store;
}

}  // namespace

QString SerialCounterName(int index) {
    if (!IsSerialCounterIndex(index))
        throw ESerialError(QStringLiteral("流水号计数器编号 %1 无效, 只有第 1 到第 %2 个计数器")
                               .arg(qint64{index} + 1)
                               .arg(SerialCounterCount));
    const QString name = QStringLiteral("GEN_PP_APP_ID_%1").arg(index + 1);
    // The name goes into statement text: it must be a plain identifier.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plain.match(name).hasMatch()) throw ESerialError(QStringLiteral("流水号计数器名称无效: %1").arg(name));
    return name;
}

std::map<int, qint64> ISerialStore::ReadCounters(const std::set<int>& indexes) {
    std::map<int, qint64> values;
    for (const int index : indexes) values.emplace(index, ReadCounter(index));
    return values;
}

ISerialStore& SerialStore() {
    static TSerialDbStore database;
    return InstalledStore() ? *InstalledStore() : database;
}

std::unique_ptr<ISerialStore> SetSerialStore(std::unique_ptr<ISerialStore> store) {
    return std::exchange(InstalledStore(), std::move(store));
}
