/*
 * Shows a whole amount of yuan in capital digits, with the number box as the one place that holds
 * it. SetCellsText and the operator both write the box; its change handler CnMoneyChanged then
 * rewrites the cells, and Amount and GetValueText read the box, not the cells. Construction builds
 * the cells first, then the box and caption, then lays everything out. PlaceInputs can therefore
 * be reached early and does nothing until cells, box and caption all exist.
 */
#include "elements/kinds/money/PCnMoneyEdit.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/KivoBaseEdit.h"
#include "elements/kinds/money/PCnMoneyEditDesigned.h"
#include "elements/kinds/money/PCnMoneyEditPrintData.h"
#include "elements/text/ChineseNumerals.h"
#include "foundation/controls/standard/XStandard.h"

#include <QLocale>

#include <algorithm>

namespace {

using C = TCustomCnMoneyEdit;

// The 68 in PlaceInputs contains this width (2 + 65 + 1), so the two must change together.
constexpr int kCaptionWidth = 65;
constexpr int kCaptionHeight = 13;
constexpr int kBoxWidth = 50;
constexpr int kBoxHeight = 21;

// A number text with "." or "," as the decimal point, whatever the locale.
double NumberOfText(const QString& text) {
    QString s = text.trimmed();
    // A comma counts as the decimal point only when the text has no dot: "12,5" becomes "12.5"
    // before the C locale reads it.
    if (!s.contains(QLatin1Char('.'))) s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    return ok ? v : 0;
}

}  // namespace

// The static is built on the first call, which first calls the parent's function, so the parent's
// table exists whatever order the files are initialised in.
const TClassInfo& TCustomCnMoneyEdit::StaticClassType() {
    static const TClassInfo info(
        "TCustomCnMoneyEdit", "PCnMomey", &TPCustomZipCodeEdit::StaticClassType(),
        {
            Published<C, bool>("BoShowMoneyEditRight", TypeInfoBoolean(), &C::BoShowMoneyEditRight,
                               &C::SetBoShowMoneyEditRight),
            Published<C, bool>("BoPrintSmallMoney", TypeInfoBoolean(), &C::BoPrintSmallMoney, &C::SetBoPrintSmallMoney),
            Published<C, int>("PrintSmallMoneyOffSetX", TypeInfoInteger(), &C::PrintSmallMoneyOffSetX,
                              &C::SetPrintSmallMoneyOffSetX),
            Published<C, int>("PrintSmallMoneyOffSetY", TypeInfoInteger(), &C::PrintSmallMoneyOffSetY,
                              &C::SetPrintSmallMoneyOffSetY),
            Published<C, int>("UiMoneyOffSetX", TypeInfoInteger(), &C::UiMoneyOffSetX, &C::SetUiMoneyOffSetX),
            Published<C, TNotifyEvent>(
                "OnMoneyChange", TypeInfoTNotifyEvent(), [](const C& c) { return c.OnMoneyChange; },
                [](C& c, TNotifyEvent handler) { c.OnMoneyChange = std::move(handler); }),
        });
    return info;
}

const TClassInfo& TKivoCnMoneyEdit::StaticClassType() {
    static const TClassInfo info("TKivoCnMoneyEdit", "PrintControls", &TCustomCnMoneyEdit::StaticClassType(), {});
    return info;
}

// The base is told to build later because virtual calls made from its constructor would not reach
// this class's GetCellCount and PrepareCell.
TCustomCnMoneyEdit::TCustomCnMoneyEdit(QWidget* parent) : TPCustomZipCodeEdit(parent, TBuildLater{}) {
    resize(width(), 50);
    SetTopAligned(true);
    SetFontColor(clBlack);
    // Builds the five cells.
    FinishCreation();

    numberBox_ = new TKivoBaseEdit(this);
    numberBox_->SetDisplayFormat(dfInteger);
    numberBox_->setMaxLength(5);
    numberBox_->SetHasMinValue(true);
    numberBox_->SetMinValue(0);
    numberBox_->SetHasMaxValue(true);
    numberBox_->SetMaxValue(kMaxAmount);
    numberBox_->SetButtonVisible(false);
    numberBox_->setFont(QFont());
    numberBox_->resize(kBoxWidth, kBoxHeight);
    // Hooked up after the limits and the format, so that setting up the box cannot run
    // CnMoneyChanged.
    numberBox_->OnChange = [this](QObject*) { CnMoneyChanged(); };

    caption_ = new TXLabel(this);
    caption_->SetAutoSize(false);
    caption_->SetCaption(QStringLiteral("输入金额->"));
    QPalette p = caption_->palette();
    p.setColor(QPalette::WindowText, QColorOfColor(clBlue, p));
    caption_->setPalette(p);
    caption_->resize(kCaptionWidth, kCaptionHeight);

    HideButton();
    OnMoneyChange = [](QObject*) {};
    SetZipCodeEditWidth(35);
    // Comes last, when the cells have their width and both children exist to be placed beside
    // them.
    LayoutCells();
}

TCustomCnMoneyEdit::~TCustomCnMoneyEdit() {
    // The box goes with the panel's children; it must not call back into a half-destroyed
    // element on the way.
    if (numberBox_) numberBox_->OnChange = nullptr;
}

std::unique_ptr<TKivoBaseDesigned> TCustomCnMoneyEdit::CreateDesign() {
    return std::make_unique<TPCnMoneyEditDesigned>(this);
}

std::unique_ptr<TKivoBasePrint> TCustomCnMoneyEdit::CreatePrintData() {
    return std::make_unique<TPCnMoneyEditPrintData>(this);
}

void TCustomCnMoneyEdit::PrepareCell(TXEdit* cell) {
    cell->setReadOnly(true);
    // The cells receive capitals and the yuan sign, which a digits-only cell is not meant for.
    SetCellNumbersOnly(cell, false);
    cell->removeEventFilter(this);
}

// Turning this on again does not bring back a caption hidden by turning it off; SetCaptionShown
// does that. Placing follows the hiding because the caption's state decides the box's left edge.
void TCustomCnMoneyEdit::SetBoShowMoneyEditRight(bool value) {
    showRight_ = value;
    if (!value && caption_) caption_->hide();
    PlaceInputs();
}

// isHidden tells whether the caption itself was hidden; isVisible would also be false while the
// parent window is not shown.
bool TCustomCnMoneyEdit::CaptionShown() const { return caption_ && !caption_->isHidden(); }

void TCustomCnMoneyEdit::SetCaptionShown(bool shown) {
    if (caption_) caption_->setVisible(shown);
    PlaceInputs();
}

int TCustomCnMoneyEdit::Amount() const { return numberBox_ ? numberBox_->AsInteger() : 0; }

QString TCustomCnMoneyEdit::GetValueText() const { return QString::number(Amount()); }

void TCustomCnMoneyEdit::SetCellsText(const QString& text) {
    if (numberBox_) numberBox_->SetValue(NumberOfText(text));
}

void TCustomCnMoneyEdit::CnMoneyChanged() {
    // The handler runs before the cells are rewritten: it can read the new Amount, but the cells
    // still show the previous one.
    if (OnMoneyChange) OnMoneyChange(this);
    ClearCells();
    QString t = ReversedCapitalDigits(Amount(), QString());
    const int n = CellCount();
    // The text runs from the lowest digit up, so appending the sign puts it in front of the
    // highest digit. Three digits such as 120 fill cells 4, 3 and 2, the sign goes into cell 1,
    // and cell 0 stays empty. Five digits leave no room for the sign.
    if (t.size() < n) t += YuanSign();
    for (int i = 0; i < std::min<int>(n, static_cast<int>(t.size())); ++i) GetCell(n - 1 - i)->setText(t.mid(i, 1));
}

void TCustomCnMoneyEdit::PlaceInputs() {
    if (!caption_ || !numberBox_ || CellCount() == 0) return;
    const TXEdit* last = GetCell(CellCount() - 1);
    const int lastRight = last->x() + last->width();
    // With the caption, 68 is a gap of 2, the caption's 65 and a gap of 1. For cells ending at 180
    // the box starts at 248, or at 183 without the caption, before uiOffSetX_ is added.
    const int x = lastRight + (CaptionShown() ? 68 : 3);
    // This choice sets the caption's place and the box's row only; the box's left edge is x in
    // both cases, set by the last call.
    if (showRight_) {
        caption_->setGeometry(lastRight + 2, last->y(), kCaptionWidth, caption_->height());
        numberBox_->move(numberBox_->x(), caption_->y());
    } else {
        caption_->setGeometry(2, height() - caption_->height() - 2, kCaptionWidth, caption_->height());
        numberBox_->move(numberBox_->x(), height() - numberBox_->height() - 2);
    }
    numberBox_->setGeometry(x + uiOffSetX_, numberBox_->y(), kBoxWidth, numberBox_->height());
}
