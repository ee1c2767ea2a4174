#include "elements/barcode/BarcodeDrawing.h"

#include "elements/barcode/BarcodeTypeTable.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

struct TextPiece {
    QString Text;
    double X;
    double From;
    double To;
};

// An edge of a piece of the human-readable line, in modules from the start of the bars
// or from their end.
struct PieceEdge {
    double Modules;
    bool FromEnd;
};

// Characters From .. From + Count - 1 of the text, drawn from Start, with the box
// behind them from Start to End.
struct PieceSpec {
    qsizetype From;
    qsizetype Count;
    PieceEdge Start;
    PieceEdge End;
};

// The pieces of a layout; none for a line centred under the bars.
struct LayoutSpec {
    std::array<PieceSpec, 4> Pieces;
    std::size_t Count;
};

// EAN/UPC digits stand at the places of their number sets, by TBarcodeTextLayout.
constexpr std::array<LayoutSpec, BarcodeTextLayoutCount> kLayouts{{
    {{}, 0},                                                                    // Centered
    {{{{0, 4, {3, false}, {30, false}}, {4, 4, {35, false}, {-4, true}}}}, 2},  // Ean8
    {{{{0, 1, {-8, false}, {-2, false}}, {1, 6, {3, false}, {44, false}}, {7, 6, {49, false}, {-4, true}}}},
     3},  // Ean13
    {{{{0, 1, {-8, false}, {-2, false}},
       {1, 5, {10, false}, {44, false}},
       {6, 5, {49, false}, {83, false}},
       {11, 1, {1, true}, {8, true}}}},
     4},                                                                     // UpcA
    {{{{0, 6, {3, false}, {44, false}}, {6, 1, {1, true}, {8, true}}}}, 2},  // UpcE
}};

// The pieces of the human-readable line in frame units (0 degrees: bars on top, text
// below, x along the bars).
std::vector<TextPiece> TextPieces(const TBarcodeEncoding& enc, int codeType, const QFontMetricsF& fm) {
    const QString& t = enc.ShownText;
    const double w = enc.DataWidth;
    const double m = enc.Modules.Modul;
    const TBarcodeTypeInfo* info = BarcodeTypeInfo(codeType);
    const LayoutSpec& layout =
        kLayouts[static_cast<std::size_t>(info ? info->TextLayout : TBarcodeTextLayout::Centered)];
    std::vector<TextPiece> pieces;
    if (layout.Count == 0) {
        pieces.push_back({t, std::trunc((w - fm.horizontalAdvance(t)) / 2), 0, w});
        return pieces;
    }
    auto at = [&](PieceEdge e) { return (e.FromEnd ? w : 0) + e.Modules * m; };
    for (std::size_t i = 0; i < layout.Count; ++i) {
        const PieceSpec& spec = layout.Pieces[i];
        // A UPC-E text without its check digit has no last piece.
        if (spec.From >= t.size()) continue;
        const double start = at(spec.Start);
        pieces.push_back({t.mid(spec.From, spec.Count), start, start, at(spec.End)});
    }
    return pieces;
}

// Frame (0 degrees, w x h) to the drawing turned by a quarter turn, counter-clockwise.
QTransform TurnTransform(int turn, double w, double h) {
    switch (turn) {
    case 90: return QTransform(0, -1, 1, 0, 0, w);
    case 180: return QTransform(-1, 0, 0, -1, w, h);
    case 270: return QTransform(0, 1, -1, 0, h, 0);
    default: return QTransform();
    }
}

}  // namespace

int QuarterTurn(double angle) {
    if (!std::isfinite(angle)) return -1;
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360.0;
    for (int k = 0; k <= 4; ++k)
        if (std::fabs(a - 90.0 * k) < 1e-9) return (k % 4) * 90;
    return -1;
}

int HumanTextHeight(int fontPointSize) {
    const int size = std::clamp(fontPointSize, 1, 1000);
    return 2 + (size * 96 * 2 + 72) / 144;  // points to pixels at 96 dpi, rounded
}

QColor BarcodeColor(int32_t color) {
    if (color >= 0) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const bool haveApp = QGuiApplication::instance() != nullptr;
    const QPalette palette = haveApp ? QGuiApplication::palette() : QPalette();
    switch (color & 0xFF) {
    case 5: return haveApp ? palette.color(QPalette::Base) : QColor(Qt::white);         // window
    case 13: return palette.color(QPalette::Highlight);                                 // highlight
    case 14: return palette.color(QPalette::HighlightedText);                           // highlight text
    case 15: return haveApp ? palette.color(QPalette::Button) : QColor(240, 240, 240);  // button face
    case 18: return palette.color(QPalette::ButtonText);                                // button text
    default: return haveApp ? palette.color(QPalette::WindowText) : QColor(Qt::black);
    }
}

TBarcodeStatus PaintBarcode(QPainter& painter, const QRect& rect, const TBarcodeEncoding& enc, const TBarcodeLook& look,
                            bool showText, int* dataHeight, const QString& className) {
    const int turn = QuarterTurn(look.Angle);
    if (turn < 0)
        return TBarcodeStatus::Fail(
            TBarcodeError::BadAngle,
            className + QStringLiteral(": 条码角度只能是 0、90、180 或 270 度，不能是 %1").arg(look.Angle));
    const int64_t right = int64_t(rect.left()) + rect.width();
    const int64_t bottom = int64_t(rect.top()) + rect.height();
    if (rect.width() <= 0 || rect.height() <= 0 || right <= 0 || bottom <= 0 || enc.DataWidth <= 0) return {};

    const double w = enc.DataWidth;
    const int th = HumanTextHeight(look.FontPointSize);
    const bool horizontal = turn == 0 || turn == 180;
    const double s = (horizontal ? rect.width() : rect.height()) / w;
    const double hd = std::nearbyint((horizontal ? rect.height() : rect.width()) / s);
    const double h = std::clamp(hd, 1.0, double(1 << 24));
    double barHeight = h;
    if (showText) barHeight = BarcodeTypeHasEanText(look.CodeType) ? h - th / 2 : h - th - 2;
    barHeight = std::max(0.0, barHeight);
    if (dataHeight) *dataHeight = int(barHeight);

    const double mw = horizontal ? w : h;
    const double mh = horizontal ? h : w;
    const QTransform toRect(rect.width() / mw, 0, 0, rect.height() / mh, rect.left(), rect.top());

    painter.save();
    painter.setTransform(TurnTransform(turn, w, h) * toRect, true);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);

    const QColor space = BarcodeColor(look.Color);
    const QColor bar = BarcodeColor(look.ColorBar);
    painter.fillRect(QRectF(0, 0, w, barHeight), space);
    const double shortHeight = std::floor(barHeight * 2 / 5);
    // A PDF or print engine (one that is not "extended") gets from fillRect the pen
    // taken off, the brush set, one rectangle drawn and both put back, all again for the
    // next bar. The bars make those same calls with the brush set once: each is still a
    // fill of its own, which a viewer or printer aligns to its pixels as a lone
    // rectangle. Other engines fill rectangles themselves (by rules of their own).
    const QPaintEngine* engine = painter.paintEngine();
    const bool direct = engine && !engine->isExtended();
    const QBrush brushBefore = painter.brush();
    if (direct) painter.setBrush(bar);
    auto fill = [&](const QRectF& r) {
        if (direct)
            painter.drawRect(r);
        else
            painter.fillRect(r, bar);
    };
    double x = 0;
    double runStart = -1;  // consecutive full bars are drawn as one rectangle
    for (char c : enc.Pattern) {
        const int ew = PatternElementWidth(c, enc.Modules);
        const bool full = c >= '5' && c <= '8';
        if (!full && runStart >= 0) {
            fill(QRectF(runStart, 0, x - runStart, barHeight));
            runStart = -1;
        }
        if (full && runStart < 0) runStart = x;
        if (c >= 'A' && c <= 'D') fill(QRectF(x, barHeight - shortHeight, ew, shortHeight));
        x += ew;
    }
    if (runStart >= 0) fill(QRectF(runStart, 0, x - runStart, barHeight));
    if (direct) painter.setBrush(brushBefore);

    if (showText) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(1, th - 2));
        font.setHintingPreference(QFont::PreferNoHinting);
        painter.setFont(font);
        const QFontMetricsF fm(font);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        for (const TextPiece& piece : TextPieces(enc, look.CodeType, fm)) {
            painter.fillRect(QRectF(piece.From, h - th - 2, piece.To + 1 - piece.From, th + 2), space);
            painter.setPen(BarcodeColor(look.FontColor));
            painter.drawText(QPointF(piece.X, h - th + fm.ascent()), piece.Text);
            painter.setPen(Qt::NoPen);
        }
    }
    painter.restore();
    return {};
}
