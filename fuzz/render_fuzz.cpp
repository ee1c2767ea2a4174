// Arbitrary bytes as a run of stored print items drawn on a small picture: damaged
// items are refused with a reason, and no item, however its fields are set, makes the
// renderer crash, read outside the item or hang.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target render_fuzz
//   build-fuzz/fuzz/render_fuzz fuzz/corpus/render -max_total_time=60
//
// Input: one byte for the layer and the offsets, then the items.
#include "printing/render/RenderHooks.h"
#include "printing/render/Renderer.h"

#include "elements/base/ElementHooks.h"
#include "elements/printitems/PrintItem.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

// Font lookups fill fontconfig's and Qt's caches, which live as long as the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libQt6Gui\nleak:libglib\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(*argc, *argv);
    // A cache that answers every key with the same small picture text.
    CachedImageProvider = [](const QString& key) { return key.size() > 3 ? QStringLiteral("/9j/4AAQ") : QString(); };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int layer = data[0] % 8;  // 7: a layer the renderer refuses
    const int offset = (data[0] & 0x80) ? -7 : 5;
    const auto* p = reinterpret_cast<const char*>(data + 1);
    auto left = static_cast<qsizetype>(size - 1);
    std::vector<TPrintItem> items;
    while (left > 0 && items.size() < 16) {
        auto item = TPrintItem::FromBytes(p, left);
        if (!item) break;
        p += item->Size();
        left -= item->Size();
        items.push_back(std::move(*item));
    }
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    const TRenderStatus st = RenderPrintItems(painter, items, static_cast<TPrintLayer>(layer), offset, offset);
    int itemIssues = 0;  // issues of the call itself (index -1) name no item
    for (const TRenderIssue& issue : st.Issues) {
        if (issue.Status.Ok() || issue.Status.Message.isEmpty()) std::abort();
        if (issue.ItemIndex >= 0) ++itemIssues;
    }
    if (st.ItemsDrawn + itemIssues > int(items.size())) std::abort();
    if (layer > plShape && (st.Issues.size() != 1 || !st.HasError(TRenderError::BadLayer) || st.ItemsDrawn != 0))
        std::abort();
    return 0;
}
