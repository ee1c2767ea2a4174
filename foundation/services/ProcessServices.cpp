/*
 * Serves a single wait window, derives unique ids and reports the version of the running program.
 * The static wait methods share one window held in a function-local holder, so callers need no
 * services object to reach it. Ids run from a new GUID through its text and MD5 digest to hex
 * digits, and to bytes for GetID. The version text is given only to a path that resolves to the
 * running executable.
 */
#include "foundation/services/ProcessServices.h"

#include "foundation/base/GuidUtils.h"
#include "foundation/dialogs/WaitFrm.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/encoding/Md5.h"
#include "foundation/settings/CommonState.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include <exception>
#include <unistd.h>

namespace {

// Owns the wait window. A window still shown when the process ends after the
// application object is gone is left to the end of the process: deleting a widget
// without its application would crash.
struct WaitHolder {
    std::unique_ptr<TFrmWait> window;
    ~WaitHolder() {
        if (!QCoreApplication::instance()) (void)window.release();
    }
};

WaitHolder& Wait() {
    static WaitHolder holder;
    return holder;
}

}  // namespace

TCommFun::TCommFun() : appPath_(std::make_unique<TAppPath>()) {}
TCommFun::~TCommFun() = default;

QString TCommFun::FrameVer() const { return QStringLiteral(" 框架版本:") + GetFileVersionText(ExecutableFilePath()); }

// A second call while the window is up reuses it and only replaces the message. Events are pumped
// just once, when the window is made.
void TCommFun::ShowWait(const QString& msg) {
    std::unique_ptr<TFrmWait>& window = Wait().window;
    const bool created = !window;
    if (created) window = std::make_unique<TFrmWait>();
    window->SetMessage(msg);
    window->show();
    window->raise();
    if (created) {
        // Let the new window reach the screen before the caller's long step; input
        // stays queued so that nothing else runs in between.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Painted directly, since the caller's long step may not return to the event loop for some
    // time.
    window->repaint();
}

void TCommFun::UpdateWait(const QString& msg) {
    std::unique_ptr<TFrmWait>& window = Wait().window;
    if (!window) return;
    window->SetMessage(msg);
    window->repaint();
}

// There is no nesting count: one call closes the window however many ShowWait calls came before,
// and a further call does nothing.
void TCommFun::HideWait() {
    std::unique_ptr<TFrmWait>& window = Wait().window;
    if (!window) return;
    window->close();
    window.reset();
}

QString TCommFun::WaitMessage() {
    const std::unique_ptr<TFrmWait>& window = Wait().window;
    return window ? window->Message() : QString();
}

bool TCommFun::WaitShown() { return Wait().window != nullptr; }

QString TCommFun::GetStrID() {
    QUuid guid;
    NewGuid(guid);
    return StrIDOfGuid(guid);
}

QString TCommFun::StrIDOfGuid(const QUuid& guid) {
    try {
        TMD5Digest digest{};
        MD5TextDigest(GuidToText(guid), digest);
        return MD5DigestHex(digest).toUpper();
    } catch (const std::exception&) {
        return {};
    }
}

QByteArray TCommFun::GetID() {
    try {
        const QString id = GetStrID();
        // An empty id is how StrIDOfGuid reports a failure, so it is passed on as a null array.
        if (id.isEmpty()) return {};
        return AnsiEncode(id);
    } catch (const std::exception&) {
        return {};
    }
}

TCommFun& GetCommFun() {
    static TCommFun commFun;
    return commFun;
}

QString ExecutableFilePath() {
    char buf[4096];
    // readlink adds no terminating zero, so the text is built from the returned length n.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) return QString::fromLocal8Bit(buf, static_cast<qsizetype>(n));
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

QString GetFileVersionText(const QString& fileName) {
    try {
        if (fileName.isEmpty()) return {};
        // Canonical paths resolve symbolic links and relative parts, so another spelling of the
        // program's path still matches. A missing file gives an empty path, which never equals the
        // non-empty self.
        const QString self = QFileInfo(ExecutableFilePath()).canonicalFilePath();
        const QString file = QFileInfo(fileName).canonicalFilePath();
        if (self.isEmpty() || file != self) return {};
        return QStringLiteral("%1.%2.%3.0").arg(AppMajorVersion).arg(AppMinorVersion).arg(AppBuildNumber);
    } catch (const std::exception&) {
        return {};
    }
}
