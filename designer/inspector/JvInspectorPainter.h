#pragma once
// Painters of the property grid: they compute each listed row's rectangles (button,
// name, value, editor, edit button) and draw rows, dividers, expand glyphs and the
// selection. The classic painter draws sunken rows on a button-face ground, the flat
// one draws category gutters and a highlighted name.
#include "designer/inspector/JvInspectorItem.h"
#include "designer/inspector/JvInspectorPainterCanvas.h"
#include "elements/values/ColorValue.h"

#include <QPixmap>
#include <QRect>

#include <functional>
#include <memory>

class TJvCustomInspector;
class TJvCustomInspectorItem;

using TOnJvInspectorSetItemColors = std::function<void(TJvCustomInspectorItem* item, TInspectorCanvas& canvas)>;

class TJvInspectorPainter {
public:
    TJvInspectorPainter();
    virtual ~TJvInspectorPainter();
    TJvInspectorPainter(const TJvInspectorPainter&) = delete;
    TJvInspectorPainter& operator=(const TJvInspectorPainter&) = delete;

    virtual void ApplyNameFont();
    virtual void ApplyValueFont();
    virtual void CalcButtonRects() {}
    virtual void CalcEditorRects() {}
    virtual void CalcNameRects() {}
    virtual void CalcValueRects() {}
    virtual int DividerWidth() const { return 1; }
    virtual void DoPaintItem() {}

    TColor BackgroundColor() const { return backgroundColor_; }
    TColor CategoryColor() const { return categoryColor_; }
    const TInspectorFont& CategoryFont() const { return categoryFont_; }
    virtual const TInspectorFont& HideSelectFont() const { return SelectedFont(); }
    const TInspectorFont& NameFont() const { return nameFont_; }
    virtual const TInspectorFont& SelectedFont() const { return selectedFont_; }
    const TInspectorFont& ValueFont() const { return valueFont_; }
    // The grid's own glyphs when it has them, else the painter's 9 x 9 ones.
    const QPixmap& CollapseImage() const;
    TColor DividerColor() const { return dividerColor_; }
    const QPixmap& ExpandImage() const;
    virtual TColor HideSelectColor() const { return SelectedColor(); }
    // Text heights of the name (category) font and of the value font.
    int NameHeight(const TJvCustomInspectorItem* item) const;
    QRect ItemRect(TInspectorPaintRect kind) const;
    virtual TColor SelectedColor() const { return selectedColor_; }
    bool DrawNameEndEllipsis() const { return drawNameEndEllipsis_; }
    int ValueHeight(const TJvCustomInspectorItem* item) const;
    // The selected item's editor moves out of sight.
    virtual void HideEditor();
    virtual void SetDefaults();
    virtual void Paint();
    virtual void DrawDivider(int x, int y1, int y2) { (void)x, (void)y1, (void)y2; }
    // Paints the listed row index into r and moves r's top below it.
    virtual void PaintItem(QRect& r, int index);
    virtual void PaintItem(TJvCustomInspectorItem* item);

    void SetBackgroundColor(TColor value);
    void SetCategoryColor(TColor value);
    void SetCategoryFont(const TInspectorFont& value);
    void SetDividerColor(TColor value);
    virtual void SetHideSelectColor(TColor) {}
    virtual void SetHideSelectFont(const TInspectorFont&) {}
    void SetNameFont(const TInspectorFont& value);
    void SetItemRect(TInspectorPaintRect kind, const QRect& rect);
    void SetSelectedColor(TColor value);
    void SetSelectedFont(const TInspectorFont& value);
    virtual void Setup(TInspectorCanvas& canvas);
    virtual void InitializeItem();
    virtual void CalcItemRects();
    void SetValueFont(const TInspectorFont& value);
    void SetDrawNameEndEllipsis(bool value);
    virtual void FinalizeItem();
    // Links or unlinks (nullptr) the grid; only the grid calls it.
    virtual void SetInspector(TJvCustomInspector* grid);

    TJvCustomInspector* Inspector() const { return inspector_; }
    TInspectorCanvas* Canvas() const { return canvas_; }
    TJvCustomInspectorItem* CurrentItem() const { return item_; }
    // Makes item the current one and returns the previous; a compound row computes its
    // column items' editor rectangles this way, as for plain rows.
    TJvCustomInspectorItem* SwapCurrentItem(TJvCustomInspectorItem* item) {
        TJvCustomInspectorItem* previous = item_;
        item_ = item;
        return previous;
    }
    int CurrentIndex() const { return itemIndex_; }
    const QPixmap* ButtonImage() const { return buttonImage_; }
    // Older stored forms: "NameColor", "ValueColor", "CategoryTextColor",
    // "SelectedTextColor", "HideSelectTextColor" set the matching font colour.
    bool ReadLegacyColor(const QString& name, const QString& colorIdent);

protected:
    void Changed();
    TInspectorFont& MutableHideSelectFont() { return hideSelectFont_; }
    TColor hideSelectColor_ = clBtnFace;
    TInspectorFont hideSelectFont_;
    bool initializing_ = false;
    QRect paintRect_;
    int buttonAreaWidth_ = 0;

private:
    TJvCustomInspector* inspector_ = nullptr;
    TInspectorCanvas* canvas_ = nullptr;
    TColor backgroundColor_ = clWindow;
    TColor categoryColor_ = clBtnFace;
    TColor dividerColor_ = clBtnShadow;
    TColor selectedColor_ = clHighlight;
    TInspectorFont categoryFont_;
    TInspectorFont nameFont_;
    TInspectorFont valueFont_;
    TInspectorFont selectedFont_;
    bool drawNameEndEllipsis_ = false;
    QPixmap collapseGlyph_;
    QPixmap expandGlyph_;
    const QPixmap* buttonImage_ = nullptr;
    TJvCustomInspectorItem* item_ = nullptr;
    int itemIndex_ = -1;
};

// Computes the row rectangles of both standard styles.
class TJvInspectorBorlandNETBasePainter : public TJvInspectorPainter {
public:
    TJvInspectorBorlandNETBasePainter();
    void ApplyNameFont() override;
    void ApplyValueFont() override;
    void CalcButtonRects() override;
    void CalcEditorRects() override;
    void CalcNameRects() override;
    void CalcValueRects() override;
    void CalcItemRects() override;
    void SetDefaults() override;
};

class TJvInspectorBorlandPainter : public TJvInspectorBorlandNETBasePainter {
public:
    TJvInspectorBorlandPainter();
    int DividerWidth() const override { return 2; }
    void DoPaintItem() override;
    void DrawDivider(int x, int y1, int y2) override;
    void Setup(TInspectorCanvas& canvas) override;
    void SetDefaults() override;
    TColor SelectedColor() const override { return BackgroundColor(); }
    const TInspectorFont& SelectedFont() const override { return NameFont(); }
    TColor DividerLightColor() const { return dividerLightColor_; }
    void SetDividerLightColor(TColor value);

    TOnJvInspectorSetItemColors OnSetItemColors;

private:
    TColor dividerLightColor_ = clBtnHighlight;
};

class TJvInspectorDotNETPainter : public TJvInspectorBorlandNETBasePainter {
public:
    TJvInspectorDotNETPainter();
    void ApplyNameFont() override;
    void DoPaintItem() override;
    void DrawDivider(int x, int y1, int y2) override;
    void SetDefaults() override;
    TColor HideSelectColor() const override { return hideSelectColor_; }
    const TInspectorFont& HideSelectFont() const override { return hideSelectFont_; }
    void SetHideSelectColor(TColor value) override;
    void SetHideSelectFont(const TInspectorFont& value) override;

    TOnJvInspectorSetItemColors OnSetItemColors;
};

// The painter of a style: the flat one for isDotNet (1), the classic one otherwise.
std::unique_ptr<TJvInspectorPainter> NewStylePainter(int style);
