#pragma once
// What each display format of the validating edit means for a text entry: the kind of
// value it stores, how that value is read from and put back into the edit, and whether
// the entry counts as numeric (a 0 is then not printed unless BoPrintZero is set).
#include "elements/values/DataStoreValue.h"
#include "foundation/controls/edits/JvValidateEdit.h"

#include <cstdint>

struct TEditFormatRow {
    TJvValidateEditDisplayFormat Format;
    std::int32_t StoreKind;
    bool Numeric;
    void (*Store)(const TJvValidateEdit& edit, TDataStoreValue& value);
    void (*Restore)(TJvValidateEdit& edit, const TDataStoreValue& value);
};

// The row of a format; the text row for a value outside the enumeration.
const TEditFormatRow& EditFormatRow(TJvValidateEditDisplayFormat format);
