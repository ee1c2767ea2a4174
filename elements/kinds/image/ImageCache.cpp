/*
 * Works out where an element's picture belongs in the image cache and writes it there. The steps
 * chain: ImageTemplateKeyOf finds the template key, ImageCacheFilePath turns key and element ID
 * into a path, and WriteImageCacheFile stores the JPEG bytes at it. A refused key or ID gives an
 * empty path, which the write step in turn refuses.
 */
#include "elements/kinds/image/ImageCache.h"

#include "foundation/base/AppPaths.h"
#include "foundation/encoding/AnsiCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QVariant>

namespace {

// Both users trim the text first, which matters because $ also matches before a final line break.
const QRegularExpression& HexId() {
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    return re;
}

const QRegularExpression& UuidText() {
    static const QRegularExpression re(
        QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return re;
}

void SetError(QString* error, const QString& text) {
    // The error pointer is optional throughout; a null one just drops the text.
    if (error) *error = text;
}

// The folder name of a template key: its 32 digits in upper case (letter case and the
// dashes of a UUID do not make another template); empty for no key; nothing for a key
// that is neither form.
bool TemplateFolderName(const QString& key, QString& folder) {
    const QString k = key.trimmed();
    if (k.isEmpty()) {
        folder.clear();
        return true;
    }
    // Only hex digits and dashes at fixed places get through, so the folder name cannot contain a
    // separator or dots. A 36-character UUID loses its four dashes below and ends up as the same
    // 32 digits as the plain form.
    if (!HexId().match(k).hasMatch() && !UuidText().match(k).hasMatch()) return false;
    folder = QString(k).remove(QLatin1Char('-')).toUpper();
    return true;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open, a
// short write or a failed commit leaves an existing picture as it was.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        SetError(error, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), f.errorString()));
        return false;
    }
    return true;
}

}  // namespace

QString ImageCacheFolder() { return ProgramPath(QStringLiteral("Cache\\Image\\")); }

bool IsImageCacheId(const QString& id) { return HexId().match(id.trimmed()).hasMatch(); }

// The nearest object that has the property wins, even if its value is an empty string, since that
// is still a valid QVariant. A null object or a chain without the property gives an empty key.
QString ImageTemplateKeyOf(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent()) {
        const QVariant key = o->property(ImageTemplateKeyProperty);
        if (key.isValid()) return key.toString();
    }
    return {};
}

QString ImageCacheFilePath(const QString& templateKey, const QString& id, QString* error) {
    if (!IsImageCacheId(id)) {
        SetError(error, QStringLiteral("元素 ID 不是 32 位十六进制数字，不写缓存图片：%1").arg(id.left(40)));
        return {};
    }
    QString folder;
    if (!TemplateFolderName(templateKey, folder)) {
        SetError(error, QStringLiteral("模板标识不能用作文件夹名，不写缓存图片：%1").arg(templateKey.left(40)));
        return {};
    }
    QString path = ImageCacheFolder();
    // Without a template key the picture goes straight into the image folder.
    if (!folder.isEmpty()) path += folder + QLatin1Char('/');
    return path + QStringLiteral("Image_JPG_%1.jpg").arg(id.trimmed());
}

bool WriteImageCacheFile(const QString& path, const QByteArray& jpeg, QString* error) {
    // This text replaces whatever error holds, so a caller passing on an empty path should keep
    // the earlier reason elsewhere.
    if (path.isEmpty() || jpeg.isEmpty()) {
        SetError(error, QStringLiteral("没有可写入缓存的图片"));
        return false;
    }
    const QString root = ImageCacheFolder();
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so repeated writes pass.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        SetError(error, QStringLiteral("无法创建图片缓存目录：%1").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    const QString note = root + QStringLiteral("目录说明.txt");
    if (!QFileInfo::exists(note)) {
        // A missing note costs nothing but the note; the picture is still written.
        WriteWhole(note, AnsiEncode(QStringLiteral("此目录为程序运行时的图片缓存目录\r\n程序运行时，不可删除文件\r\n")),
                   nullptr);
    }
    return WriteWhole(path, jpeg, error);
}
