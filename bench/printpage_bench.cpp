// The history's share of every printed page: packing a waybill's items into a block,
// putting it behind its page head, compressing it at zlib's best level and encoding
// the row text. A waybill: 56 texts, 2 barcodes, 3 lines and the background key.
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target printpage_bench && build-release/bench/printpage_bench
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintPage.h"
#include "printing/block/StoredPageCodec.h"

#include <benchmark/benchmark.h>

namespace {

// Gives an item what all kinds share here: font, kind and one rectangle used both as placed and as
// control rectangle. The caller then adds the content that belongs to the kind, such as a text, a
// line or barcode data.
std::unique_ptr<TPrintItem> NewItem(std::int32_t kind, TRect rect) {
    auto item = std::make_unique<TPrintItem>();
    item->SetFontName(QStringLiteral("宋体"));
    item->SetFontSize(10);
    item->SetKind(kind);
    item->SetPlacedRect(rect);
    item->SetControlRect(rect);
    return item;
}

// Builds 1 + 3 + 56 + 2 = 62 items, with the background key first. Nothing in it is random, so
// both benchmarks work on the same content.
TPrintItemList Waybill() {
    TPrintItemList items;
    auto key = NewItem(pikCachedPicture, {0, 0, 870, 480});
    SetPrintItemKey(*key, QStringLiteral("9e107d9d372bb6826bd81d3542a419d6"));
    items.push_back(std::move(key));
    for (int i = 0; i < 3; ++i) {
        auto line = NewItem(pikLine, {20, 100 + 120 * i, 850, 101 + 120 * i});
        SetPrintItemLine(*line, {0, 0, false, 1, 0});
        items.push_back(std::move(line));
    }
    const QStringList fields = {QStringLiteral("寄件人: 李四"),
                                QStringLiteral("电话: 021-5555-0101"),
                                QStringLiteral("地址: 上海市浦东新区世纪大道100号环球金融中心"),
                                QStringLiteral("收件人: 张三"),
                                QStringLiteral("手机: 138-0013-8000"),
                                QStringLiteral("地址: 广东省深圳市南山区科技园南区高新南一道"),
                                QStringLiteral("物品: 文件"),
                                QStringLiteral("重量: 1.5 kg")};
    for (int i = 0; i < 56; ++i) {
        // Four columns 200 apart and 14 rows 32 apart, as left, top, right, bottom. Item 5 is in
        // column 1 of row 1 and gets {230, 52, 420, 78}; the last row ends at 462, inside the
        // background's 480.
        auto text = NewItem(pikText, {30 + (i % 4) * 200, 20 + (i / 4) * 32, 220 + (i % 4) * 200, 46 + (i / 4) * 32});
        // The eight fields come round seven times; the number at the end keeps the repeats from
        // being identical, which would make the page easier to compress.
        SetPrintItemText(*text, fields[i % fields.size()] + QString::number(i));
        items.push_back(std::move(text));
    }
    for (int i = 0; i < 2; ++i) {
        auto barcode = NewItem(pikBarcode, {500, 380 + 50 * i, 850, 420 + 50 * i});
        SetPrintItemData(*barcode, QByteArray("SF1234567890") + QByteArray::number(i));
        items.push_back(std::move(barcode));
    }
    return items;
}

// At 96 units to the inch, 230 x 127 mm is about 869 x 480, which agrees with the rectangle of the
// background item.
TPrintPageHead Head() {
    TPrintPageHead head;
    head.SetTitle(QStringLiteral("顺丰速运面单"));
    head.SetScaleX(1.0f);
    head.SetScaleY(1.0f);
    head.SetPaperWidthMm(230);
    head.SetPaperHeightMm(127);
    return head;
}

// Items and head are prepared outside the loop; packing, building the page, encoding and freeing
// the results are timed. The sizes are kept from the last pass, which is enough because every pass
// has the same input.
void BM_StoreWaybillPage(benchmark::State& state) {
    const TPrintItemList items = Waybill();
    const TPrintPageHead head = Head();
    qsizetype pageSize = 0;
    qsizetype textSize = 0;
    for (auto _ : state) {
        const auto block = PackPrintBlock(items);
        const TPrintPage page(head, *block);
        const QByteArray text = EncodeStoredPage(page, true);
        benchmark::DoNotOptimize(text.constData());
        // The size before encoding: the offset of the block within the page plus the block itself.
        // Set against row_chars, it shows what compression and text encoding make of a page.
        pageSize = page.BlockOffset() + block->Size();
        textSize = text.size();
    }
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["page_bytes"] = static_cast<double>(pageSize);
    state.counters["row_chars"] = static_cast<double>(textSize);
}
BENCHMARK(BM_StoreWaybillPage)->Unit(benchmark::kMillisecond);

// The way back, as the history browser and the reprint read a row.
void BM_ReadWaybillRow(benchmark::State& state) {
    // The row is encoded once, untimed, so the loop measures decoding and the freeing of the
    // decoded page. The flag given to DecodeStoredPage is the same as the one used for encoding.
    const auto block = PackPrintBlock(Waybill());
    const QByteArray text = EncodeStoredPage(TPrintPage(Head(), *block), true);
    for (auto _ : state) {
        const auto page = DecodeStoredPage(true, text);
        benchmark::DoNotOptimize(page.get());
    }
}
BENCHMARK(BM_ReadWaybillRow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
