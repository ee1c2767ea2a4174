/*
 * Builds the inputs and test doubles for print-block tests. Item, Text and BackgroundKey make
 * single items, List gathers them, Block packs the list and Page puts a head on the block. Golden
 * holds expected bytes to compare with, FakeDevice answers metric queries but has no engine to
 * draw with, and RecordingTarget takes the printer's place, drawing on a bitmap and counting
 * calls.
 */
#pragma once
// Items, blocks, pages and devices for the print-block tests.
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"
#include "printing/block/PrintBlock.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintPage.h"
#include "printing/printers/PrintTarget.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <memory>
#include <string>
#include <vector>

namespace print_test {

// Expected bytes written by hand at the offsets of the format tables.
struct Golden {
    QByteArray bytes;
    explicit Golden(qsizetype size) : bytes(size, '\0') {}
    // Writes the low width bytes of value, lowest first: Le(4, 0x1234, 2) puts 0x34 at offset 4
    // and 0x12 at 5. offset + width must stay within the size given to the constructor. Returning
    // *this lets writes be chained.
    Golden& Le(qsizetype offset, qint64 value, int width) {
        for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return *this;
    }
    Golden& Raw(qsizetype offset, const QByteArray& b) {
        for (qsizetype i = 0; i < b.size(); ++i) bytes[offset + i] = b[i];
        return *this;
    }
};

inline std::string Hex(const QByteArray& b) { return b.toHex(' ').toStdString(); }

inline std::unique_ptr<TPrintItem> Item(std::int32_t kind, TRect placed, qsizetype payload = 0) {
    auto item = std::make_unique<TPrintItem>(payload);
    item->SetKind(kind);
    item->SetPlacedRect(placed);
    return item;
}

inline std::unique_ptr<TPrintItem> Text(const QString& text, TRect placed = {0, 0, 10, 10}) {
    auto item = Item(pikText, placed);
    SetPrintItemText(*item, text);
    return item;
}

inline std::unique_ptr<TPrintItem> BackgroundKey(const QString& key, TRect placed) {
    auto item = Item(pikCachedPicture, placed);
    SetPrintItemKey(*item, key);
    return item;
}

// Items are held by unique_ptr and cannot be copied, so they are taken by value and moved in one
// at a time. The fold runs left to right, which makes the argument order the list order.
template <typename... Items>
TPrintItemList List(Items... items) {
    TPrintItemList list;
    (list.push_back(std::move(items)), ...);
    return list;
}

inline std::unique_ptr<TPrintBlock> Block(const TPrintItemList& items) { return PackPrintBlock(items, 42000.5); }

inline TPrintPage Page(const TPrintBlock& block) {
    TPrintPageHead head;
    head.SetTitle(QStringLiteral("运单"));
    head.SetScaleX(1.0f);
    head.SetScaleY(1.0f);
    return TPrintPage(head, block);
}

// A paint device that reports any resolution, 0 included.
class FakeDevice : public QPaintDevice {
public:
    FakeDevice(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmDpiX:
        case PdmPhysicalDpiX: return dpiX_;
        case PdmDpiY:
        case PdmPhysicalDpiY: return dpiY_;
        case PdmWidth:
        case PdmHeight: return 100;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int dpiX_;
    int dpiY_;
};

// A bitmap of the given resolution.
inline QImage ImageAtDpi(int dpi, int width = 200, int height = 200) {
    QImage image(width, height, QImage::Format_RGB32);
    // QImage keeps dots per metre as a whole number, so the value is rounded: 96 dpi is 3779.53
    // per metre and is stored as 3780, not 3779.
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    return image;
}

// A printer that draws on a bitmap and records what it was asked.
class RecordingTarget : public TPrintTarget {
public:
    explicit RecordingTarget(int dpi) : image(ImageAtDpi(dpi)) {}

    void SetTitle(const QString& t) override { title = t; }
    bool SetCustomPaperSize(int w, int l) override {
        paper.push_back({w, l});
        return true;
    }
    // The target keeps the painter and lends it out until EndDoc or AbortDoc destroys it. A
    // refused start still counts in begun.
    QPainter* BeginDoc(QString* error) override {
        ++begun;
        if (refuseBegin) {
            if (error) *error = QStringLiteral("refused");
            return nullptr;
        }
        painter = std::make_unique<QPainter>(&image);
        return painter.get();
    }
    // The painter is let go even when the job is refused, which ends the drawing on image.
    bool EndDoc(QString* error) override {
        ++ended;
        painter.reset();
        if (refuseEnd && error) *error = QStringLiteral("job refused");
        return !refuseEnd;
    }
    void AbortDoc() override {
        ++aborted;
        painter.reset();
    }

    // Declared before painter so that it is destroyed after it; a QPainter must not outlive its
    // device.
    QImage image;
    std::unique_ptr<QPainter> painter;
    QString title;
    std::vector<std::pair<int, int>> paper;
    int begun = 0;
    int ended = 0;
    int aborted = 0;
    bool refuseBegin = false;
    bool refuseEnd = false;
};

}  // namespace print_test
