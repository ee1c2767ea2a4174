#pragma once
// The type table: one entry per symbology, in ordinal order, holding everything that
// differs between symbologies (names, the rules of the text, the module widths, the
// human-readable layout and the encoder). A new symbology is a new entry here and an
// encoder in BarcodeSymbologies.
#include "elements/barcode/BarcodeSymbologies.h"
#include "elements/barcode/KivoBarcodeTypes.h"

#include <cstddef>
#include <iterator>

// What Checksum adds to a symbol.
enum class TBarcodeCheck : unsigned char {
    None,      // nothing (the symbology has no optional check, or always encodes its own)
    Modulo10,  // the Modulo 10 digit, to the text, when CheckSumMethod is csmModulo10
    Modulo43,  // the Code 39 check character, to the symbol only
    Shown,     // the check digit the symbol always encodes is written into the text too
};

// Where the human-readable line stands: centred under the bars, or the digits placed
// at their number sets.
enum class TBarcodeTextLayout : unsigned char { Centered, Ean8, Ean13, UpcA, UpcE };
inline constexpr int BarcodeTextLayoutCount = 5;
static_assert(static_cast<int>(TBarcodeTextLayout::UpcE) + 1 == BarcodeTextLayoutCount);

using TBarcodeEncodeFn = bool (*)(TBarcodeEncoder&);

struct TBarcodeTypeInfo {
    TKivoBarcodeType Type;
    const char* Name;        // shown in the element's hint
    const char* Identifier;  // the enumeration's identifier in templates and the inspector
    bool DigitsOnly;         // the text must be digits (blanks around it are trimmed)
    int Length;              // digits of the fixed layout; 0 for any length
    TBarcodeCheck Check;
    bool ModuleCoded;  // elements of 1 to 4 modules by the standard: Ratio changes no width
    double RatioLow;   // Ratio is clamped to RatioLow..RatioHigh; 0..0 keeps any Ratio
    double RatioHigh;
    char Code128Set;     // 'A', 'B' or 'C' for Code 128 and EAN-128, else 0
    bool Ean128;         // FNC1 after the start; "&FNC1;" markers pass the digits check
    bool Code93BadData;  // a character outside the table gets Code 93's "bad Data" message
    TBarcodeTextLayout TextLayout;
    TBarcodeEncodeFn Encode;
};

namespace barcode_type_table {

using enum TBarcodeCheck;
using enum TBarcodeTextLayout;
namespace bs = barcode_symbologies;

// clang-format off
inline constexpr TBarcodeTypeInfo kTypes[] = {
//   type                    name               identifier                digits len check     module low   high  128  ean128 c93    layout    encoder
    {bcCode_2_5_interleaved, "2_5_interleaved", "bcCode_2_5_interleaved", true,  0,  Modulo10, false, 2.0,  3.0, 0,   false, false, Centered, bs::Interleaved},
    {bcCode_2_5_industrial,  "2_5_industrial",  "bcCode_2_5_industrial",  true,  0,  None,     false, 2.0,  3.0, 0,   false, false, Centered, bs::Industrial},
    {bcCode_2_5_matrix,      "2_5_matrix",      "bcCode_2_5_matrix",      true,  0,  None,     false, 2.25, 3.0, 0,   false, false, Centered, bs::Matrix},
    {bcCode39,               "Code39",          "bcCode39",               false, 0,  Modulo43, false, 2.0,  3.0, 0,   false, false, Centered, bs::Code39},
    {bcCode39Extended,       "Code39 Extended", "bcCode39Extended",       false, 0,  Modulo43, false, 2.0,  3.0, 0,   false, false, Centered, bs::Code39Extended},
    {bcCode128A,             "Code128A",        "bcCode128A",             false, 0,  None,     true,  0,    0,   'A', false, false, Centered, bs::Code128},
    {bcCode128B,             "Code128B",        "bcCode128B",             false, 0,  None,     true,  0,    0,   'B', false, false, Centered, bs::Code128},
    {bcCode128C,             "Code128C",        "bcCode128C",             false, 0,  None,     true,  0,    0,   'C', false, false, Centered, bs::Code128},
    {bcCode93,               "Code93",          "bcCode93",               false, 0,  None,     true,  0,    0,   0,   false, true,  Centered, bs::Code93},
    {bcCode93Extended,       "Code93 Extended", "bcCode93Extended",       false, 0,  None,     true,  0,    0,   0,   false, false, Centered, bs::Code93Extended},
    {bcCodeMSI,              "MSI",             "bcCodeMSI",              true,  0,  None,     false, 2.0,  3.0, 0,   false, false, Centered, bs::Msi},
    {bcCodePostNet,          "PostNet",         "bcCodePostNet",          true,  0,  None,     false, 1.0,  3.0, 0,   false, false, Centered, bs::PostNet},
    {bcCodeCodabar,          "Codebar",         "bcCodeCodabar",          false, 0,  None,     false, 2.0,  3.0, 0,   false, false, Centered, bs::Codabar},
    {bcCodeEAN8,             "EAN8",            "bcCodeEAN8",             true,  8,  Modulo10, true,  2.0,  3.0, 0,   false, false, Ean8,     bs::Ean8},
    {bcCodeEAN13,            "EAN13",           "bcCodeEAN13",            true,  13, Modulo10, true,  2.0,  3.0, 0,   false, false, Ean13,    bs::Ean13},
    {bcCodeUPC_A,            "UPC_A",           "bcCodeUPC_A",            true,  12, Modulo10, true,  2.0,  3.0, 0,   false, false, UpcA,     bs::UpcA},
    {bcCodeUPC_E0,           "UPC_E0",          "bcCodeUPC_E0",           true,  7,  Shown,    true,  2.0,  3.0, 0,   false, false, UpcE,     bs::UpcE0},
    {bcCodeUPC_E1,           "UPC_E1",          "bcCodeUPC_E1",           true,  7,  Shown,    true,  2.0,  3.0, 0,   false, false, UpcE,     bs::UpcE1},
    {bcCodeUPC_Supp2,        "UPC Supp2",       "bcCodeUPC_Supp2",        true,  2,  None,     true,  2.0,  3.0, 0,   false, false, Centered, bs::Supp2},
    {bcCodeUPC_Supp5,        "UPC Supp5",       "bcCodeUPC_Supp5",        true,  5,  Shown,    true,  2.0,  3.0, 0,   false, false, Centered, bs::Supp5},
    {bcCodeEAN128A,          "EAN128A",         "bcCodeEAN128A",          false, 0,  Modulo10, true,  0,    0,   'A', true,  false, Centered, bs::Code128},
    {bcCodeEAN128B,          "EAN128B",         "bcCodeEAN128B",          false, 0,  Modulo10, true,  0,    0,   'B', true,  false, Centered, bs::Code128},
    {bcCodeEAN128C,          "EAN128C",         "bcCodeEAN128C",          true,  0,  Modulo10, true,  0,    0,   'C', true,  false, Centered, bs::Code128},
};
// clang-format on

static_assert(std::size(kTypes) == KivoBarcodeTypeCount, "one entry per symbology");
static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kTypes); ++i)
            if (kTypes[i].Type != static_cast<TKivoBarcodeType>(i)) return false;
        return true;
    }(),
    "entries in ordinal order");

}  // namespace barcode_type_table

// The entry of an ordinal; nullptr outside 0..22.
constexpr const TBarcodeTypeInfo* BarcodeTypeInfo(int type) {
    return type >= 0 && type < KivoBarcodeTypeCount ? &barcode_type_table::kTypes[static_cast<std::size_t>(type)]
                                                    : nullptr;
}
