/*
 * Builds the strings of the About box without touching any widget. The version line and the page
 * address are put together from their arguments alone, while the database lines and the page
 * setting are read when asked for.
 */
#include "app/about/AboutText.h"

#include "foundation/db/FireBirdDatabaseInfo.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/ConfigIni.h"

#include <exception>

// The leading space matters: the word is appended directly to the program title.
const QString AppEditionWord = QStringLiteral(" 标准版");

QString AboutVersionLine(int major, int minor, int build, const QString& edition, const QString& buildDate) {
    // With 5, 0 and build 1 the line starts "Ver:5.01"; with build 0 it starts "Ver:5.0". The last
    // arg call fills both places at once, so a percent sign in the edition text is not taken for a
    // placeholder.
    if (build > 0)
        return QStringLiteral("Ver:%1.%2%3 %4 创建于:%5").arg(major).arg(minor).arg(build).arg(edition, buildDate);
    return QStringLiteral("Ver:%1.%2 %3 创建于:%4").arg(major).arg(minor).arg(edition, buildDate);
}

QStringList DatabaseFactLines(const TFireBirdDatabaseInfo* info) {
    QStringList lines;
    if (!info) return lines;
    // Each line is added as soon as it is read, so an exception on the third read still returns
    // the first two.
    try {
        lines << QStringLiteral("数据库版本:%1").arg(info->Version());
        // Fixed notation with two decimals, as the box has always shown it ("12.00").
        lines << QStringLiteral("数据库文件版本:%1").arg(QString::number(info->ODSVersion(), 'f', 2));
        lines << QStringLiteral("数据库文件路径:%1").arg(info->DBFileName());
        lines << QStringLiteral("数据库当前内存:%1 KB").arg(info->CurrentMemory() / 1024);
        lines << QStringLiteral("数据库强制写入:%1")
                     .arg(info->ForcedWrites() ? QStringLiteral("开启") : QStringLiteral("未开启"));
    } catch (const std::exception& e) {
        WriteErrorLog(QStringLiteral("读取数据库信息失败:") + QString::fromUtf8(e.what()));
    }
    return lines;
}

QString InfoPageSetting() {
    return GetConfigIni().ReadString(QStringLiteral("Help"), QStringLiteral("InfoPage"),
                                     QStringLiteral("https://www.example.com/kivo/%d/about.html"));
}

QString InfoPageAddress(const QString& pageSetting, int appId, int major, int minor) {
    QString page = pageSetting.trimmed();
    const qsizetype at = page.indexOf(QLatin1String("%d"));
    // Just the first "%d" is replaced, and a setting without one is used as it stands. With id 7,
    // "/%d/about.html" becomes "/7/about.html".
    if (at >= 0) page.replace(at, 2, QString::number(appId));
    // The arg calls apply to the literal before the +, so percent sequences in the page itself
    // stay untouched.
    return page + QStringLiteral("?mainver=%1?subver=%2").arg(major).arg(minor);
}
