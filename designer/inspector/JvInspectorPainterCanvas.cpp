/*
 * Draws for the grid's painters and items through a QPainter, resolving colours against the
 * palette at each call, so a change to the brush, pen or font field shows from the next drawing
 * call on. The line position is kept here rather than in the painter and carries over from one
 * line to the next. Lines and text put the painter's own state back afterwards. A shared stack
 * saves and restores the three fields by index.
 */
#include "designer/inspector/JvInspectorPainterCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

TInspectorCanvas::TInspectorCanvas(QPainter& painter, const QPalette& palette) : painter_(painter), palette_(palette) {}

QColor TInspectorCanvas::ColorOf(TColor color) const { return QColorOfColor(color, palette_); }

void TInspectorCanvas::FillRect(const QRect& rect) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    painter_.fillRect(rect, ColorOf(BrushColor));
}

void TInspectorCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TInspectorCanvas::LineTo(int x, int y) {
    // Pixels from the pen position up to, not including, (x, y).
    const QColor c = ColorOf(PenColor);
    const int dx = x - penX_, dy = y - penY_;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps > 0) {
        painter_.save();
        painter_.setPen(QPen(c, 0));
        if (dx == 0 || dy == 0) {
            // The last pixel lies one step short of the end point: from (2, 5) to (6, 5) steps is
            // 4 and ex is 5, so x 2 to 5 are filled. A QRect made from two points includes both
            // corners, and the min and max below order them for lines running left or up.
            const int ex = penX_ + (steps - 1) * (dx > 0 ? 1 : dx < 0 ? -1 : 0);
            const int ey = penY_ + (steps - 1) * (dy > 0 ? 1 : dy < 0 ? -1 : 0);
            painter_.fillRect(QRect(QPoint(std::min(penX_, ex), std::min(penY_, ey)),
                                    QPoint(std::max(penX_, ex), std::max(penY_, ey))),
                              c);
        } else {
            for (int i = 0; i < steps; ++i) painter_.drawPoint(penX_ + dx * i / steps, penY_ + dy * i / steps);
        }
        painter_.restore();
    }
    penX_ = x;
    penY_ = y;
}

void TInspectorCanvas::Pixel(int x, int y, TColor color) { painter_.fillRect(x, y, 1, 1, ColorOf(color)); }

void TInspectorCanvas::ApplyFont() {
    painter_.setFont(Font.Font);
    painter_.setPen(ColorOf(Font.Color));
}

void TInspectorCanvas::TextRect(const QRect& rect, int x, int y, const QString& text) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    painter_.save();
    painter_.setClipRect(rect);
    ApplyFont();
    const QFontMetrics fm(Font.Font);
    // drawText takes the baseline, so the ascent is added to make y the top of the text.
    painter_.drawText(x, y + fm.ascent(), text);
    painter_.restore();
}

void TInspectorCanvas::TextEndEllipsis(const QRect& rect, const QString& text) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    painter_.save();
    painter_.setClipRect(rect);
    ApplyFont();
    const QFontMetrics fm(Font.Font);
    painter_.drawText(rect.left(), rect.top() + fm.ascent(), fm.elidedText(text, Qt::ElideRight, rect.width()));
    painter_.restore();
}

void TInspectorCanvas::TextWordWrap(const QRect& rect, const QString& text) {
    if (rect.width() <= 0 || rect.height() <= 0) return;
    painter_.save();
    painter_.setClipRect(rect);
    ApplyFont();
    painter_.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter_.restore();
}

int TInspectorCanvas::TextHeight() const { return QFontMetrics(Font.Font).height(); }

int TInspectorCanvas::TextWidth(const QString& text) const { return QFontMetrics(Font.Font).horizontalAdvance(text); }

void TInspectorCanvas::DrawPixmap(const QRect& dest, const QPixmap& pixmap, const QRect& source) {
    painter_.drawPixmap(dest, pixmap, source);
}

// ---- saved states ------------------------------------------------------------------------

TCanvasStack::TCanvasStack(int capacity) : states_(static_cast<size_t>(capacity)) {}

int TCanvasStack::SaveCanvasState(const TInspectorCanvas& canvas) {
    ++top_;
    // Growing keeps the saved states and their indices, so an index returned earlier still works.
    if (top_ >= Capacity()) SetCapacity(Capacity() + 128);
    TCanvasState& s = states_[top_];
    s.BrushColor = canvas.BrushColor;
    s.PenColor = canvas.PenColor;
    s.Font = canvas.Font;
    return top_;
}

void TCanvasStack::RestoreCanvasState(TInspectorCanvas& canvas, int index) const {
    if (index < 0 || index >= Capacity()) return;
    const TCanvasState& s = states_[index];
    canvas.BrushColor = s.BrushColor;
    canvas.PenColor = s.PenColor;
    canvas.Font = s.Font;
}

// Popping an older index drops the states above it too: with 0 to 4 saved, popping 2 restores
// state 2 and leaves 1 as the top.
void TCanvasStack::PopCanvasState(TInspectorCanvas& canvas, int index) {
    if (index == -1) index = top_;
    RestoreCanvasState(canvas, index);
    top_ = index - 1;
}

void TCanvasStack::SetCapacity(int capacity) {
    states_.resize(static_cast<size_t>(std::max(0, capacity)));
    if (top_ >= capacity) top_ = capacity - 1;
}

TCanvasStack& CanvasStateStack() {
    static TCanvasStack stack;
    return stack;
}

// On a 10 x 10 rectangle at (0, 0), topLeft runs up column 0 and along row 0 to x 8; bottomRight
// then runs down column 9 and back along row 9, repainting the lower-left corner. The last line
// ends at l - 1 because LineTo leaves out its end point.
void Frame3D(TInspectorCanvas& c, QRect& r, TColor topLeft, TColor bottomRight) {
    const int l = r.left(), t = r.top(), rr = RightOf(r) - 1, b = BottomOf(r) - 1;
    c.PenColor = topLeft;
    c.MoveTo(l, b);
    c.LineTo(l, t);
    c.LineTo(rr, t);
    c.PenColor = bottomRight;
    c.LineTo(rr, b);
    c.LineTo(l - 1, b);
    r = RectLTRB(l + 1, t + 1, rr, b);
}
