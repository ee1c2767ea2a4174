#include "elements/kinds/text/PEditPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/text/EditFormats.h"
#include "elements/kinds/text/KivoEdit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void MoveVertically(TRect& r, std::int64_t d) {
    r.Top = Saturated(r.Top + d);
    r.Bottom = Saturated(r.Bottom + d);
}

void MoveSideways(TRect& r, std::int64_t d) {
    r.Left = Saturated(r.Left + d);
    r.Right = Saturated(r.Right + d);
}

}  // namespace

TPEditPrintData::LinesKey TPEditPrintData::CurrentKey() const {
    TEditWrap wrap;
    wrap.Width = control_->width();
    wrap.WordWrap = control_->EnWrapble();
    wrap.Allowance = control_->PrintXOffSet();
    return {control_->PrintText(), wrap, control_->MeasureFont()};
}

void TPEditPrintData::BuildLines() {
    built_ = CurrentKey();
    lines_ = BuildPrintLines(built_.Text, built_.Wrap, built_.Font);
    hasLines_ = true;
}

int TPEditPrintData::GetCount() {
    if (!control_->BoPrint()) return 0;
    if (EditFormatRow(control_->DisplayFormat()).Numeric && !control_->BoPrintZero() && control_->Value() == 0)
        return 0;
    if (!control_->AutoWrapble()) return 1;
    BuildLines();
    return static_cast<int>(lines_.size());
}

std::unique_ptr<TPrintItem> TPEditPrintData::GetPrintItem(int index) {
    if (!control_->BoPrint() || index < 0) return nullptr;
    const bool wrapped = control_->AutoWrapble();
    QString text;
    if (wrapped) {
        const LinesKey key = CurrentKey();
        if (!hasLines_ || key.Text != built_.Text || key.Wrap != built_.Wrap || key.Font != built_.Font) BuildLines();
        if (index >= lines_.size()) return nullptr;
        text = lines_.at(index);
    } else {
        if (index != 0) return nullptr;
        text = control_->PrintText();
    }

    std::unique_ptr<TPrintItem> item = NewElementPrintItem(control_, pikText, 2 * text.size());
    if (!item) return nullptr;
    if (wrapped) {
        const std::int64_t d =
            (std::int64_t(control_->LineSapce()) + control_->height()) * index + control_->AutoWrapblePrintYOffSet();
        TRect placed = item->PlacedRect();
        auto* design = queryFace<IKIVOFontDesign>(control_->GetDesign());
        if (design && design->GetFontExtStyle() / 900 == 1)
            MoveSideways(placed, d);
        else
            MoveVertically(placed, d);
        item->SetPlacedRect(placed);
        if (index > 0) item->SetLineIndex(index);
    }
    if (index > 0) {
        TRect control = item->ControlRect();
        TRect placed = item->PlacedRect();
        MoveSideways(control, control_->PrintXOffSet());
        MoveSideways(placed, control_->PrintXOffSet());
        item->SetControlRect(control);
        item->SetPlacedRect(placed);
    }
    SetPrintItemText(*item, text);
    return item;
}
