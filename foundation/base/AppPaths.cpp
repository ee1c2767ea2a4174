/*
 * Turns paths written with backslashes and in any letter case into paths that fit a case-sensitive
 * disk. Both public resolvers end in ResolveBelow, which walks the path part by part, trying the
 * fixed folder table first and the directory listing second, with the result so far as the parent
 * of the next lookup. The program folder is worked out again at each call, so a changed KIVO_HOME
 * takes effect at once.
 */
#include "foundation/base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <unistd.h>

namespace {

// The folder names the program itself creates, in the spelling used on disk.
constexpr std::array kKnownFolders = {
    "db", "log", "Cache", "Image", "res", "dsn", "help", "Doc", "video", "Add-ins", "Config", "Core", "Report",
};

QString KnownSpelling(const QString& name) {
    for (const char* known : kKnownFolders)
        if (name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0) return QString::fromLatin1(known);
    return {};
}

// An exact match wins, and the directory is listed only without one. A name that matches nothing
// comes back unchanged, so files yet to be created pass through.
QString ExistingSpelling(const QString& parent, const QString& name) {
    QDir dir(parent.isEmpty() ? QStringLiteral("/") : parent);
    if (!dir.exists() || QFileInfo::exists(dir.filePath(name))) return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return name;
}

}  // namespace

QString ExecutableFolder() {
    char buf[4096];
    // readlink writes no terminator, so one byte of the buffer is held back for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
        buf[n] = '\0';
        return QFileInfo(QString::fromLocal8Bit(buf)).absolutePath();
    }
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString ProgramFolder() {
    const QByteArray home = qgetenv("KIVO_HOME");
    // A relative KIVO_HOME is taken from the current directory.
    QString folder = home.isEmpty() ? ExecutableFolder() : QDir(QString::fromLocal8Bit(home)).absolutePath();
    while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
    return folder;
}

namespace {

// Appends each part to base, giving folders the program's spelling and other names the
// spelling of an entry already on disk.
QString ResolveBelow(const QString& base, const QString& path) {
    // The split drops empty parts, so the trailing separator must be noted first. It also marks
    // the last part as a folder: "cache/image/" becomes "Cache/Image/", while a final "LOG"
    // without it is only looked up on disk.
    const bool trailing = path.endsWith('/');
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    QString result = base;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts.at(i);
        const bool isLast = i + 1 == parts.size();
        const QString known = KnownSpelling(part);
        // Only folders take the program's spelling: a file name keeps its own.
        if (!known.isEmpty() && (!isLast || trailing))
            part = known;
        else if (part != QLatin1String(".") && part != QLatin1String(".."))
            part = ExistingSpelling(result.isEmpty() ? QDir::currentPath() : result, part);
        if (!result.isEmpty() && !result.endsWith('/')) result += '/';
        result += part;
    }
    if (trailing && !result.endsWith('/')) result += '/';
    return result;
}

}  // namespace

QString NormalizePath(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    // The split also loses a leading slash; starting from "/" puts it back.
    return ResolveBelow(p.startsWith('/') ? QStringLiteral("/") : QString(), p);
}

QString ProgramPath(const QString& relative) {
    QString r = relative;
    r.replace('\\', '/');
    if (r.startsWith('/')) return NormalizePath(r);
    return ResolveBelow(ProgramFolder(), r.isEmpty() ? QString() : r);
}

namespace {

// The added slash makes ResolveBelow treat the name as a folder, so "DB" gives "db/" and "Res"
// gives "res/".
QString AppFolder(const char* name) { return ProgramPath(QLatin1String(name) + QLatin1Char('/')); }

}  // namespace

QString TAppPath::Path() const { return ProgramFolder() + QLatin1Char('/'); }
QString TAppPath::DBPath() const { return AppFolder("DB"); }
QString TAppPath::Add_ins() const { return AppFolder("Add-ins"); }
QString TAppPath::Config() const { return AppFolder("Config"); }
QString TAppPath::Core() const { return AppFolder("Core"); }
QString TAppPath::Report() const { return AppFolder("Report"); }
QString TAppPath::Res() const { return AppFolder("Res"); }
