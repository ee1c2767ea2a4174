#include "elements/kinds/cells/PZipCodeEditPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "foundation/controls/standard/XStandard.h"

int TPZipCodeEditPrintData::GetCount() { return control_->GetCellCount(); }

QString TPZipCodeEditPrintData::CellPrintText(int index) const {
    const TPCustomZipCodeEdit& c = *control_;
    const QString own = c.CellText(index);
    if (!c.PrintDot() && !c.PrintZero() && !c.PrintSign()) return own;
    const int last = c.CellCount() - 1;
    const int first = c.FirstNonZeroCell();
    const bool wholeReads = TPCustomZipCodeEdit::ReadsAsInteger(c.GetCellsText(QString()));
    const bool afterFirst = first >= 0 && index > first;
    const bool ownReads = TPCustomZipCodeEdit::ReadsAsInteger(own);
    // The tests read the cell's own text, so that a dot appended by one rule is not
    // taken for a cell that does not read as a number by another.
    QString text = own;
    if (c.PrintDot() && index != last - 2 && afterFirst && !ownReads) text = QStringLiteral("0");
    if (c.PrintZero()) {
        if (!wholeReads) {
            if (index == last) text = QStringLiteral("0");
        } else if (afterFirst && !ownReads) {
            text = QStringLiteral("0");
        }
    }
    if (c.PrintDot() && index == last - 2 && wholeReads) text += QLatin1Char('.');
    if (c.PrintSign() && first >= 0 && index == first - 1) text.prepend(QStringLiteral("￥"));
    return text;
}

std::unique_ptr<TPrintItem> TPZipCodeEditPrintData::GetPrintItem(int index) {
    if (index < 0 || index > control_->GetCellCount() - 1) return nullptr;
    const TXEdit* cell = control_->GetCell(index);
    if (!cell) return nullptr;
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(control_, pikText);
    if (!item) return nullptr;
    // The cells have no alignment of their own on paper.
    item->SetHasHAlign(false);
    item->SetHAlign(0);

    TRect control = item->ControlRect();
    control.Left += cell->x();
    control.Top += cell->y();
    item->SetControlRect(control);

    // The page rectangle of the panel, then the cell's place in it; a quarter turn lays
    // the cells down the page.
    TRect r = item->PlacedRect();
    switch (item->Angle() / 900) {
    case 0:
    case 2:
        r.Top += cell->y();
        r.Left += cell->x() + control_->PrintCellOffSetX();
        break;
    case 1:
    case 3:
        r.Top = r.Bottom - cell->x() + control_->PrintCellOffSetX();
        r.Bottom = r.Top + cell->width();
        break;
    default:
        r.Top += cell->y();
        r.Left += cell->x();
        break;
    }
    item->SetPlacedRect(r);

    SetPrintItemText(*item, CellPrintText(index));
    item->SetSecret(control_->HasSecretCells());
    return item;
}
