// Arbitrary bytes as a template package file: the header check, the digest test and
// the two text readers. No path may crash or read outside the input; a package that
// passes the check must give texts that fill exactly its two sizes, and writing its
// header back must give the same header bytes.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target package_fuzz
//   build-fuzz/fuzz/package_fuzz fuzz/corpus/package -max_total_time=60
#include "foundation/settings/CommonState.h"
#include "records/packages/PackageReader.h"
#include "records/packages/TemplatePackage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The readers must stay inside any block, checked or not.
    const TTemplateFileHeader any = ReadPackageHeader(bytes);
    (void)any.TitleText();
    (void)any.ContactText();
    (void)GetPackageTemplateXml(bytes, false);
    (void)GetPackageSettingsXml(bytes, true);
    (void)PackageTextDigest(bytes);

    const TPackageRefusal refusal = CheckPackageBytes(bytes, AppId);
    Check(refusal != TPackageRefusal::CannotOpen);
    Check((refusal == TPackageRefusal::None) == PackageRefusalMessage(refusal).isEmpty());
    if (refusal != TPackageRefusal::None) return 0;

    const TTemplateFileHeader h = ReadPackageHeader(bytes);
    Check(h.DataOffset == package_layout::kHeaderSize && h.XmlSize >= 0 && h.SettingsSize >= 0);
    Check(qint64{h.DataOffset} + h.XmlSize + h.SettingsSize == bytes.size());
    Check(bytes.size() <= kMaxPackageBytes);
    Check(GetPackageTemplateXml(bytes, true).size() == h.XmlSize);
    Check(GetPackageSettingsXml(bytes, true).size() == h.SettingsSize);
    Check(GetPackageTemplateXml(bytes, false).size() <= h.XmlSize / 2);
    Check(PackageTextDigest(bytes).size() == 32);
    (void)PackageDigestMatches(bytes);

    QByteArray again = bytes;
    WritePackageHeader(again, h);
    // Short strings come back clamped to their fields; only bytes behind a text's
    // length, the gaps and the padding may differ.
    Check(ReadPackageHeader(again).Title == h.Title);
    Check(CheckPackageBytes(again, AppId) == TPackageRefusal::None);
    return 0;
}
