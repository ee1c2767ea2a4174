/*
 * Links the goods number element to the property inspector, the value store and the print run. The
 * settings are not held here: each getter and setter goes to the control. NextValue runs after a
 * print and turns a failed advance into an exception; CheckPrintRange runs before one and retries
 * an advance that is still pending.
 */
#include "elements/kinds/serial/goods/GoodsSNDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/serial/goods/GoodsSN.h"
#include "elements/kinds/serial/store/SerialStore.h"

namespace {

using D = TPGoodsSNDesigned;

}  // namespace

const TClassInfo& TPGoodsSNDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPGoodsSNDesigned", "PGoodsSN", &TNumberTextDesigned::StaticClassType(),
        {
            Published<D, int>(
                "SNLength", TypeInfoInteger(), [](const D& d) { return d.Control()->SNLength(); },
                [](D& d, int v) { d.Control()->SetSNLength(v); }),
            Published<D, QString>(
                "StarStr", TypeInfoString(), [](const D& d) { return d.Control()->StarStr(); },
                [](D& d, const QString& v) { d.Control()->SetStarStr(v); }),
            Published<D, bool>(
                "BoPrintDate", TypeInfoBoolean(), [](const D& d) { return d.Control()->BoPrintDate(); },
                [](D& d, bool v) { d.Control()->SetBoPrintDate(v); }),
            Published<D, int>(
                "SNIdIndex", TypeInfoInteger(), [](const D& d) { return d.Control()->SNIdIndex(); },
                [](D& d, int v) { d.Control()->SetSNIdIndex(v); }),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::GetDbStoreFlag, &D::SetDbStoreFlag),
        });
    return info;
}

TPGoodsSNDesigned::TPGoodsSNDesigned(TPCostomGoodsSN* control) : TNumberTextDesigned(control), control_(control) {}

QString TPGoodsSNDesigned::GetHelpText() { return ElementCaption(QStringLiteral("单号控件"), control_); }

// AdvanceNumber reports failure by its result; the exception carries its stored message on to the
// print run.
void TPGoodsSNDesigned::NextValue() {
    if (!control_->AdvanceNumber()) throw ESerialError(control_->LastAdvanceError());
}

bool TPGoodsSNDesigned::CheckPrintRange(QString& message) {
    // The order of the tests matters: with nothing pending the counter is not touched, otherwise
    // every check would use up a number. A retry that succeeds has already put the new number on
    // show, so the print may go on.
    if (!control_->AdvancePending() || control_->AdvanceNumber()) return true;
    // The message is appended, keeping what other elements have written, and gives the reason of
    // the retry just made.
    message += QStringLiteral("\r\n") + GetHelpText() + QStringLiteral(": ") + control_->LastAdvanceError() +
               QStringLiteral(", 为免重号不能打印\r\n");
    return false;
}

void TPGoodsSNDesigned::GetStoreValue(TDataStoreValue& value) {
    value.Kind = dsvString;
    value.AsString = control_->text();
}

void TPGoodsSNDesigned::SetStoreValue(const TDataStoreValue& value) {
    // With NoString set the current number stays, instead of being replaced by an empty text.
    if (!value.NoString) control_->SetNumberText(value.AsString);
}
