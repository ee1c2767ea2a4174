/*
 * Publishes the money entry's settings and amount by passing them to the edit control; the setting
 * kept here is boRound_, which is handed over with amounts that arrive from formulas. Amounts
 * enter by SetStoreValue or SetFloatValue and leave by GetStoreValue or GetFloatValue, with the
 * control as their single home. A stored record goes through StoredAmount first, so a value that
 * gives no amount leaves the control untouched. The property list is built once and extends that
 * of the cell edit.
 */
#include "elements/kinds/money/PCurrencyEditDesigned.h"

#include "elements/kinds/money/PCurrencyEdit.h"

#include <array>
#include <optional>

namespace {

using D = TPCurrencyEditDesigned;

// The digit switches: each reads True at its count and sets it when written True; IsHM
// written False falls back to ten cells, the others change nothing.
struct DigitSwitch {
    const char* name;
    int count;
    int countWhenCleared;  // 0: writing False does nothing
};
// The seven counts differ, so at most one switch reads True. Loading 8 cells in this order: IsHM
// False sets 10, Is10000K and Is1000K False change nothing, Is100K True sets 8, and the False ones
// after it leave 8 alone.
constexpr std::array<DigitSwitch, 7> kDigitSwitches = {{
    {"IsHM", 11, 10},
    {"Is10000K", 10, 0},
    {"Is1000K", 9, 0},
    {"Is100K", 8, 0},
    {"IsTenK", 7, 0},
    {"IsK", 6, 0},
    {"IsHundred", 5, 0},
}};

TPropInfo DigitProperty(const DigitSwitch& s) {
    return Published<D, bool>(
        s.name, TypeInfoBoolean(), [s](const D& d) { return d.Edit()->DigitCount() == s.count; },
        [s](D& d, bool on) {
            if (on)
                d.Edit()->SetDigitCount(s.count);
            else if (s.countWhenCleared > 0)
                d.Edit()->SetDigitCount(s.countWhenCleared);
        });
}

// A Boolean of the entry control.
TPropInfo EditFlag(const char* name, bool (TPCostomCurrencyEdit::*get)() const,
                   void (TPCostomCurrencyEdit::*set)(bool)) {
    return Published<D, bool>(
        name, TypeInfoBoolean(), [get](const D& d) { return (d.Edit()->*get)(); },
        [set](D& d, bool v) { (d.Edit()->*set)(v); });
}

// An amount read from a stored value by the record's own kind.
std::optional<TCurrency> StoredAmount(const TDataStoreValue& value) {
    switch (value.Kind) {
    case dsvCurrency: return value.AsCurrency;
    // Raw counts ten-thousandths of a yuan, so a stored 12 becomes Raw 120000; the cast comes
    // first so that the product is worked out in 64 bits.
    case dsvInteger: return TCurrency::FromRaw(static_cast<qint64>(value.AsInteger) * TCurrency::kScale);
    case dsvFloat: return TCurrency::TryFromDouble(value.AsFloat);
    case dsvString: return TCurrency::FromText(value.AsString);
    default: return std::nullopt;
    }
}

std::vector<TPropInfo> OwnProperties() {
    std::vector<TPropInfo> props;
    // Redeclared in its place: the cell edit's TextStyle, whatever GetTextStyle answers.
    props.push_back(Published<D, int>(
        "TextStyle", TypeInfoInteger(), [](const D& d) { return d.Control()->TextStyle(); },
        [](D& d, int v) { d.Control()->SetTextStyle(v); }));
    for (const DigitSwitch& s : kDigitSwitches) props.push_back(DigitProperty(s));
    using E = TPCostomCurrencyEdit;
    props.push_back(EditFlag("BoPrintLabel", &E::BoPrintLabel, &E::SetBoPrintLabel));
    // Not an EditFlag, because SetBoPrintDot also touches the font.
    props.push_back(Published<D, bool>("BoPrintDot", TypeInfoBoolean(), &D::BoPrintDot, &D::SetBoPrintDot));
    props.push_back(EditFlag("BoPrintMoney", &E::PrintSign, &E::SetPrintSign));
    props.push_back(EditFlag("BoPrintZero2", &E::PrintZero, &E::SetPrintZero));
    props.push_back(Published<D, bool>("BoRound", TypeInfoBoolean(), &D::BoRound, &D::SetBoRound));
    // True here means the jiao cell is left out, and the next line does the same for fen.
    props.push_back(EditFlag("BoPrintJiao", &E::JiaoOff, &E::SetJiaoOff));
    props.push_back(EditFlag("BoPrintFen", &E::FenOff, &E::SetFenOff));
    return props;
}

}  // namespace

const TClassInfo& TPCurrencyEditDesigned::StaticClassType() {
    static const TClassInfo info("TPCurrencyEditDesigned", "PCurrencyEdit", &TPZipCodeEditDesigned::StaticClassType(),
                                 OwnProperties());
    return info;
}

TPCurrencyEditDesigned::TPCurrencyEditDesigned(TPCostomCurrencyEdit* control)
    : TPZipCodeEditDesigned(control), edit_(control) {}

bool TPCurrencyEditDesigned::BoPrintDot() const { return edit_->PrintDot(); }

void TPCurrencyEditDesigned::SetBoPrintDot(bool value) {
    edit_->SetPrintDot(value);
    // Switching the dot off leaves the font as it is, bold or not.
    if (value) SetFontBold(true);
}

int TPCurrencyEditDesigned::GetTextStyle() { return edit_->TextStyle(); }

void TPCurrencyEditDesigned::SetBindSource(const QString& source) {
    if (GetBindKind() == -1) return;
    TPZipCodeEditDesigned::SetBindSource(source);
}

int TPCurrencyEditDesigned::GetStoreKind() { return dsvCurrency; }

void TPCurrencyEditDesigned::GetStoreValue(TDataStoreValue& value) {
    value.Kind = dsvCurrency;
    value.AsCurrency = edit_->GetAmount();
}

void TPCurrencyEditDesigned::SetStoreValue(const TDataStoreValue& value) {
    const std::optional<TCurrency> amount = StoredAmount(value);
    // Without an amount nothing changes and the followers are not told.
    if (!amount) return;
    edit_->SetAmount(*amount);
    // The labels that spell the amount out show the value just loaded, not the last typed.
    edit_->UpdateSubscribers();
}

void TPCurrencyEditDesigned::AddSubscriber(const QString& id) { edit_->AddSubscriber(id); }

void TPCurrencyEditDesigned::RemoveSubscriber(const QString& id) { edit_->RemoveSubscriber(id); }

double TPCurrencyEditDesigned::GetFloatValue() { return edit_->GetAmount().ToDouble(); }

// The rounding choice applies at this moment; changing BoRound later does not alter an amount
// already entered.
void TPCurrencyEditDesigned::SetFloatValue(double value) { edit_->SetFloatValue(value, boRound_); }

bool TPCurrencyEditDesigned::CheckPrintRange(QString& message) {
    if (!edit_->BoPrintLabel() || edit_->AmountProblem().isEmpty()) return true;
    // Appended, so a message already holding another element's line keeps it.
    message +=
        QStringLiteral("\r\n") + GetHelpText() + QStringLiteral("：") + edit_->AmountProblem() + QStringLiteral("\r\n");
    return false;
}
