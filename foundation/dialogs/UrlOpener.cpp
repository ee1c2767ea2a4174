#include "foundation/dialogs/UrlOpener.h"

#include "foundation/base/AppPaths.h"
#include "foundation/messages/AppMessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

TUrlOpener& InstalledOpener() {
    static TUrlOpener opener;
    return opener;
}

// The folders below the program folder whose files the program opens for the user.
const QStringList& HelpFolders() {
    static const QStringList folders{QStringLiteral("help"), QStringLiteral("Doc"), QStringLiteral("video")};
    return folders;
}

bool InsideHelpFolder(const QString& canonicalFile) {
    for (const QString& folder : HelpFolders()) {
        const QString root = QFileInfo(ProgramPath(folder)).canonicalFilePath();
        if (!root.isEmpty() && canonicalFile.startsWith(root + u'/')) return true;
    }
    return false;
}

QUrl HelpFileUrl(const QString& path) {
    QString local = NormalizePath(path);
    if (QDir::isRelativePath(local)) local = ProgramPath(path);
    const QFileInfo info(local);
    if (!info.exists() || !info.isFile()) return {};
    // Resolved links and ".." first, so that nothing outside the folders passes.
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !InsideHelpFolder(canonical)) return {};
    return QUrl::fromLocalFile(canonical);
}

}  // namespace

TUrlOpener SetUrlOpener(TUrlOpener opener) {
    TUrlOpener previous = std::move(InstalledOpener());
    InstalledOpener() = std::move(opener);
    return previous;
}

QUrl OpenableLinkUrl(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty()) return {};
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        if (!url.isValid() || url.host().isEmpty()) return {};
        return url;
    }
    if (scheme == QLatin1String("file")) {
        if (!url.isValid() || !url.isLocalFile()) return {};
        return HelpFileUrl(url.toLocalFile());
    }
    // A scheme of one letter is a Windows drive, not a scheme; anything longer is a
    // scheme we do not open (mailto:, javascript:, ftp:, ...).
    if (url.isValid() && scheme.size() > 1) return {};
    return HelpFileUrl(text);
}

bool OpenLinkAddress(const QString& address) {
    const QUrl url = OpenableLinkUrl(address);
    if (!url.isValid()) {
        ShowErrorBox(QStringLiteral("无法打开此链接:\r\n") + address.trimmed() +
                     QStringLiteral("\r\n只能打开网页地址(http/https)和程序的帮助文件。"));
        return false;
    }
    const TUrlOpener& opener = InstalledOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}
