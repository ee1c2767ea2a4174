#pragma once
// The drawing surface handed to the grid's painters and items: a QPainter with the
// brush colour, pen colour and font (with its colour) that the painters switch per
// row, and the process-wide stack on which rows save and restore those three.
#include "elements/values/ColorValue.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QPixmap;

// A font with its colour, as the painters keep them.
struct TInspectorFont {
    QFont Font;
    TColor Color = clWindowText;
    bool operator==(const TInspectorFont&) const = default;
};

class TInspectorCanvas {
public:
    TInspectorCanvas(QPainter& painter, const QPalette& palette);

    QPainter& Painter() { return painter_; }
    QColor ColorOf(TColor color) const;

    TColor BrushColor = clWindow;
    TColor PenColor = clBlack;
    TInspectorFont Font;

    // Filled with the brush colour; right and bottom edges excluded.
    void FillRect(const QRect& rect);
    // A line in the pen colour; the end point is left out.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Pixel(int x, int y, TColor color);
    // Text in the font and its colour, its top-left at (x, y), clipped to rect.
    void TextRect(const QRect& rect, int x, int y, const QString& text);
    // Text cut with "..." at its end to fit rect.
    void TextEndEllipsis(const QRect& rect, const QString& text);
    void TextWordWrap(const QRect& rect, const QString& text);
    int TextHeight() const;
    int TextWidth(const QString& text) const;
    void DrawPixmap(const QRect& dest, const QPixmap& pixmap, const QRect& source);

private:
    void ApplyFont();
    QPainter& painter_;
    QPalette palette_;
    int penX_ = 0;
    int penY_ = 0;
};

// Rectangles with exclusive right and bottom edges, as the row geometry counts them.
inline QRect RectLTRB(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }
inline int RightOf(const QRect& r) { return r.x() + r.width(); }
inline int BottomOf(const QRect& r) { return r.y() + r.height(); }
// A one-pixel raised or sunken 3-D frame on r's edge; r shrinks by one pixel.
void Frame3D(TInspectorCanvas& c, QRect& r, TColor topLeft, TColor bottomRight);

struct TCanvasState {
    TColor BrushColor = clWindow;
    TColor PenColor = clBlack;
    TInspectorFont Font;
};

// Preallocated saved states (512, growing by 128) so that painting a row allocates
// no brush, pen or font copies.
class TCanvasStack {
public:
    explicit TCanvasStack(int capacity = 512);
    int SaveCanvasState(const TInspectorCanvas& canvas);
    void RestoreCanvasState(TInspectorCanvas& canvas, int index) const;
    // Index -1 is the top; states newer than index are dropped.
    void PopCanvasState(TInspectorCanvas& canvas, int index = -1);
    int Capacity() const { return static_cast<int>(states_.size()); }
    void SetCapacity(int capacity);
    int Top() const { return top_; }

private:
    std::vector<TCanvasState> states_;
    int top_ = -1;
};

TCanvasStack& CanvasStateStack();
