/*
 * Admits or refuses a package file by its header before its texts are loaded. ReadPackageFile
 * reads the first 761 bytes, has CheckPackageHeader judge them against the file's size, and on
 * success reads the whole file and judges it again. The digest is a separate step:
 * PackageDigestMatches expects bytes that already passed these checks. PackageRefusalMessage turns
 * the outcome into text for the user.
 */
#include "records/packages/PackageReader.h"

#include "foundation/settings/CommonState.h"

#include <QFile>

using namespace package_layout;

namespace {

struct TRefusalText {
    TPackageRefusal Refusal;
    const char16_t* Text;
};

// OtherApplication has no entry because its message takes in AppTitle at run time; None has no
// entry either and so ends as an empty string.
constexpr TRefusalText kRefusalTexts[] = {
    {TPackageRefusal::CannotOpen, u"无法打开模板文件:\r\n"},
    {TPackageRefusal::Incomplete, u"读取模板不完整!"},
    {TPackageRefusal::TooLarge, u"文件过大,无法打开\r\n能够读取最大的模板: 8M =8388608字节"},
};

}  // namespace

QString PackageRefusalMessage(TPackageRefusal refusal, const QString& fileName) {
    if (refusal == TPackageRefusal::OtherApplication)
        return QStringLiteral("不是") + AppTitle + QStringLiteral("使用的模板");
    for (const TRefusalText& t : kRefusalTexts) {
        if (t.Refusal != refusal) continue;
        QString text = QString::fromUtf16(t.Text);
        if (refusal == TPackageRefusal::CannotOpen) text += fileName;
        return text;
    }
    return {};
}

TPackageRefusal CheckPackageHeader(const QByteArray& head, qint64 fileSize, int appId) {
    if (head.size() < kHeaderSize || fileSize < kHeaderSize) return TPackageRefusal::Incomplete;
    const TTemplateFileHeader h = ReadPackageHeader(head);
    if (static_cast<std::uint8_t>(head[kSignature]) != kPackageSignature.size() || h.Signature != kPackageSignature)
        return TPackageRefusal::Incomplete;
    if (h.DataOffset != kHeaderSize || h.XmlSize < 0 || h.SettingsSize < 0 || h.XmlSize % 2 != 0 ||
        h.SettingsSize % 2 != 0)
        return TPackageRefusal::Incomplete;
    // Summed in 64 bits, as two sizes near 2147483647 would overflow an int. Sizes 10 and 4 give
    // 761 + 10 + 4 = 775, which the file must measure exactly.
    const qint64 total = qint64{h.DataOffset} + h.XmlSize + h.SettingsSize;
    if (total > kMaxPackageBytes) return TPackageRefusal::TooLarge;
    if (h.AppId != appId) return TPackageRefusal::OtherApplication;
    if (total != fileSize) return TPackageRefusal::Incomplete;
    return TPackageRefusal::None;
}

bool PackageDigestMatches(const QByteArray& package) {
    const TTemplateFileHeader h = ReadPackageHeader(package);
    if (h.HasDigest == 0) return true;
    const QByteArray computed = PackageTextDigest(package);
    // The empty test keeps a digest that could not be computed from equalling an empty header
    // field.
    return !computed.isEmpty() && h.Digest.trimmed().toUpper() == computed.toUpper();
}

TPackageRefusal ReadPackageFile(const QString& fileName, int appId, QByteArray& package) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return TPackageRefusal::CannotOpen;
    const QByteArray head = file.read(kHeaderSize);
    const TPackageRefusal headRefusal = CheckPackageHeader(head, file.size(), appId);
    // Leaving here keeps a file longer than its header says, or above the limit, from being loaded
    // whole.
    if (headRefusal != TPackageRefusal::None) return headRefusal;
    if (!file.seek(0)) return TPackageRefusal::CannotOpen;
    // Checked again on the bytes read: the file may have changed since its header was.
    const QByteArray all = file.readAll();
    const TPackageRefusal refusal = CheckPackageBytes(all, appId);
    if (refusal == TPackageRefusal::None) package = all;
    return refusal;
}
