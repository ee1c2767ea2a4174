#pragma once
// The symbologies of the barcode engine, the settings that turn a text into a symbol,
// and the questions callers ask of a symbology. The answers all come from the one type
// table (BarcodeTypeTable.h).
#include <QString>

// Ordinals are stored in print items and templates: never reorder.
enum TKivoBarcodeType : int {
    bcCode_2_5_interleaved,
    bcCode_2_5_industrial,
    bcCode_2_5_matrix,
    bcCode39,
    bcCode39Extended,
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcCode93,
    bcCode93Extended,
    bcCodeMSI,
    bcCodePostNet,
    bcCodeCodabar,
    bcCodeEAN8,
    bcCodeEAN13,
    bcCodeUPC_A,
    bcCodeUPC_E0,
    bcCodeUPC_E1,
    bcCodeUPC_Supp2,
    bcCodeUPC_Supp5,
    bcCodeEAN128A,
    bcCodeEAN128B,
    bcCodeEAN128C,
};
inline constexpr int KivoBarcodeTypeCount = 23;
static_assert(bcCodeEAN128C + 1 == KivoBarcodeTypeCount);

enum TKivoCheckSumMethod : int { csmNone, csmModulo10 };

// True for the ordinals 0..22.
bool BarcodeTypeIsValid(int type);
// The type name shown in the element's hint ("2_5_interleaved", "Codebar", ...); empty
// outside 0..22.
QString BarcodeTypeName(int type);
// Types whose text must be digits (the EAN-128 C "&FNC1;" markers aside).
bool BarcodeTypeIsDigitsOnly(int type);
// Types whose elements are whole modules (1 to 4) by their standard; Ratio does not
// change their widths.
bool BarcodeTypeIsModuleCoded(int type);
// EAN-8, EAN-13, UPC-A, UPC-E0 and UPC-E1: human-readable digits set in under the bars.
bool BarcodeTypeHasEanText(int type);

// Everything the encoder needs besides the text.
struct TKivoBarcodeSettings {
    TKivoBarcodeType CodeType = bcCodeEAN13;
    int Modul = 1;          // width of a narrow element in drawing units
    double Ratio = 2.0;     // wide-to-narrow, clamped per symbology
    bool Checksum = false;  // add the optional check digit of the symbology
    TKivoCheckSumMethod CheckSumMethod = csmModulo10;
    bool Designing = false;  // the control is in the designer: non-digits get the design message
};
