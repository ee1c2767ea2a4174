#include "foundation/dataset/OrvoSqlHooks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "foundation/dataset/RemoteMessageEvent.h"

namespace {
TOrvoSqlHookTable& Table() {
    static TOrvoSqlHookTable table;
    return table;
}
}  // namespace

bool TRemoteWindowHandle::Post(quint32 message) const {
    if (!mailbox_) return false;
    std::lock_guard lock(mailbox_->mutex);
    if (!mailbox_->target) return false;
    // postEvent is thread-safe; the lock keeps the target alive until it returns.
    QCoreApplication::postEvent(mailbox_->target, new TRemoteMessageEvent(message));
    return true;
}

bool TRemoteWindowHandle::IsValid() const {
    if (!mailbox_) return false;
    std::lock_guard lock(mailbox_->mutex);
    return mailbox_->target != nullptr;
}

const TOrvoSqlHookTable& OrvoSqlHooks() { return Table(); }

void InstallOrvoSqlHooks(const TOrvoSqlHookTable& hooks, int count) {
    TOrvoSqlHookTable& table = Table();
    if (count >= 1) table.FetchResult = hooks.FetchResult;
    if (count >= 2) table.RegisterDataSet = hooks.RegisterDataSet;
    if (count >= 3) table.UnregisterDataSet = hooks.UnregisterDataSet;
    if (count >= 5) table.SendSql = hooks.SendSql;
}

void ClearOrvoSqlHooks() { Table() = TOrvoSqlHookTable{}; }
