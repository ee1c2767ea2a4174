// Speed of the renderer on a waybill-sized page.
//
//   render_bench                   Google Benchmark: a 230 x 127 mm waybill of 60 items
//                                  (background picture, 2 barcodes, 16 lines, a shape,
//                                  40 texts) drawn on a 300-dpi QImage
//   render_bench --png=FILE        writes that page once as a PNG and exits
#include "printing/RenderHooks.h"
#include "printing/Renderer.h"

#include "elements/JpegImage.h"
#include "elements/PrintItem.h"
#include "elements/PrintItemRecords.h"
#include "elements/barcode/KivoBarcodeTypes.h"
#include "foundation/Base64.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kPageW = 869;  // 230 mm at 96 dpi
constexpr int kPageH = 480;  // 127 mm
constexpr int kDpi = 300;

TPrintItem Base(std::int32_t kind, TRect r) {
    TPrintItem item;
    item.SetKind(kind);
    item.SetPlacedRect(r);
    item.SetControlRect(r);
    return item;
}

TPrintItem Text(TRect r, const QString& text, int size = 10, int align = 1) {
    TPrintItem item = Base(pikText, r);
    item.SetFontName(QStringLiteral("宋体"));
    item.SetFontSize(size);
    item.SetRotated(true);
    item.SetHasHAlign(true);
    item.SetHAlign(align);
    SetPrintItemText(item, text);
    return item;
}

TPrintItem Line(TRect r, int type, int width = 1) {
    TPrintItem item = Base(pikLine, r);
    TPrintLineRecord line;
    line.LineType = type;
    line.PenWidth = width;
    SetPrintItemLine(item, line);
    return item;
}

// A light form picture of the page: tinted boxes and a logo-like block.
QString Background() {
    QImage img(kPageW, kPageH, QImage::Format_RGB32);
    img.fill(QColor(255, 252, 240));
    QPainter p(&img);
    p.fillRect(20, 20, 200, 60, QColor(240, 200, 200));
    for (int i = 0; i < 8; ++i) p.fillRect(20 + i * 105, 400, 90, 60, QColor(230, 240, 250 - i * 10));
    p.end();
    return QString::fromLatin1(Base64EncodeBytes(EncodeJpeg(img, 85), TBase64Alphabet::Safe));
}

std::vector<TPrintItem> Waybill() {
    std::vector<TPrintItem> items;
    TPrintItem bg = Base(pikPicture, {0, 0, kPageW, kPageH});
    bg.SetStretch(true);
    SetPrintItemText(bg, Background());
    items.push_back(bg);
    for (int i = 0; i < 8; ++i) items.push_back(Line({20, 90 + i * 40, 850, 91 + i * 40}, 0));
    for (int i = 0; i < 6; ++i) items.push_back(Line({20 + i * 166, 90, 21 + i * 166, 370}, 1, i == 0 ? 2 : 1));
    items.push_back(Line({20, 380, 850, 382}, 0, 2));
    items.push_back(Line({600, 20, 850, 80}, 3));
    TPrintItem frame = Base(pikShape, {15, 15, 855, 465});
    TPrintShapeRecord shape;
    shape.ShapeType = 2;
    shape.PenWidth = 2;
    SetPrintItemShape(frame, shape);
    items.push_back(frame);
    const char* labels[] = {"寄件人", "寄件电话", "寄件地址", "收件人", "收件电话", "收件地址", "物品名称", "件数",
                            "重量(kg)", "运费", "保价金额", "代收货款", "付款方式", "备注", "签收人", "日期",
                            "始发地", "目的地", "业务员", "单号"};
    const char* values[] = {"张三", "13800138000", "广东省深圳市南山区科技园南区一路 8 号", "李四", "0755-86001234",
                            "上海市浦东新区世纪大道 100 号 25 楼", "文件资料", "1", "0.5", "12.00", "2000.00",
                            "0.00", "寄付月结", "易碎 请轻放", "", "2024-05-18", "深圳", "上海", "王五",
                            "SF1234567890123"};
    for (int i = 0; i < 20; ++i) {
        const int col = i % 5, row = i / 5;
        const int x = 24 + col * 165, y = 96 + row * 70;
        items.push_back(Text({x, y, x + 60, y + 16}, QString::fromUtf8(labels[i]), 9));
        items.push_back(Text({x, y + 20, x + 160, y + 60}, QString::fromUtf8(values[i]), 10, i % 3 + 1));
    }
    TPrintItem code1 = Base(pikBarcode, {600, 400, 840, 460});
    code1.SetBarcodeType(bcCode128B);
    code1.SetFontSize(9);
    SetPrintItemData(code1, "SF1234567890123");
    items.push_back(code1);
    TPrintItem code2 = code1;
    code2.SetPlacedRect({240, 20, 560, 80});
    SetPrintItemData(code2, "KIVO-2024-000123");
    items.push_back(code2);
    return items;
}

QImage PageImage() {
    const double k = kDpi / 96.0;
    QImage img(int(kPageW * k + 0.5), int(kPageH * k + 0.5), QImage::Format_RGB32);
    const int dpm = static_cast<int>(kDpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

TRenderStatus RenderPage(QImage& img, const std::vector<TPrintItem>& items) {
    img.fill(Qt::white);
    QPainter p(&img);
    TRenderOptions options;
    options.FitDeviceDpi = true;
    return RenderPrintItems(p, items, plAll, 0, 0, options);
}

void BM_RenderWaybill300Dpi(benchmark::State& state) {
    const std::vector<TPrintItem> items = Waybill();
    QImage img = PageImage();
    for (auto _ : state) {
        const TRenderStatus st = RenderPage(img, items);
        if (!st.Ok()) {
            state.SkipWithError(st.ErrorText().toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_RenderWaybill300Dpi)->Unit(benchmark::kMillisecond);

// The same page without its background picture: what the texts, lines and barcodes cost.
void BM_RenderWaybillNoPicture300Dpi(benchmark::State& state) {
    std::vector<TPrintItem> items = Waybill();
    items.erase(items.begin());
    QImage img = PageImage();
    for (auto _ : state) {
        RenderPage(img, items);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_RenderWaybillNoPicture300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--png=", 6) != 0) continue;
        QImage img = PageImage();
        const TRenderStatus st = RenderPage(img, Waybill());
        if (!st.Ok()) std::fprintf(stderr, "%s\n", st.ErrorText().toLocal8Bit().constData());
        return img.save(QString::fromLocal8Bit(argv[i] + 6)) && st.Ok() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
