/*
 * Answers each question from the symbology's row in the type table. An ordinal outside the table
 * has no row, and the functions then give false or an empty name, so callers may pass unchecked
 * numbers.
 */
#include "elements/barcode/KivoBarcodeTypes.h"

#include "elements/barcode/BarcodeTypeTable.h"

bool BarcodeTypeIsValid(int type) { return BarcodeTypeInfo(type) != nullptr; }

QString BarcodeTypeName(int type) {
    const TBarcodeTypeInfo* info = BarcodeTypeInfo(type);
    return info ? QString::fromLatin1(info->Name) : QString();
}

bool BarcodeTypeIsDigitsOnly(int type) {
    const TBarcodeTypeInfo* info = BarcodeTypeInfo(type);
    return info && info->DigitsOnly;
}

bool BarcodeTypeIsModuleCoded(int type) {
    const TBarcodeTypeInfo* info = BarcodeTypeInfo(type);
    return info && info->ModuleCoded;
}

bool BarcodeTypeHasEanText(int type) {
    const TBarcodeTypeInfo* info = BarcodeTypeInfo(type);
    return info && info->TextLayout != TBarcodeTextLayout::Centered;
}
