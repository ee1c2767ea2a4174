/*
 * Builds one waybill as a list of print items and packs it into a print block. Small helpers make
 * the items by kind, Waybill places them in design pixels, and WaybillBlock moves them into the
 * list that is packed. For a given background only the row number varies the content, so blocks of
 * different rows keep the same layout and item count.
 */
#pragma once
// The waybill the print benchmarks draw: 230 x 127 mm, 60 items (a background
// picture, 2 barcodes, 16 lines, a shape, 40 texts) in design pixels. The row number
// goes into the waybill number, its barcode and the sender's phone, as in a
// continuous run over bound rows.
#include "elements/barcode/KivoBarcodeTypes.h"
#include "elements/pictures/JpegImage.h"
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"
#include "foundation/encoding/Base64.h"
#include "printing/block/PrintBlock.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace bench_waybill {

// 230 / 25.4 * 96 is 869.3, cut to 869, and 127 / 25.4 * 96 is exactly 480. The millimetre
// constants below must change together with these.
constexpr int kPageW = 869;  // 230 mm at 96 dpi
constexpr int kPageH = 480;  // 127 mm
constexpr double kPageWmm = 230;
constexpr double kPageHmm = 127;

inline TPrintItem Base(std::int32_t kind, TRect r) {
    TPrintItem item;
    item.SetKind(kind);
    item.SetPlacedRect(r);
    item.SetControlRect(r);
    return item;
}

inline TPrintItem Text(TRect r, const QString& text, int size = 10, int align = 1) {
    TPrintItem item = Base(pikText, r);
    item.SetFontName(QStringLiteral("宋体"));
    item.SetFontSize(size);
    item.SetRotated(true);
    item.SetHasHAlign(true);
    item.SetHAlign(align);
    SetPrintItemText(item, text);
    return item;
}

inline TPrintItem Line(TRect r, int type, int width = 1) {
    TPrintItem item = Base(pikLine, r);
    TPrintLineRecord line;
    line.LineType = type;
    line.PenWidth = width;
    SetPrintItemLine(item, line);
    return item;
}

// A light form picture of the page: tinted boxes and a logo-like block.
inline QString Background() {
    QImage img(kPageW, kPageH, QImage::Format_RGB32);
    img.fill(QColor(255, 252, 240));
    QPainter p(&img);
    p.fillRect(20, 20, 200, 60, QColor(240, 200, 200));
    // Eight boxes 105 pixels apart, the last from x = 755 to 845 and so still on the page; their
    // blue falls from 250 to 180.
    for (int i = 0; i < 8; ++i) p.fillRect(20 + i * 105, 400, 90, 60, QColor(230, 240, 250 - i * 10));
    p.end();
    return QString::fromLatin1(Base64EncodeBytes(EncodeJpeg(img, 85), TBase64Alphabet::Safe));
}

// The default background is evaluated anew on each call that omits it, which paints and encodes
// the picture again. A caller building many rows can make it once and pass it in.
inline std::vector<TPrintItem> Waybill(int row = 0, const QString& background = Background()) {
    std::vector<TPrintItem> items;
    TPrintItem bg = Base(pikPicture, {0, 0, kPageW, kPageH});
    bg.SetStretch(true);
    SetPrintItemText(bg, background);
    items.push_back(bg);
    // The horizontals run from y = 90 to 370 and the verticals below from x = 20 to 850, so
    // together they close the grid.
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
    // The row is added to a 13-digit base: row 7 gives SF1234567890130.
    const QString number = QStringLiteral("SF%1").arg(1234567890123LL + row, 13, 10, QLatin1Char('0'));
    const char* labels[] = {"寄件人", "寄件电话", "寄件地址", "收件人",   "收件电话", "收件地址", "物品名称",
                            "件数",   "重量(kg)", "运费",     "保价金额", "代收货款", "付款方式", "备注",
                            "签收人", "日期",     "始发地",   "目的地",   "业务员",   "单号"};
    // Values pair with the labels by index, so both arrays need 20 entries in the same order. The
    // remainder keeps the phone's suffix to eight digits: row 42 gives 13800000042.
    const QString values[] = {QStringLiteral("张三"),
                              QStringLiteral("138%1").arg(row % 100000000, 8, 10, QLatin1Char('0')),
                              QStringLiteral("广东省深圳市南山区科技园南区一路 8 号"),
                              QStringLiteral("李四"),
                              QStringLiteral("0755-86001234"),
                              QStringLiteral("上海市浦东新区世纪大道 100 号 25 楼"),
                              QStringLiteral("文件资料"),
                              QStringLiteral("1"),
                              QStringLiteral("0.5"),
                              QStringLiteral("12.00"),
                              QStringLiteral("2000.00"),
                              QStringLiteral("0.00"),
                              QStringLiteral("寄付月结"),
                              QStringLiteral("易碎 请轻放"),
                              QString(),
                              QStringLiteral("2024-05-18"),
                              QStringLiteral("深圳"),
                              QStringLiteral("上海"),
                              QStringLiteral("王五"),
                              number};
    for (int i = 0; i < 20; ++i) {
        // Five columns by four rows, the label above its value. For i = 7 the cell is column 2,
        // row 1, so x = 354 and y = 166, and the value gets alignment 2.
        const int col = i % 5, row5 = i / 5;
        const int x = 24 + col * 165, y = 96 + row5 * 70;
        items.push_back(Text({x, y, x + 60, y + 16}, QString::fromUtf8(labels[i]), 9));
        items.push_back(Text({x, y + 20, x + 160, y + 60}, values[i], 10, i % 3 + 1));
    }
    TPrintItem code1 = Base(pikBarcode, {600, 400, 840, 460});
    code1.SetBarcodeType(bcCode128B);
    code1.SetFontSize(9);
    SetPrintItemData(code1, number.toLatin1());
    items.push_back(code1);
    // The copy takes over the barcode type and font size, then gets its own place and data; row 42
    // encodes KIVO-2024-000042.
    TPrintItem code2 = code1;
    code2.SetPlacedRect({240, 20, 560, 80});
    SetPrintItemData(code2, QByteArrayLiteral("KIVO-2024-") + QByteArray::number(row).rightJustified(6, '0'));
    items.push_back(code2);
    return items;
}

inline std::unique_ptr<TPrintBlock> WaybillBlock(int row = 0, const QString& background = Background()) {
    TPrintItemList list;
    // The loop keeps the temporary vector alive until it ends, so its items can be moved out
    // instead of copied.
    for (TPrintItem& item : Waybill(row, background)) list.push_back(std::make_unique<TPrintItem>(std::move(item)));
    return TPrintBlock::Pack(list, 45400.5);
}

}  // namespace bench_waybill
