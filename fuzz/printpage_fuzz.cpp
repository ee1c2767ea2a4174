// Arbitrary input as a stored page, through every door the history and the preview
// open: the page bytes themselves, the Base64 text of a row (plain or compressed), and
// compressed bytes. No door may crash, read outside its input or build more than the
// limit; a page accepted by one door must be accepted alike by the others.
// The first byte picks the door:
//   0  the bytes as a page            2  the bytes as a zlib stream (and its Base64)
//   1  the bytes as a row's text      3  the bytes compressed and encoded as a row
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target printpage_fuzz
//   build-fuzz/fuzz/printpage_fuzz fuzz/corpus/printpage -max_total_time=60
#include "foundation/encoding/Base64.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintPage.h"
#include "printing/block/StoredPageCodec.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qsizetype kLimit = qsizetype(1) << 20;

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckStatus(const std::unique_ptr<TPrintPage>& page, const TStoredPageStatus& status) {
    Check((page != nullptr) == status.Ok());
    Check(status.Ok() || !status.Message.isEmpty());
    if (page) Check(page->Bytes().size() <= kLimit);
}

void CheckPage(const QByteArray& bytes) {
    QString error;
    const auto page = TPrintPage::FromBytes(bytes, &error);
    if (!page) {
        Check(!error.isEmpty());
        return;
    }
    Check(page->Bytes() == bytes);
    Check(page->BlockOffset() == (page->Head().IsLegacy() ? 158 : 314));
    Check(page->Block().IsConsistent());
    (void)page->Head().Title();
    if (bytes.size() > kLimit) return;
    for (const bool compress : {false, true}) {
        const QByteArray text = EncodeStoredPage(*page, compress);
        TStoredPageStatus status;
        const auto back = DecodeStoredPage(compress, text, &status, kLimit);
        Check(back && back->Bytes() == bytes);
    }
    TPrintBlock block = page->Block();
    Check(PrepareBlockForView(&block, false, QString()));
    Check(ScalePrintBlock(&block, page->Head().ScaleX(), page->Head().ScaleY()));
}

QByteArray Compress(const QByteArray& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
              static_cast<uLong>(bytes.size()), 9);
    out.resize(static_cast<qsizetype>(size));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    TStoredPageStatus status;
    switch (data[0] & 3) {
    case 0: CheckPage(bytes); break;
    case 1: {
        for (const bool gzip : {false, true}) {
            const auto page = DecodeStoredPage(gzip, bytes, &status, kLimit);
            CheckStatus(page, status);
        }
        // The same text as characters (the database hands rows over as text).
        const auto page = DecodeStoredPage(true, QString::fromLatin1(bytes), &status, kLimit);
        CheckStatus(page, status);
        break;
    }
    case 2: {
        QByteArray out;
        const bool ok = InflateBuffer(bytes, kLimit, out, &status);
        Check(ok == status.Ok() && out.size() <= kLimit && (ok || out.isEmpty()));
        const auto page = DecodeStoredPage(true, Base64EncodeBytes(bytes, TBase64Alphabet::Safe), &status, kLimit);
        CheckStatus(page, status);
        if (page) Check(ok && page->Bytes() == out);
        break;
    }
    case 3: {
        const auto page = DecodeStoredPage(true, Base64EncodeBytes(Compress(bytes)), &status, kLimit);
        CheckStatus(page, status);
        // Well inside the limit, compression changes nothing about what is accepted.
        if (bytes.size() <= kLimit / 2) Check((page != nullptr) == (TPrintPage::FromBytes(bytes) != nullptr));
        if (page) Check(page->Bytes() == bytes);
        break;
    }
    }
    return 0;
}
