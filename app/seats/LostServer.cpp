#include "app/seats/LostServer.h"

#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"

namespace {

const QString kCaption = QStringLiteral("数据库服务器无法连接");

QString BoxText(const QString& failedStep, const QString& reason) {
    return failedStep + QStringLiteral("未能完成。\r\n") + reason +
           QStringLiteral("\r\n\r\n请确认数据库服务器已恢复后按[重试]重新连接并继续；按[取消]停止。");
}

// The engine's words for a lost server, or nothing. A server that goes away in the middle
// of a statement is not always named so (a select whose cursor closed under it says
// "Cursor is not open"): such a failure counts as a lost server when a plain question
// to the database goes unanswered too.
QString LostServerText(const QString& engineMessage) {
    if (IsServerConnectionLost(engineMessage)) return engineMessage;
    if (!FBConnect || !FBConnect->Connected()) return {};
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    const bool answered = OpenSqlText(query.get(), QStringLiteral("select 1 from rdb$database"));
    const QString probe = DbLastError.mid(before).trimmed();
    DbLastError.truncate(before);  // the probe's failure is not the caller's
    FreeFireBirdQuery(query);
    if (answered || !IsServerConnectionLost(probe)) return {};
    return probe;
}

}  // namespace

bool RecoverLostServer(QWidget* owner, const QString& failedStep, const QString& engineMessage) {
    const QString lost = LostServerText(engineMessage);
    if (lost.isEmpty()) return false;
    const QString name = FBConnect ? FBConnect->DatabaseName() : QString();
    // The engine's text may already be ours (an open that failed); it is not repeated.
    QString reason = lost.startsWith(ServerConnectionLostText(name, QString())) ? lost.trimmed()
                                                                                : ServerConnectionLostText(name, lost);
    for (;;) {
        WriteErrorLog(failedStep + QStringLiteral(": ") + reason);
        if (AppMessageBox(owner, BoxText(failedStep, reason), kCaption, MB_RETRYCANCEL | MB_ICONWARNING) != IDRETRY)
            return false;
        QString error;
        if (ReconnectFireBirdDb(&error)) {
            WriteErrorLog(failedStep + QStringLiteral(": 已重新连接数据库服务器 ") + name);
            return true;
        }
        reason = error;
    }
}
