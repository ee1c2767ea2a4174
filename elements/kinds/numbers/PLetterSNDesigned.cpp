/*
 * Exposes the waybill number control to the inspector, the value store and the after-print step
 * while keeping little state of its own. The listed properties, the stored text and AdvanceNumber
 * go straight to the control; only DbStoreFlag lives in this object. NextValue runs AdvanceNumber
 * and turns its false result into an exception.
 */
#include "elements/kinds/numbers/PLetterSNDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/numbers/PLetterSN.h"

#include <stdexcept>

namespace {

using D = TPLetterSNDesigned;

}  // namespace

const TClassInfo& TPLetterSNDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPLetterSNDesigned", "PLetterSN", &TNumberTextDesigned::StaticClassType(),
        {
            Published<D, bool>(
                "AutoEmpty", TypeInfoBoolean(), [](const D& d) { return d.Control()->AutoEmpty(); },
                [](D& d, bool v) { d.Control()->SetAutoEmpty(v); }),
            Published<D, bool>(
                "BoAbc", TypeInfoBoolean(), [](const D& d) { return d.Control()->BoAbc(); },
                [](D& d, bool v) { d.Control()->SetBoAbc(v); }),
            Published<D, TLetterSNType>(
                "LetterSNType", TypeInfoTLetterSNType(), [](const D& d) { return d.Control()->LetterSNType(); },
                [](D& d, TLetterSNType v) { d.Control()->SetLetterSNType(v); }),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::GetDbStoreFlag, &D::SetDbStoreFlag),
        });
    return info;
}

// The base receives the same control; the pointer kept here has the derived type, is not deleted
// by this class and must stay valid as long as this object is used.
TPLetterSNDesigned::TPLetterSNDesigned(TPCostomLetterSN* control) : TNumberTextDesigned(control), control_(control) {}

QString TPLetterSNDesigned::GetHelpText() { return ElementCaption(QStringLiteral("文字标签控件"), control_); }

void TPLetterSNDesigned::NextValue() {
    // The reason is read straight after the failed call, so the exception describes this very
    // attempt.
    if (!AdvanceNumber()) throw std::runtime_error(LastAdvanceError().toStdString());
}

bool TPLetterSNDesigned::AdvanceNumber() { return control_->AdvanceNumber(); }

QString TPLetterSNDesigned::LastAdvanceError() const { return control_->LastAdvanceError(); }

void TPLetterSNDesigned::GetStoreValue(TDataStoreValue& value) {
    value.Kind = dsvString;
    value.AsString = control_->text();
}

void TPLetterSNDesigned::SetStoreValue(const TDataStoreValue& value) {
    switch (value.Kind) {
    case dsvString: control_->SetNumberText(value.AsString); break;
    // Written without padding: the integer 42 becomes "42", so leading zeros survive only in a
    // text value.
    case dsvInteger: control_->SetNumberText(QString::number(value.AsInteger)); break;
    default: break;
    }
}
