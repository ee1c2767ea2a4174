// Arbitrary input as a page of the print history, shown as the history browser shows
// it: the picture's size taken from the head's paper or the items' extent, the page
// drawn through the installed renderer, the status texts. No input may crash, read
// outside its bytes, or give a picture outside 1..2048 pixels a side; a page is either
// shown on a picture of exactly that size or refused with a reason and no picture.
// The first byte picks the door:
//   0  the bytes as a page             2  the bytes as a zlib stream, as a compressed row
//   1  the bytes as a row's text       3  the bytes compressed and encoded as a row
//      (read plain and compressed)
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target historypage_fuzz
//   build-fuzz/fuzz/historypage_fuzz fuzz/corpus/historypage -max_total_time=60
#include "printing/PrintEngine.h"
#include "printing/block/PrintPage.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/history/HistoryPageView.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Font lookups fill fontconfig's and Qt's caches, which live as long as the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libQt6Gui\nleak:libglib\n"; }

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckView(const THistoryPageView& v) {
    if (v.Shown) {
        Check(v.Error.isEmpty());
        Check(!v.Picture.isNull());
        Check(v.Picture.width() >= 1 && v.Picture.width() <= MaxHistoryPictureSide);
        Check(v.Picture.height() >= 1 && v.Picture.height() <= MaxHistoryPictureSide);
    } else {
        Check(!v.Error.isEmpty());
        Check(v.Picture.isNull());
        Check(v.OffsetText.isEmpty() && v.PaperText.isEmpty());
    }
}

void CheckPage(const TPrintPage& page) {
    const QSize size = HistoryPictureSize(page);
    Check(size.width() >= 1 && size.width() <= MaxHistoryPictureSide);
    Check(size.height() >= 1 && size.height() <= MaxHistoryPictureSide);
    const THistoryPageView v = ViewHistoryPage(page);
    CheckView(v);
    if (v.Shown) {
        Check(v.Picture.size() == size);
        Check(v.OffsetText.isEmpty() == page.Head().IsLegacy());
    }
}

// A row's view agrees with decoding the row and viewing its page.
void CheckRow(bool gzip, const QString& text) {
    const THistoryPageView v = ViewStoredHistoryPage(gzip, text);
    CheckView(v);
    const auto page = DecodeStoredPage(gzip, text);
    if (!page) {
        Check(!v.Shown);
        return;
    }
    CheckPage(*page);
    Check(v.Shown == ViewHistoryPage(*page).Shown);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A program folder that is a file: the renderer's error log lines are dropped.
    setenv("KIVO_HOME", "/dev/null", 1);
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
    InstallPrintEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    switch (data[0] % 4) {
    case 0:
        if (const auto page = TPrintPage::FromBytes(bytes)) CheckPage(*page);
        break;
    case 1:
        CheckRow(false, QString::fromLatin1(bytes));
        CheckRow(true, QString::fromLatin1(bytes));
        break;
    case 2: CheckRow(true, QString::fromLatin1(bytes.toBase64())); break;
    case 3: CheckRow(true, QString::fromLatin1(qCompress(bytes).mid(4).toBase64())); break;
    }
    return 0;
}
