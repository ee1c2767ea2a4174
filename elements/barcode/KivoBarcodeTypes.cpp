#include "elements/barcode/KivoBarcodeTypes.h"

namespace {

const char* const kTypeNames[KivoBarcodeTypeCount] = {
    "2_5_interleaved", "2_5_industrial", "2_5_matrix",      "Code39", "Code39 Extended", "Code128A",  "Code128B",
    "Code128C",        "Code93",         "Code93 Extended", "MSI",    "PostNet",         "Codebar",   "EAN8",
    "EAN13",           "UPC_A",          "UPC_E0",          "UPC_E1", "UPC Supp2",       "UPC Supp5", "EAN128A",
    "EAN128B",         "EAN128C",
};

}  // namespace

bool BarcodeTypeIsValid(int type) { return type >= 0 && type < KivoBarcodeTypeCount; }

QString BarcodeTypeName(int type) {
    return BarcodeTypeIsValid(type) ? QString::fromLatin1(kTypeNames[type]) : QString();
}

bool BarcodeTypeIsDigitsOnly(int type) {
    switch (type) {
    case bcCode_2_5_interleaved:
    case bcCode_2_5_industrial:
    case bcCode_2_5_matrix:
    case bcCodeMSI:
    case bcCodePostNet:
    case bcCodeEAN8:
    case bcCodeEAN13:
    case bcCodeUPC_A:
    case bcCodeUPC_E0:
    case bcCodeUPC_E1:
    case bcCodeUPC_Supp2:
    case bcCodeUPC_Supp5:
    case bcCodeEAN128C: return true;
    default: return false;
    }
}

bool BarcodeTypeIsModuleCoded(int type) {
    switch (type) {
    case bcCode128A:
    case bcCode128B:
    case bcCode128C:
    case bcCode93:
    case bcCode93Extended:
    case bcCodeEAN8:
    case bcCodeEAN13:
    case bcCodeUPC_A:
    case bcCodeUPC_E0:
    case bcCodeUPC_E1:
    case bcCodeUPC_Supp2:
    case bcCodeUPC_Supp5:
    case bcCodeEAN128A:
    case bcCodeEAN128B:
    case bcCodeEAN128C: return true;
    default: return false;
    }
}

bool BarcodeTypeHasEanText(int type) {
    return type == bcCodeEAN8 || type == bcCodeEAN13 || type == bcCodeUPC_A || type == bcCodeUPC_E0 ||
           type == bcCodeUPC_E1;
}
