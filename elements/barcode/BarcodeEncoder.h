#pragma once
// The pure part of the barcode engine: text and settings in, pattern and human-readable
// text out. No display, no painter, no state.
//
// Pattern alphabet (one character per element, left to right):
//   "0".."3"  space of width M0..M3
//   "5".."8"  full-height bar of width M0..M3
//   "A".."D"  short bar ((height * 2) div 5 high, on the bottom edge) of width M0..M3
#include "elements/barcode/BarcodeStatus.h"
#include "elements/barcode/KivoBarcodeTypes.h"

#include <QString>
#include <QStringView>

#include <array>
#include <string>
#include <string_view>

struct TBarcodeModules {
    std::array<int, 4> M{1, 2, 3, 4};  // widths M0..M3 in drawing units, each at most 255
    double Ratio = 2.0;                // the ratio after clamping for the type
    int Modul = 1;                     // the narrow width actually used
};

struct TBarcodeEncoding {
    std::string Pattern;  // in the alphabet above
    // The text as encoded, with the encoder's changes (blanks trimmed, leading zeros,
    // check digits) and the "&FNC1;" markers. Encoded again with the same settings it
    // gives itself, except where Checksum appends a digit at every encoding (EAN-128)
    // or beyond the layout (UPC Supp5): there the text less its last character does.
    QString Text;
    QString ShownText;  // the human-readable line ("&FNC1;" markers removed)
    TBarcodeModules Modules;
    int DataWidth = 0;  // sum of the element widths, in drawing units
};

// Module widths for the settings: Ratio clamped per type (2.25..3 for matrix 2 of 5,
// 2..3 for the other wide/narrow types and EAN/UPC, 1..3 for PostNet, any other value
// kept), the module-coded types always 1:2:3:4, Modul at least 1 and no larger than
// lets the widest element fit in a byte.
TBarcodeModules BarcodeModules(const TKivoBarcodeSettings& settings);

// Encodes text. On failure out.Pattern is empty and the status names the character, the
// symbology and the reason; className is the "%s" of the messages. out's buffers are
// reused between calls.
TBarcodeStatus EncodeBarcode(QStringView text, const TKivoBarcodeSettings& settings, TBarcodeEncoding& out,
                             QStringView className = u"TKivoBarcode");

// Width of one pattern character (0 for a character outside the alphabet).
int PatternElementWidth(char c, const TBarcodeModules& modules);
// Sum of the widths of a pattern.
int PatternWidth(std::string_view pattern, const TBarcodeModules& modules);

// Check digits of strings of ASCII digits ('0'..'9' only; the caller checks).
// Weights 3 and 1 alternating from the rightmost digit (weight 3).
int Modulo10CheckDigit(std::string_view digits);
// Weights 3 and 9 alternating from the rightmost digit (weight 3); sum mod 10.
int AddOnCheckDigit(std::string_view digits);
// MSI Modulo 10: odd positions from the right doubled as one number, digit sums added.
int MsiCheckDigit(std::string_view digits);
// Code 93 check values C and K of data values.
std::array<int, 2> Code93CheckValues(const int* values, size_t count);
// The UPC-A digits (11, without check digit) that a 6-digit UPC-E body stands for.
std::string ExpandUpcE(std::string_view six, char numberSystem);
