#pragma once
// Items, canvases and pixel probes of the renderer tests.
#include "printing/render/RenderHooks.h"
#include "printing/render/Renderer.h"

#include "elements/barcode/KivoBarcodeTypes.h"
#include "elements/pictures/JpegImage.h"
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/encoding/Base64.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QString>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace render_test {

inline TPrintItem Item(std::int32_t kind, TRect rect) {
    TPrintItem item;
    item.SetKind(kind);
    item.SetPlacedRect(rect);
    item.SetControlRect(rect);
    return item;
}

inline TPrintItem Text(TRect rect, const QString& text, const QString& font = QStringLiteral("宋体"), int size = 12) {
    TPrintItem item = Item(pikText, rect);
    item.SetFontName(font);
    item.SetFontSize(size);
    item.SetRotated(true);
    SetPrintItemText(item, text);
    return item;
}

inline TPrintItem Line(TRect rect, int lineType, int width = 1, int style = 0, TColor color = 0) {
    TPrintItem item = Item(pikLine, rect);
    TPrintLineRecord line;
    line.LineType = lineType;
    line.PenWidth = width;
    line.PenStyle = style;
    line.PenColor = color;
    SetPrintItemLine(item, line);
    return item;
}

// shapeCode as stored: 1 ellipse, 2 rectangle, 3 rounded rectangle, 4 rounded square,
// 5 square, others circle.
inline TPrintItem Shape(TRect rect, int shapeCode, int width = 1, bool fill = false, int style = 0, TColor color = 0) {
    TPrintItem item = Item(pikShape, rect);
    TPrintShapeRecord shape;
    shape.ShapeType = shapeCode;
    shape.PenWidth = width;
    shape.PenStyle = style;
    shape.PenColor = color;
    shape.FullFill = fill;
    SetPrintItemShape(item, shape);
    return item;
}

// A solid picture as Base64 JPEG text ("_" for the 63rd digit, as stored).
inline QString JpegBase64(const QImage& image) {
    return QString::fromLatin1(Base64EncodeBytes(EncodeJpeg(image, 100), TBase64Alphabet::Safe));
}
inline QString SolidJpegBase64(int w, int h, QColor color) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    return JpegBase64(img);
}

inline TPrintItem Picture(TRect rect, const QString& base64, bool stretch) {
    TPrintItem item = Item(pikPicture, rect);
    item.SetStretch(stretch);
    SetPrintItemText(item, base64);
    return item;
}

inline TPrintItem CachedPicture(TRect rect, const QString& key) {
    TPrintItem item = Item(pikCachedPicture, rect);
    item.SetStretch(true);
    SetPrintItemKey(item, key);
    return item;
}

inline TPrintItem Barcode(TRect rect, const QByteArray& data, int type = bcCode128B) {
    TPrintItem item = Item(pikBarcode, rect);
    item.SetFontName(QStringLiteral("Arial"));
    item.SetFontSize(9);
    item.SetRotated(true);
    item.SetBarcodeType(type);
    SetPrintItemData(item, data);
    return item;
}

inline QImage Canvas(int w, int h, int dpi = 96) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

inline TRenderStatus Render(QImage& img, const std::vector<TPrintItem>& items, TPrintLayer layer = plAll, int x = 0,
                            int y = 0, TRenderOptions options = {}) {
    QPainter p(&img);
    return RenderPrintItems(p, items, layer, x, y, options);
}

// Dark and without colour: text, lines and bars.
inline bool IsInk(QRgb c) { return qRed(c) < 160 && qGreen(c) < 160 && qBlue(c) < 160; }
inline bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

// Bounding box of the pixels that pass the test; null when there is none.
inline QRect PixelBox(const QImage& img, const std::function<bool(QRgb)>& test = IsInk, QRect area = {}) {
    if (area.isNull()) area = img.rect();
    area &= img.rect();
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!test(row[x])) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    return x0 == INT_MAX ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

inline int CountPixels(const QImage& img, const std::function<bool(QRgb)>& test = IsInk, QRect area = {}) {
    if (area.isNull()) area = img.rect();
    area &= img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(img.pixel(x, y)) ? 1 : 0;
    return n;
}

inline bool AllWhite(const QImage& img) {
    return CountPixels(img, [](QRgb c) { return c != qRgb(255, 255, 255); }) == 0;
}

struct ProcessResult {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

inline ProcessResult RunProcess(const QString& program, const QStringList& args, int timeoutMs = 60000) {
    QProcess p;
    p.start(program, args);
    ProcessResult r;
    if (!p.waitForStarted(timeoutMs) || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.Err = "cannot run " + program.toUtf8();
        return r;
    }
    r.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

// zbarimg's decoded data, one entry per symbol ("type:data" lines with --raw stripped
// of the type).
inline QStringList Zbar(const QString& file) {
    const ProcessResult r =
        RunProcess(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    QStringList out;
    for (const QByteArray& line : r.Out.split('\n'))
        if (!line.isEmpty()) out << QString::fromUtf8(line);
    return out;
}

}  // namespace render_test
