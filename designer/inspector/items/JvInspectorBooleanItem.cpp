#include "designer/inspector/items/JvInspectorBooleanItem.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorPainterCanvas.h"

#include <QPainter>

namespace {

// A one-pixel outline on r's edge in the pen colour; r shrinks by one pixel.
void FrameEdge(TInspectorCanvas& c, QRect& r, TColor color) {
    const int l = r.left(), t = r.top(), rr = RightOf(r) - 1, b = BottomOf(r) - 1;
    c.PenColor = color;
    c.MoveTo(l, t);
    c.LineTo(rr, t);
    c.LineTo(rr, b);
    c.LineTo(l, b);
    c.LineTo(l, t);
    r = RectLTRB(l + 1, t + 1, rr, b);
}

}  // namespace

void TJvInspectorBooleanItem::SetShowAsCheckbox(bool value) {
    if (value == showAsCheckbox_) return;
    const bool wasEditing = Editing();
    if (wasEditing) DoneEdit(false);
    showAsCheckbox_ = value;
    InvalidateMetaData();
    if (wasEditing) InitEdit();
}

void TJvInspectorBooleanItem::Toggle() {
    TJvCustomInspectorData* data = Data();
    if (!data) return;
    const bool on = data->IsAssigned() && data->GetAsOrdinal() != 0;
    data->SetAsOrdinal(on ? 0 : 1);
    InvalidateItem();
}

void TJvInspectorBooleanItem::DrawValue(TInspectorCanvas& canvas) {
    if (!showAsCheckbox_) {
        TJvInspectorEnumItem::DrawValue(canvas);
        return;
    }
    if (Editing()) canvas.BrushColor = clWindow;
    canvas.FillRect(Rects(iprValueArea));
    const QRect value = Rects(iprValue);
    QRect box(value.left() + 2, value.top(), 16, 13);
    checkboxRect_ = box & value;
    QPainter& p = canvas.Painter();
    p.save();
    p.setClipRect(checkboxRect_, Qt::IntersectClip);
    Frame3D(canvas, box, clBlack, clWhite);
    FrameEdge(canvas, box, clActiveBorder);
    const bool on = DataReadable() && Data()->IsAssigned() && Data()->GetAsOrdinal() != 0;
    if (on) {
        box.adjust(1, 1, -1, -1);
        const int l = box.left(), t = box.top();
        canvas.PenColor = clBlue;
        for (int k = 0; k < 3; ++k) {
            canvas.MoveTo(l + 1, t + 3 + k);
            canvas.LineTo(l + 3, t + 5 + k);
            canvas.LineTo(l + 8, t + k);
        }
    }
    p.restore();
}

void TJvInspectorBooleanItem::MouseDown(Qt::MouseButton button, bool doubleClick, const QPoint& pos) {
    if (!showAsCheckbox_) {
        TJvInspectorEnumItem::MouseDown(button, doubleClick, pos);
        return;
    }
    const Qt::KeyboardModifiers held =
        Inspector() ? Inspector()->MouseDownShift() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)
                    : Qt::NoModifier;
    if (button == Qt::LeftButton && !doubleClick && held == Qt::NoModifier && Editing() && checkboxRect_.contains(pos))
        Toggle();
}

void TJvInspectorBooleanItem::EditKeyDown(int& key, Qt::KeyboardModifiers shift) {
    if (!showAsCheckbox_) {
        TJvInspectorEnumItem::EditKeyDown(key, shift);
        return;
    }
    const Qt::KeyboardModifiers held = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_Space && held == Qt::NoModifier && Editing()) {
        Toggle();
        key = 0;
    }
}

void TJvInspectorBooleanItem::InitEdit() {
    if (!showAsCheckbox_) {
        TJvInspectorEnumItem::InitEdit();
        return;
    }
    SetEditing(CanEdit());
}

void TJvInspectorBooleanItem::DoneEdit(bool cancelEdits) {
    if (!showAsCheckbox_) {
        TJvInspectorEnumItem::DoneEdit(cancelEdits);
        return;
    }
    SetEditing(false);
}
