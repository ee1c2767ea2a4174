#include "elements/kinds/text/EditFormats.h"

namespace {

void StoreText(const TJvValidateEdit& edit, TDataStoreValue& v) {
    v.Kind = dsvString;
    v.AsString = edit.text();
}
void RestoreText(TJvValidateEdit& edit, const TDataStoreValue& v) { edit.setText(v.AsString); }

void StoreInteger(const TJvValidateEdit& edit, TDataStoreValue& v) {
    v.Kind = dsvInteger;
    v.AsInteger = edit.AsInteger();
}
void RestoreInteger(TJvValidateEdit& edit, const TDataStoreValue& v) { edit.SetAsInteger(v.AsInteger); }

void StoreFloat(const TJvValidateEdit& edit, TDataStoreValue& v) {
    v.Kind = dsvFloat;
    v.AsFloat = edit.AsFloat();
}
void RestoreFloat(TJvValidateEdit& edit, const TDataStoreValue& v) { edit.SetAsFloat(v.AsFloat); }

void StoreCurrency(const TJvValidateEdit& edit, TDataStoreValue& v) {
    v.Kind = dsvCurrency;
    v.AsCurrency = TCurrency::FromDouble(edit.AsCurrency());
}
void RestoreCurrency(TJvValidateEdit& edit, const TDataStoreValue& v) { edit.SetAsCurrency(v.AsCurrency.ToDouble()); }

const TEditFormatRow kRows[] = {
    {dfNone, dsvString, false, StoreText, RestoreText},
    {dfInteger, dsvInteger, true, StoreInteger, RestoreInteger},
    {dfFloat, dsvFloat, false, StoreFloat, RestoreFloat},
    // Two-decimal input is kept as the text it shows.
    {dfDecimal, dsvString, true, StoreText, RestoreText},
    {dfCurrency, dsvCurrency, true, StoreCurrency, RestoreCurrency},
};

}  // namespace

const TEditFormatRow& EditFormatRow(TJvValidateEditDisplayFormat format) {
    for (const TEditFormatRow& row : kRows)
        if (row.Format == format) return row;
    return kRows[0];
}
