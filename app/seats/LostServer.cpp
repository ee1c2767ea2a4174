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

}  // namespace

bool RecoverLostServer(QWidget* owner, const QString& failedStep, const QString& engineMessage) {
    if (!IsServerConnectionLost(engineMessage)) return false;
    const QString name = FBConnect ? FBConnect->DatabaseName() : QString();
    // The engine's text may already be ours (an open that failed); it is not repeated.
    QString reason = engineMessage.startsWith(ServerConnectionLostText(name, QString()))
                         ? engineMessage.trimmed()
                         : ServerConnectionLostText(name, engineMessage);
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
