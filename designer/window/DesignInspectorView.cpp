/*
 * Sets up the property grid with its painter and links the grid's events to the window's hooks.
 * AddObject makes the grid create rows; each property row is copied into a neutral record, shown
 * to the window's hook and then updated from that record. The painter is owned here for the whole
 * life of the view, while the grid may be destroyed earlier by its Qt parent.
 */
#include "designer/window/DesignInspectorView.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorPainter.h"
#include "designer/inspector/items/JvInspectorBooleanItem.h"

namespace {

// The painter's fonts: one GB2312-capable 9-point font for names, values, categories
// and the selection alike.
TInspectorFont DesignerGridFont(const QFont& base) {
    TInspectorFont font;
    font.Font = base;
    font.Font.setPointSize(9);
    return font;
}

}  // namespace

TDesignInspectorView::TDesignInspectorView()
    : painter_(std::make_unique<TJvInspectorDotNETPainter>()), grid_(new TKIVOPInspector) {
    const TInspectorFont font = DesignerGridFont(grid_->font());
    painter_->SetNameFont(font);
    painter_->SetSelectedFont(font);
    painter_->SetValueFont(font);
    painter_->SetCategoryFont(font);
    painter_->SetHideSelectFont(font);
    painter_->SetSelectedColor(static_cast<TColor>(0xD2FFFF));
    painter_->SetDrawNameEndEllipsis(true);

    grid_->SetPainter(painter_.get());
    grid_->SetItemHeight(20);
    grid_->SetDivider(183);
    grid_->setFont(font.Font);
    // Both handlers capture this view, which holds as long as the destructor deletes the grid. The
    // view's own hooks are looked up when an event comes, so the window can set them after
    // construction.
    grid_->AfterItemCreate = [this](TJvCustomInspector*, TJvCustomInspectorItem* item) { ItemCreated(item); };
    grid_->OnEditorMouseDown = [this](TJvCustomInspector*, TJvCustomInspectorItem* item, Qt::MouseButton button,
                                      Qt::KeyboardModifiers, int, int) {
        // The help is looked up by the property's name, not by its caption.
        if (OnEditorMouseDown && item && item->Data()) OnEditorMouseDown(button, item->Data()->Name());
    };
}

// If the window has already destroyed the grid, data() is null and the delete does nothing.
// Otherwise the grid goes here, before the painter member is released.
TDesignInspectorView::~TDesignInspectorView() { delete grid_.data(); }

QWidget* TDesignInspectorView::Widget() { return grid_; }

TKIVOPInspector* TDesignInspectorView::Grid() const { return grid_; }

void TDesignInspectorView::ClearItems() {
    if (grid_) grid_->ClearItems();
}

void TDesignInspectorView::AddObject(TPersistent& object, const QString& category) {
    if (grid_) grid_->AddObject(&object, category, true);
}

void TDesignInspectorView::ItemCreated(TJvCustomInspectorItem* item) {
    // Only property rows pass the hook; the category row keeps the element's caption.
    if (!item || !item->Data() || !AfterItemCreate) return;
    // The record starts with the row's present look, so a hook that changes nothing leaves these
    // values as they were. Hidden is not read from the row: the record's default stands unless the
    // hook sets it.
    TPropertyRowLook look;
    look.DisplayName = item->DisplayName();
    look.AutoUpdate = item->AutoUpdate();
    look.SortKind = item->SortKind();
    look.UseNameColor = item->UseNameColor;
    look.NameColor = item->NameColor;
    // Null for a row that is not boolean; the check-box setting is then neither read nor written
    // back.
    auto* boolean = dynamic_cast<TJvInspectorBooleanItem*>(item);
    if (boolean) look.ShowAsCheckbox = boolean->ShowAsCheckbox();
    AfterItemCreate(look, QString::fromLatin1(item->ClassName()));

    item->SetHidden(look.Hidden);
    item->SetDisplayName(look.DisplayName);
    item->SetAutoUpdate(look.AutoUpdate);
    item->SetSortKind(static_cast<TItemSortKind>(look.SortKind));
    if (boolean) boolean->SetShowAsCheckbox(look.ShowAsCheckbox);
    item->NameColor = look.NameColor;
    item->UseNameColor = look.UseNameColor;
}
