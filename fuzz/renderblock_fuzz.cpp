// Arbitrary bytes as a stored print block drawn through the block renderer: a block
// that disagrees with itself is refused whole and puts not one pixel on the page, a
// sound one is drawn item by item, and nothing makes the renderer crash or read
// outside the block.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target renderblock_fuzz
//   build-fuzz/fuzz/renderblock_fuzz fuzz/corpus/renderblock -max_total_time=60
//
// Input: one byte for the layer and the offsets, then the block. A block the reader
// accepts is then damaged by the bytes after it, eight at a time (an offset into the
// block and a 32-bit value written there), so that the renderer sees blocks whose
// sizes, counts and items disagree in every way after they were read.
#include "printing/PrintEngine.h"
#include "printing/block/PrintBlock.h"
#include "printing/render/BlockRenderer.h"

#include "elements/base/ElementHooks.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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

std::uint32_t LoadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

bool AllWhite(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The installed renderer writes what it refuses to the error log. A program folder
    // that is a file keeps the log folder from being made at all, so the lines are
    // dropped (after one note on stderr) and no run, however it ends, leaves a folder
    // behind or writes next to the binary.
    setenv("KIVO_HOME", "/dev/null", 1);
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
    InstallPrintEngine();
    CachedImageProvider = [](const QString& key) { return key.size() > 3 ? QStringLiteral("/9j/4AAQ") : QString(); };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int layer = data[0] % 8;  // 7: a layer the renderer refuses
    const int offset = (data[0] & 0x80) ? -7 : 5;
    const auto* p = reinterpret_cast<const char*>(data + 1);
    const auto n = static_cast<qsizetype>(size - 1);
    auto block = TPrintBlock::FromBytes(p, n);
    if (!block) return 0;
    const qsizetype total = block->Size();
    for (qsizetype at = total; at + 8 <= n; at += 8) {
        const auto* patch = data + 1 + at;
        const qsizetype where = static_cast<qsizetype>(LoadU32(patch) % std::uint32_t(total));
        if (where + 4 <= total)
            block->SetI32(where, static_cast<std::int32_t>(LoadU32(patch + 4)));
        else
            block->SetU8(where, patch[4]);
    }
    const bool sound = block->IsConsistent();

    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    const TRenderStatus st = RenderPrintBlock(painter, block.get(), static_cast<TPrintLayer>(layer), offset, offset);
    for (const TRenderIssue& issue : st.Issues) Check(!issue.Status.Ok() && !issue.Status.Message.isEmpty());
    if (layer > plShape) {
        // An unknown layer is refused before the block is looked at, sound or not.
        Check(st.Issues.size() == 1 && st.HasError(TRenderError::BadLayer) && st.ItemsDrawn == 0);
        Check(CheckPrintBlock(block.get(), static_cast<TPrintLayer>(layer), offset, offset)
                  .HasError(TRenderError::BadLayer));
        Check(!RenderBlockOnDevice(painter, *block, layer, QPoint(offset, offset)));
        painter.end();
        Check(AllWhite(img));
        return 0;
    }
    Check(!st.HasError(TRenderError::BadLayer));
    Check(st.HasError(TRenderError::BadBlock) == !sound);
    if (!sound) {
        Check(st.Issues.size() == 1 && st.ItemsDrawn == 0);
        Check(!RenderBlockOnDevice(painter, *block, layer, QPoint(offset, offset)));
        painter.end();
        Check(AllWhite(img));
        return 0;
    }
    Check(st.ItemsDrawn + int(st.Issues.size()) <= block->ItemCount());
    // The installed renderer draws the block only when it can draw every item.
    const bool whole = CheckPrintBlock(block.get(), static_cast<TPrintLayer>(layer), offset, offset).Ok();
    img.fill(Qt::white);
    Check(RenderBlockOnDevice(painter, *block, layer, QPoint(offset, offset)) == whole);
    painter.end();
    if (!whole) Check(AllWhite(img));
    return 0;
}
