/*
 * Turns each cell of a money edit into its own text print item. A text is worked out from the
 * cell's content, the content of the whole row and three switches on the control. An item joins
 * that text with two rectangles: the cell's place on the control and its place on the page, the
 * latter depending on the font rotation. Everything is read from the control at each call, so
 * nothing here needs refreshing when the edit changes.
 */
#include "elements/kinds/money/shared/MoneyCellPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/money/shared/MoneyCellEdit.h"
#include "elements/text/ChineseNumerals.h"
#include "foundation/controls/XStandard.h"

int TMoneyCellPrintData::GetCount() { return control_->GetCellCount(); }

QString TMoneyCellPrintData::CellPrintText(int index) const {
    const QString own = control_->CellText(index);
    QString text = own;
    if (!control_->PrintDot() && !control_->PrintZero() && !control_->PrintSign()) return text;

    const int last = control_->CellCount() - 1;
    // With 10 cells, last is 9 and yuan is 7; cells 8 and 9 hold the two decimals.
    const int yuan = last - 2;
    const bool wholeIsInteger = TMoneyCellEdit::ReadsAsInteger(control_->GetCellsText(QString()));
    const int firstNonZero = control_->FirstNonZeroCell();
    // A gap after the first digit of the amount is a zero on paper.
    const bool gapAfterDigits = firstNonZero >= 0 && index > firstNonZero && !TMoneyCellEdit::ReadsAsInteger(own);

    // The yuan cell is left out, so with print-dot alone an empty one prints just "."; print-zero
    // below can turn that into "0.".
    if (control_->PrintDot() && index != yuan && gapAfterDigits) text = QStringLiteral("0");
    if (control_->PrintZero()) {
        if (!wholeIsInteger) {
            if (index == last) text = QStringLiteral("0");
        } else if (gapAfterDigits) {
            text = QStringLiteral("0");
        }
    }
    if (control_->PrintDot() && index == yuan && wholeIsInteger) text += QLatin1Char('.');
    // Comes last so that the sign stands before any text set above. With the first non-zero digit
    // in cell 3, cell 2 gets it; with that digit in cell 0 no index matches and no sign prints.
    if (control_->PrintSign() && firstNonZero >= 0 && index == firstNonZero - 1) text = YuanSign() + text;
    return text;
}

std::unique_ptr<TPrintItem> TMoneyCellPrintData::CellPrintItem(int index) const {
    if (index < 0 || index > control_->GetCellCount() - 1) return nullptr;
    const TXEdit* cell = control_->GetCell(index);
    if (!cell) return nullptr;

    auto item = std::make_unique<TPrintItem>();
    IKIVODesign* design = control_->GetDesign();
    FillPrintItemHeader(item.get(), design);

    TRect controlRect = ElementControlRect(control_);
    controlRect.Left += cell->x();
    controlRect.Top += cell->y();
    item->SetControlRect(controlRect);

    item->SetRotated(true);
    IKIVOFontDesign* font = queryFace<IKIVOFontDesign>(design);
    const int rotation = font ? font->GetFontExtStyle() : 0;
    item->SetAngle(rotation);
    item->SetKind(pikText);

    TRect placed = ElementPageRect(control_, false, 0, 0);
    // Integer division by 900 tenths gives the quarter turn: 0 to 899 is case 0, 900 to 1799 is
    // case 1.
    switch (rotation / 900) {
    case 0:
    case 2:
        placed.Top += cell->y();
        placed.Left += cell->x() + control_->PrintCellOffSetX();
        break;
    case 1:
    case 3:
        // Top has to be computed before Bottom is overwritten, because it starts from the old
        // Bottom.
        placed.Top = placed.Bottom - cell->x() + control_->PrintCellOffSetX();
        placed.Bottom = placed.Top + cell->width();
        break;
    default:
        placed.Top += cell->y();
        placed.Left += cell->x();
        break;
    }
    item->SetPlacedRect(placed);
    SetPrintItemText(*item, CellPrintText(index));
    return item;
}
