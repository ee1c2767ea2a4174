/*
 * Paints the rows of the property grid in a classic bevelled style or a flat one. Setup stores the
 * canvas and has to come before Paint, which walks the visible rows from the top, in one column or
 * in bands. For a row, the base painter picks the expand or collapse glyph, computes the
 * rectangles, draws, and then moves the paint area below the row. The rectangles are stored in the
 * item itself, which later draws its name and value into them. The current item, its index and the
 * glyph pointer are shared state that holds for a single row. Styles override the default colours,
 * the fonts and DoPaintItem, while both share one geometry.
 */
#include "designer/inspector/JvInspectorPainter.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorCompoundItem.h"
#include "designer/inspector/JvInspectorItem.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The 9 x 9 glyphs: white, a black frame, a minus (and the plus's upright).
QPixmap MakeGlyph(bool plus) {
    QImage img(9, 9, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The frame lies on the outermost pixels, 0 and 8. The bars below run from 2 to 6 through the
    // centre pixel 4, which leaves one white pixel between bar and frame.
    for (int i = 0; i < 9; ++i) {
        img.setPixel(i, 0, 0xFF000000);
        img.setPixel(i, 8, 0xFF000000);
        img.setPixel(0, i, 0xFF000000);
        img.setPixel(8, i, 0xFF000000);
    }
    for (int x = 2; x < 7; ++x) img.setPixel(x, 4, 0xFF000000);
    if (plus)
        for (int y = 2; y < 7; ++y) img.setPixel(4, y, 0xFF000000);
    return QPixmap::fromImage(img);
}

// A line with both end points drawn.
void LineBoth(TInspectorCanvas& c, int x1, int y1, int x2, int y2, TColor color) {
    c.PenColor = color;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    // Sets the end pixel explicitly, so the line is complete even though LineTo may stop one pixel
    // short of it.
    c.Pixel(x2, y2, color);
}

}  // namespace

// ---- base painter ------------------------------------------------------------------------

TJvInspectorPainter::TJvInspectorPainter() : collapseGlyph_(MakeGlyph(false)), expandGlyph_(MakeGlyph(true)) {}

// Cuts the link before telling the grid, so that Changed or HideEditor reached from PainterFreed
// finds no grid and does nothing.
TJvInspectorPainter::~TJvInspectorPainter() {
    if (inspector_) {
        TJvCustomInspector* grid = inspector_;
        inspector_ = nullptr;
        grid->PainterFreed(this);
    }
}

// Asks Qt for a later repaint instead of painting at once, so several setters in a row cost one
// paint. While a constructor applies its defaults, initializing_ keeps this quiet.
void TJvInspectorPainter::Changed() {
    if (!initializing_ && inspector_) inspector_->viewport()->update();
}

void TJvInspectorPainter::ApplyNameFont() {
    // Without a canvas or a current item the font stays as it is. The choice depends on item_, so
    // this has to run between InitializeItem and FinalizeItem, or inside the PaintItem overload
    // that takes an item.
    if (!canvas_ || !item_) return;
    canvas_->Font = item_->IsCategory() ? categoryFont_ : nameFont_;
}

void TJvInspectorPainter::ApplyValueFont() {
    if (canvas_) canvas_->Font = valueFont_;
}

const QPixmap& TJvInspectorPainter::CollapseImage() const {
    // A pixmap set on the grid wins over the built-in glyph. InitializeItem keeps the address of
    // the result while the row is painted, so the result has to be a reference to a lasting
    // pixmap.
    return inspector_ && !inspector_->CollapseButton().isNull() ? inspector_->CollapseButton() : collapseGlyph_;
}

const QPixmap& TJvInspectorPainter::ExpandImage() const {
    return inspector_ && !inspector_->ExpandButton().isNull() ? inspector_->ExpandButton() : expandGlyph_;
}

int TJvInspectorPainter::NameHeight(const TJvCustomInspectorItem* item) const {
    // A null item is measured with the ordinary name font.
    return QFontMetrics((item && item->IsCategory() ? categoryFont_ : nameFont_).Font).height();
}

int TJvInspectorPainter::ValueHeight(const TJvCustomInspectorItem*) const {
    return QFontMetrics(valueFont_.Font).height();
}

QRect TJvInspectorPainter::ItemRect(TInspectorPaintRect kind) const { return item_ ? item_->Rects(kind) : QRect(); }

void TJvInspectorPainter::SetItemRect(TInspectorPaintRect kind, const QRect& rect) {
    if (item_) item_->SetRects(kind, rect);
}

void TJvInspectorPainter::HideEditor() {
    if (!inspector_) return;
    // Empties the editor rectangle of the focused item. Paint calls this when the selected row was
    // not among the rows it painted, because that row's rectangle was not recomputed.
    if (TJvCustomInspectorItem* sel = inspector_->FocusedItem()) sel->SetRects(iprEditValue, QRect());
}

void TJvInspectorPainter::SetDefaults() {}

void TJvInspectorPainter::Setup(TInspectorCanvas& canvas) {
    // Only the address is kept: the canvas must outlive the painting that follows.
    // SetInspector(nullptr) drops it again.
    canvas_ = &canvas;
    canvas.BrushColor = backgroundColor_;
}

void TJvInspectorPainter::Paint() {
    if (!inspector_ || !canvas_) return;
    TJvCustomInspector* grid = inspector_;
    QRect r = grid->GetPaintRect();
    canvas_->FillRect(r);
    const int count = grid->VisibleCount();
    bool selectedPainted = false;
    // PaintItem moves the top of area down past the row it painted while the bottom stays put, so
    // the loop ends once the area is used up. A last row that fits only partly is still painted.
    auto paintRows = [&](QRect& area, int from, int to) {
        for (int i = from; i < to && area.top() < BottomOf(area); ++i) {
            if (i == grid->SelectedIndex()) selectedPainted = true;
            PaintItem(area, i);
        }
    };
    if (!grid->UseBands()) {
        paintRows(r, grid->TopIndex(), count);
    } else {
        // Entry n of starts is the index of the first row in band n, and a band ends where the
        // next one starts or at the row count. Painting begins with the whole band that holds the
        // top row.
        const std::vector<int>& starts = grid->BandStarts();
        const QRect client = grid->GetPaintRect();
        int band = grid->BandIndexOf(grid->TopIndex());
        // A band gives up its last 4 pixels to the separator. With a band width of 200 and a
        // client area from 0, rows fill 0 to 196, the lines stand at x 197 and 199, and the next
        // band starts at 200.
        QRect area = RectLTRB(client.left(), client.top(), client.left() + grid->BandWidth() - 4, BottomOf(client));
        while (band < static_cast<int>(starts.size()) && area.left() < RightOf(client)) {
            const int from = starts[band];
            const int to = band + 1 < static_cast<int>(starts.size()) ? starts[band + 1] : count;
            if (from >= count) break;
            // Works on a copy, because paintRows consumes the rectangle and area is still needed
            // to place the next band.
            QRect rows = area;
            paintRows(rows, from, to);
            ++band;
            const int left = RightOf(area) + 4;
            area = RectLTRB(left, client.top(), left + grid->BandWidth() - 4, BottomOf(client));
            // The separator is drawn only if another band follows, so the last one has no lines to
            // its right.
            if (band < static_cast<int>(starts.size())) {
                LineBoth(*canvas_, left - 3, client.top(), left - 3, BottomOf(client) - 1, clBtnShadow);
                LineBoth(*canvas_, left - 1, client.top(), left - 1, BottomOf(client) - 1, clBtnShadow);
            }
        }
    }
    if (!selectedPainted && grid->SelectedIndex() >= 0) HideEditor();
}

// Paints one row and moves the top of r to where the next row starts. If drawing throws, the
// current item is cleared, the canvas state is popped and r keeps its old value, so the stack
// stays balanced for the caller.
void TJvInspectorPainter::PaintItem(QRect& r, int index) {
    TCanvasStack& stack = CanvasStateStack();
    const int saved = stack.SaveCanvasState(*canvas_);
    try {
        paintRect_ = r;
        itemIndex_ = index;
        InitializeItem();
        DoPaintItem();
        FinalizeItem();
        r = paintRect_;
    } catch (...) {
        item_ = nullptr;
        itemIndex_ = -1;
        stack.PopCanvasState(*canvas_, saved);
        throw;
    }
    stack.PopCanvasState(*canvas_, saved);
}

// Paints a single item outside the row walk. No rectangles are computed, so the item must already
// hold valid ones from the current paint. Index -1 matches no selected row, so the styles draw no
// selection, and without a button image no glyph appears.
void TJvInspectorPainter::PaintItem(TJvCustomInspectorItem* item) {
    TCanvasStack& stack = CanvasStateStack();
    const int saved = stack.SaveCanvasState(*canvas_);
    try {
        item_ = item;
        itemIndex_ = -1;
        buttonImage_ = nullptr;
        DoPaintItem();
        item_ = nullptr;
    } catch (...) {
        item_ = nullptr;
        stack.PopCanvasState(*canvas_, saved);
        throw;
    }
    stack.PopCanvasState(*canvas_, saved);
}

void TJvInspectorPainter::InitializeItem() {
    item_ = inspector_->VisibleItems(itemIndex_);
    buttonImage_ = nullptr;
    if (!item_) return;
    // An expanded item gets the collapse glyph even if it has no viewable children; a closed one
    // gets the expand glyph only if there is something to show. The choice has to precede
    // CalcItemRects, since the glyph rectangles depend on the image.
    if (item_->Expanded())
        buttonImage_ = &CollapseImage();
    else if (item_->HasViewableItems())
        buttonImage_ = &ExpandImage();
    CalcItemRects();
}

void TJvInspectorPainter::CalcItemRects() {
    const int top = paintRect_.top();
    // The rectangle is one pixel shorter than the row, which leaves the last pixel line for the
    // separator the styles draw at BottomOf(row). A row of height 16 at top 40 gets an edge of 55,
    // the line lies at y 55, and FinalizeItem puts the next row at 56.
    SetItemRect(iprItem, RectLTRB(paintRect_.left(), top, RightOf(paintRect_), top + item_->Height() - 1));
}

void TJvInspectorPainter::FinalizeItem() {
    // Without an item the area does not move. The extra pixel skips the separator line below the
    // row.
    if (item_) paintRect_.setTop(BottomOf(item_->Rects(iprItem)) + 1);
    item_ = nullptr;
    itemIndex_ = -1;
}

void TJvInspectorPainter::SetInspector(TJvCustomInspector* grid) {
    // The grid must make this painter its active one before linking it. To move a painter to
    // another grid, unlink it with nullptr first; a direct switch throws.
    if (grid && grid->ActivePainter() != this)
        throw EJvInspector(QStringLiteral("Painter is not the active painter of the specified inspector"));
    if (grid && inspector_ && inspector_ != grid)
        throw EJvInspector(QStringLiteral("Inspector painter can only be linked to one inspector"));
    inspector_ = grid;
    if (!grid) canvas_ = nullptr;
}

// The generated setters ignore an unchanged value, which saves a repaint. The font setters below
// make no such test and ask for a repaint on each call.
#define KIVO_PAINTER_COLOR_SETTER(Name, field)     \
    void TJvInspectorPainter::Name(TColor value) { \
        if (field == value) return;                \
        field = value;                             \
        Changed();                                 \
    }
KIVO_PAINTER_COLOR_SETTER(SetBackgroundColor, backgroundColor_)
KIVO_PAINTER_COLOR_SETTER(SetCategoryColor, categoryColor_)
KIVO_PAINTER_COLOR_SETTER(SetDividerColor, dividerColor_)
KIVO_PAINTER_COLOR_SETTER(SetSelectedColor, selectedColor_)
#undef KIVO_PAINTER_COLOR_SETTER

void TJvInspectorPainter::SetCategoryFont(const TInspectorFont& value) {
    categoryFont_ = value;
    Changed();
}
void TJvInspectorPainter::SetNameFont(const TInspectorFont& value) {
    nameFont_ = value;
    Changed();
}
void TJvInspectorPainter::SetValueFont(const TInspectorFont& value) {
    valueFont_ = value;
    Changed();
}
void TJvInspectorPainter::SetSelectedFont(const TInspectorFont& value) {
    selectedFont_ = value;
    Changed();
}
void TJvInspectorPainter::SetDrawNameEndEllipsis(bool value) {
    if (drawNameEndEllipsis_ == value) return;
    drawNameEndEllipsis_ = value;
    Changed();
}

// Applies a text colour given by setting name to the matching font and leaves the rest of that
// font alone. Names are compared without regard to case. An unreadable colour or an unknown name
// returns false and changes nothing.
bool TJvInspectorPainter::ReadLegacyColor(const QString& name, const QString& colorIdent) {
    const std::optional<TColor> color = StringToColor(colorIdent);
    if (!color) return false;
    auto is = [&](const char* n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    if (is("CategoryTextColor"))
        categoryFont_.Color = *color;
    else if (is("NameColor"))
        nameFont_.Color = *color;
    else if (is("ValueColor"))
        valueFont_.Color = *color;
    else if (is("SelectedTextColor"))
        selectedFont_.Color = *color;
    else if (is("HideSelectTextColor"))
        hideSelectFont_.Color = *color;
    else
        return false;
    Changed();
    return true;
}

// ---- shared geometry of both styles -----------------------------------------------------------

TJvInspectorBorlandNETBasePainter::TJvInspectorBorlandNETBasePainter() {
    // The qualified call runs this class's own defaults, as a virtual call in a constructor cannot
    // reach a derived class. A derived constructor raises the flag again and applies its full
    // chain of defaults on top.
    initializing_ = true;
    TJvInspectorBorlandNETBasePainter::SetDefaults();
    initializing_ = false;
}

void TJvInspectorBorlandNETBasePainter::SetDefaults() {
    TJvInspectorPainter::SetDefaults();
    SetBackgroundColor(clWindow);
    SetCategoryColor(clBtnFace);
    // Copies the font, changes its colour and writes it back, so that family and size survive.
    TInspectorFont f = CategoryFont();
    f.Color = clBtnText;
    SetCategoryFont(f);
    f = NameFont();
    f.Color = clWindowText;
    SetNameFont(f);
    f = ValueFont();
    f.Color = clWindowText;
    SetValueFont(f);
}

void TJvInspectorBorlandNETBasePainter::ApplyNameFont() {
    TJvInspectorPainter::ApplyNameFont();
    // Bold is set on the canvas copy, not on the stored category font. CalcNameRects measures
    // after this call, so the text height matches the font that is drawn.
    if (Canvas() && CurrentItem() && CurrentItem()->IsCategory()) Canvas()->Font.Font.setBold(true);
}

void TJvInspectorBorlandNETBasePainter::ApplyValueFont() {
    TJvInspectorPainter::ApplyValueFont();
    if (Canvas() && CurrentItem() && CurrentItem()->IsCategory()) Canvas()->Font.Font.setBold(true);
}

// Splits the row into button, name and value areas, then derives the text, glyph and editor
// rectangles from them, so the areas must be stored first. One level of indentation is as wide as
// ItemHeight. With a step of 16, level 1, left edge 0 and the divider at 100, the button takes 16
// to 32, the name 32 to 99, and the value starts at 100 plus the divider width.
void TJvInspectorBorlandNETBasePainter::CalcItemRects() {
    TJvInspectorPainter::CalcItemRects();
    TJvCustomInspectorItem* item = CurrentItem();
    const QRect row = ItemRect(iprItem);
    const int ih = Inspector()->ItemHeight();
    // A negative level is treated as 0, so the areas do not start left of the row.
    const int lv = std::max(0, item->Level());
    const int l = row.left();
    const int d = Inspector()->DividerAbs();
    const int cut = l + d - 1;
    const bool category = item->IsCategory();
    // The flat style reads this width when it paints, so it depends on this method having run for
    // a row before.
    buttonAreaWidth_ = ih;

    int bl = l + lv * ih, br = l + (lv + 1) * ih;
    QRect button = RectLTRB(bl, row.top(), br, BottomOf(row));
    // Deeply nested items must not cross the divider. In the example above, level 6 gets a button
    // area of 96 to 99 and no name area, since its name would start at 112. Categories have no
    // divider and are not cut.
    if (!category) {
        if (bl >= cut)
            button = QRect();
        else if (br > cut)
            button = RectLTRB(bl, row.top(), cut, BottomOf(row));
    }
    SetItemRect(iprButtonArea, button);

    const int nl = l + (lv + 1) * ih;
    QRect name;
    if (category)
        name = RectLTRB(nl, row.top(), RightOf(row), BottomOf(row));
    else if (nl < cut)
        name = RectLTRB(nl, row.top(), cut, BottomOf(row));
    SetItemRect(iprNameArea, name);

    SetItemRect(iprValueArea,
                category ? QRect() : RectLTRB(l + d + DividerWidth(), row.top(), RightOf(row), BottomOf(row)));
    CalcButtonRects();
    CalcNameRects();
    CalcValueRects();
}

void TJvInspectorBorlandNETBasePainter::CalcButtonRects() {
    const QPixmap* image = ButtonImage();
    const QRect area = ItemRect(iprButtonArea);
    // Empty rectangles replace those of an earlier layout when there is no glyph or no room for
    // it.
    if (!image || image->isNull() || area.width() <= 0) {
        SetItemRect(iprBtnSrcRect, QRect());
        SetItemRect(iprBtnDstRect, QRect());
        return;
    }
    const int iw = image->width(), ih = image->height();
    const int aw = area.width(), ah = area.height();
    const int step = Inspector()->ItemHeight();
    QRect src(0, 0, iw, ih);
    QRect dst(0, 0, aw, ah);
    // A glyph larger than its area is cropped to its middle part: 20 pixels in a width of 16 show
    // source columns 2 to 17. A smaller one is centred at its own size, so it is not stretched.
    if (iw > aw) src = QRect((iw - aw) / 2, src.top(), aw, src.height());
    if (ih > ah) src = QRect(src.left(), (ih - ah) / 2, src.width(), ah);
    if (iw < aw) dst = QRect((aw - iw) / 2, dst.top(), iw, dst.height());
    // In a row at least two steps high the glyph is centred in the first step, beside the first
    // text line, rather than in the whole row. With a step of 16 and a 9 pixel glyph it sits 3
    // pixels down, whether the area is 15 or 47 high.
    if (ih < ah) dst = QRect(dst.left(), ah < 2 * step ? (ah - ih) / 2 : (step - ih) / 2, dst.width(), ih);
    dst.translate(area.topLeft());
    SetItemRect(iprBtnSrcRect, src);
    SetItemRect(iprBtnDstRect, dst & area);
}

// Places the name text inside its area. The font is applied only to measure it, and popping the
// canvas state undoes that.
void TJvInspectorBorlandNETBasePainter::CalcNameRects() {
    TCanvasStack& stack = CanvasStateStack();
    const int saved = stack.SaveCanvasState(*Canvas());
    ApplyNameFont();
    // The lower bound of 1 protects the divisions below.
    const int h = std::max(1, Canvas()->TextHeight());
    stack.PopCanvasState(*Canvas(), saved);
    const QRect area = ItemRect(iprNameArea);
    QRect r = area;
    if (!r.isEmpty()) {
        if (CurrentItem()->Level() == 0) r.setLeft(r.left() + 2);
        // Room for two lines or more gives the text the whole area less one pixel at top and
        // bottom. Otherwise the rectangle is shifted down to centre one line and then clipped: a
        // 13 pixel font in an area 15 high moves by 1 and leaves 14 pixels.
        if (area.height() / h >= 2)
            r.adjust(0, 1, 0, -1);
        else
            r.translate(0, (area.height() - h) / 2);
        r &= area;
    }
    SetItemRect(iprName, r);
}

void TJvInspectorBorlandNETBasePainter::CalcValueRects() {
    TCanvasStack& stack = CanvasStateStack();
    const int saved = stack.SaveCanvasState(*Canvas());
    ApplyValueFont();
    const int h = std::max(1, Canvas()->TextHeight());
    stack.PopCanvasState(*Canvas(), saved);
    const QRect area = ItemRect(iprValueArea);
    QRect r = area;
    // A category has an empty value area, so its value, editor and button rectangles end up empty
    // as well.
    if (!r.isEmpty()) {
        if (area.height() / h >= 2)
            r.adjust(0, 1, 0, -1);
        else
            r.translate(0, (area.height() - h) / 2);
        r &= area;
    }
    SetItemRect(iprValue, r);
    // Has to come last, because the editor is cut from the value rectangle stored just above.
    CalcEditorRects();
}

void TJvInspectorBorlandNETBasePainter::CalcEditorRects() {
    const QRect value = ItemRect(iprValue);
    const int ih = Inspector()->ItemHeight();
    // A value list or an edit button takes one ItemHeight at the right edge. With a value from 102
    // to 300 and a step of 16, the editor gets 102 to 284 and the button 284 to 300. The button
    // has the full height of the value area, while the editor keeps that of the text.
    if (CurrentItem()->Flags() & (iifValueList | iifEditButton)) {
        const QRect area = ItemRect(iprValueArea);
        SetItemRect(iprEditValue, value.isEmpty()
                                      ? QRect()
                                      : RectLTRB(value.left(), value.top(), RightOf(value) - ih, BottomOf(value)));
        SetItemRect(iprEditButton,
                    area.isEmpty() ? QRect() : RectLTRB(RightOf(area) - ih, area.top(), RightOf(area), BottomOf(area)));
    } else {
        SetItemRect(iprEditValue, value);
        SetItemRect(iprEditButton, QRect());
    }
}

// ---- classic painter ---------------------------------------------------------------------------

TJvInspectorBorlandPainter::TJvInspectorBorlandPainter() {
    initializing_ = true;
    TJvInspectorBorlandPainter::SetDefaults();
    initializing_ = false;
}

void TJvInspectorBorlandPainter::SetDefaults() {
    // The shared defaults come first, because the lines below replace some of the colours they
    // set.
    TJvInspectorBorlandNETBasePainter::SetDefaults();
    SetBackgroundColor(clBtnFace);
    SetDividerColor(clBtnShadow);
    SetDividerLightColor(clBtnHighlight);
    TInspectorFont f = ValueFont();
    f.Color = clNavy;
    SetValueFont(f);
}

void TJvInspectorBorlandPainter::SetDividerLightColor(TColor value) {
    if (value == dividerLightColor_) return;
    dividerLightColor_ = value;
    Changed();
}

void TJvInspectorBorlandPainter::Setup(TInspectorCanvas& canvas) {
    TJvInspectorBorlandNETBasePainter::Setup(canvas);
    canvas.BrushColor = clBtnFace;
}

void TJvInspectorBorlandPainter::DrawDivider(int x, int y1, int y2) {
    TInspectorCanvas& c = *Canvas();
    c.PenColor = DividerColor();
    c.MoveTo(x, y1);
    c.LineTo(x, y2);
    c.PenColor = dividerLightColor_;
    c.MoveTo(x + 1, y2);
    // The light line runs upwards right beside the dark one, which makes the divider look like an
    // engraved groove two pixels wide.
    c.LineTo(x + 1, y1);
}

void TJvInspectorBorlandPainter::DoPaintItem() {
    TJvCustomInspectorItem* item = CurrentItem();
    if (!item) return;
    TInspectorCanvas& c = *Canvas();
    const QRect row = ItemRect(iprItem);
    const int l = row.left();
    // The selected row gets a sunken frame that reaches two pixels above the row, over the
    // separator of the row before. Other rows get a dotted line, with every second pixel set.
    if (CurrentIndex() >= 0 && CurrentIndex() == Inspector()->SelectedIndex()) {
        QRect r = RectLTRB(row.left(), row.top() - 2, RightOf(row) + 1, BottomOf(row) + 1);
        Frame3D(c, r, static_cast<TColor>(0x808080), clWhite);
        Frame3D(c, r, static_cast<TColor>(0x808080), cl3DLight);
    } else {
        for (int x = l; x < RightOf(row); x += 2) c.Pixel(x, BottomOf(row), static_cast<TColor>(0x808080));
    }
    // Starts one pixel above the row to cross the separator line, so the divider runs on without a
    // gap between rows.
    if (!item->IsCategory()) DrawDivider(l + Inspector()->DividerAbs(), row.top() - 1, BottomOf(row));
    ApplyNameFont();
    item->DrawName(c);
    ApplyValueFont();
    // The handler runs after the value font is applied and before the value is drawn, so it can
    // override the canvas colours and font. The name is already drawn and is not affected.
    if (OnSetItemColors) OnSetItemColors(item, c);
    item->DrawValue(c);
    if (ButtonImage()) c.DrawPixmap(ItemRect(iprBtnDstRect), *ButtonImage(), ItemRect(iprBtnSrcRect));
}

// ---- flat painter ---------------------------------------------------------------------------------

TJvInspectorDotNETPainter::TJvInspectorDotNETPainter() {
    initializing_ = true;
    TJvInspectorDotNETPainter::SetDefaults();
    initializing_ = false;
}

void TJvInspectorDotNETPainter::SetDefaults() {
    TJvInspectorBorlandNETBasePainter::SetDefaults();
    SetDividerColor(clBtnFace);
    SetSelectedColor(clHighlight);
    SetHideSelectColor(clBtnFace);
    // Written straight to the field, so this assignment by itself requests no repaint.
    hideSelectFont_.Color = clHighlightText;
    TInspectorFont f = TJvInspectorPainter::SelectedFont();
    f.Color = clHighlightText;
    SetSelectedFont(f);
}

void TJvInspectorDotNETPainter::SetHideSelectColor(TColor value) {
    if (value == hideSelectColor_) return;
    hideSelectColor_ = value;
    Changed();
}

void TJvInspectorDotNETPainter::SetHideSelectFont(const TInspectorFont& value) {
    hideSelectFont_ = value;
    Changed();
}

void TJvInspectorDotNETPainter::DrawDivider(int x, int y1, int y2) {
    TInspectorCanvas& c = *Canvas();
    c.PenColor = DividerColor();
    c.MoveTo(x, y1);
    c.LineTo(x, y2);
}

void TJvInspectorDotNETPainter::ApplyNameFont() {
    TJvInspectorBorlandNETBasePainter::ApplyNameFont();
    TJvCustomInspectorItem* item = CurrentItem();
    if (!item) return;
    TInspectorCanvas& c = *Canvas();
    // Sets the brush as well as the font, because DoPaintItem fills the name area with it. A
    // selected row uses the selection colours while the grid has the focus and the HideSelect ones
    // otherwise.
    const bool selected = CurrentIndex() >= 0 && CurrentIndex() == Inspector()->SelectedIndex();
    // A compound row marks its selected column itself.
    if (!selected || dynamic_cast<TJvInspectorCustomCompoundItem*>(item)) {
        c.BrushColor = item->IsCategory() && item->Level() == 0 ? CategoryColor() : BackgroundColor();
    } else if (Inspector()->Focused()) {
        c.BrushColor = SelectedColor();
        c.Font = SelectedFont();
    } else {
        c.BrushColor = HideSelectColor();
        c.Font = HideSelectFont();
    }
    // The selection fonts replaced the bold one set by the base class, so bold is applied again
    // for categories.
    if (selected && item->IsCategory()) c.Font.Font.setBold(true);
}

// Draws the row in layers: category strip, divider, highlight, name, value, glyph and finally the
// border lines, which must come last so that no fill covers them. RestoreCanvasState returns to
// the saved colours between layers and keeps the saved state; PopCanvasState ends it.
void TJvInspectorDotNETPainter::DoPaintItem() {
    TJvCustomInspectorItem* item = CurrentItem();
    if (!item) return;
    TJvCustomInspector* grid = Inspector();
    TInspectorCanvas& c = *Canvas();
    TCanvasStack& stack = CanvasStateStack();
    const QRect row = ItemRect(iprItem);
    const int w1 = buttonAreaWidth_;
    const int l = row.left();
    const int ih = grid->ItemHeight();
    const int d = grid->DividerAbs();
    const int index = CurrentIndex();
    const int level = item->Level();
    const bool levelZeroCategory = item->IsCategory() && level == 0;
    TJvCustomInspectorItem* base = item->BaseCategory();
    // A row painted without an index counts as the last one. This also guards the next line, which
    // looks up the following row only if there is one.
    const bool lastRow = index < 0 || index == grid->VisibleCount() - 1;
    // True when the following row belongs to a different base category or there is no following
    // row; rows without a base category do not end a group.
    const bool endOfGroup = base && (lastRow || grid->VisibleItems(index + 1)->BaseCategory() != base);
    const int saved = stack.SaveCanvasState(c);

    if (base) {
        c.BrushColor = CategoryColor();
        // Reaches one pixel lower than the row rectangle to cover the separator line too, so the
        // strip at the left runs unbroken through the group.
        c.FillRect(RectLTRB(l, row.top(), l + w1, BottomOf(row) + 1));
        stack.RestoreCanvasState(c, saved);
    }
    if (!item->IsCategory()) DrawDivider(l + d, row.top() - 1, BottomOf(row));

    const int x1 = l + level * ih + w1;
    // Left out when it would start at or beyond the divider, and otherwise cut off there. With
    // left edge 0, a step of 16 and the divider at 100, level 1 fills 32 to 49 and level 5 only 96
    // to 100.
    if (x1 <= d - 1) {
        const int x2 = std::min(x1 + w1, d - 1) + 1;
        bool selected = index >= 0 && index == grid->SelectedIndex();
        // The strip belongs to the first column of a compound row that names its columns.
        if (auto* compound = dynamic_cast<TJvInspectorCustomCompoundItem*>(item))
            if (compound->SelectedColumnIndex() != 0 && !compound->SingleName()) selected = false;
        if (levelZeroCategory)
            c.BrushColor = CategoryColor();
        else if (selected)
            c.BrushColor = grid->Focused() ? SelectedColor() : HideSelectColor();
        c.FillRect(RectLTRB(x1, row.top(), x2, BottomOf(row)));
        stack.RestoreCanvasState(c, saved);
    }

    ApplyNameFont();
    c.FillRect(ItemRect(iprNameArea));
    item->DrawName(c);
    // Drops the selection brush and font set for the name, which would otherwise carry over into
    // the value.
    stack.RestoreCanvasState(c, saved);

    ApplyValueFont();
    if (OnSetItemColors) OnSetItemColors(item, c);
    item->DrawValue(c);
    stack.PopCanvasState(c, saved);

    if (ButtonImage()) c.DrawPixmap(ItemRect(iprBtnDstRect), *ButtonImage(), ItemRect(iprBtnSrcRect));

    // The bottom line stops at the category strip inside a group and runs to the left edge at the
    // end of a group or on the last row. It is dark at the end of a group and below top-level
    // categories, and otherwise blends in with clBtnFace.
    const int x0 = (lastRow || endOfGroup) ? l : l + w1;
    LineBoth(c, RightOf(row) - 1, BottomOf(row), x0, BottomOf(row),
             (endOfGroup || levelZeroCategory) ? clBtnShadow : clBtnFace);
    // Closes the strip on its right side. Top-level categories skip it, so their colour spreads
    // across the row.
    if (!levelZeroCategory) LineBoth(c, l + w1, row.top(), l + w1, BottomOf(row), base ? clBtnShadow : CategoryColor());
}

// Any style other than isDotNet gives the classic painter. The caller owns the result, which is
// not yet linked to a grid: it has to become the active painter before SetInspector accepts it.
std::unique_ptr<TJvInspectorPainter> NewStylePainter(int style) {
    if (style == isDotNet) return std::make_unique<TJvInspectorDotNETPainter>();
    return std::make_unique<TJvInspectorBorlandPainter>();
}
