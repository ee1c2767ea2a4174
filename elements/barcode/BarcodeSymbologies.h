#pragma once
// The encoders of the symbologies, one per entry of the type table, and the workbench
// they share: the working text (ASCII, already checked against the type's character
// rules), the pattern being built and the failure, if any. An encoder may change the
// text (leading zeros, check digits): the text is what the label shows.
#include "elements/barcode/BarcodeStatus.h"
#include "elements/barcode/KivoBarcodeTypes.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>

struct TBarcodeTypeInfo;

class TBarcodeEncoder {
public:
    // info may be null (an ordinal outside the table) until the type is checked.
    TBarcodeEncoder(const TBarcodeTypeInfo* info, const TKivoBarcodeSettings& settings, std::string& text,
                    std::string& pattern, QStringView className);

    const TBarcodeTypeInfo& Info() const { return *info_; }
    const TKivoBarcodeSettings& Settings() const { return settings_; }
    std::string& Text() { return text_; }
    std::string& Pattern() { return pattern_; }
    const TBarcodeStatus& Status() const { return status_; }

    // Whether Checksum asks for the type's optional check (TBarcodeTypeInfo::Check).
    bool WantCheck() const;

    void Add(const char* s) { pattern_.append(s); }
    void Add(char c) { pattern_.push_back(c); }
    void Add(const std::string& s) { pattern_.append(s); }
    // Module widths "1".."4", bar first, as pattern characters.
    void AddWidths(const char* widths);
    // An EAN/UPC digit of number set 'A', 'B' or 'C'.
    void AddEan(char set, char digit);
    void PadLeft(std::size_t length);

    // Failures: each sets the status and returns false, for "return Fail(...)".
    bool Fail(TBarcodeError error, const QString& message);
    // A character the symbology cannot encode.
    bool BadChar(char32_t cp);
    // More digits than the fixed layout of the type holds.
    bool TooLong();
    // "<class name>: "
    QString Prefix() const;
    // The type name; empty for an ordinal outside the table.
    QString TypeName() const;

private:
    const TBarcodeTypeInfo* info_;
    const TKivoBarcodeSettings& settings_;
    std::string& text_;
    std::string& pattern_;
    QStringView className_;
    TBarcodeStatus status_;
};

namespace barcode_symbologies {

bool Interleaved(TBarcodeEncoder& e);
bool Industrial(TBarcodeEncoder& e);
bool Matrix(TBarcodeEncoder& e);
bool Code39(TBarcodeEncoder& e);
bool Code39Extended(TBarcodeEncoder& e);
// Code 128 A, B, C and EAN-128 A, B, C, by the type's set and EAN-128 flag.
bool Code128(TBarcodeEncoder& e);
bool Code93(TBarcodeEncoder& e);
bool Code93Extended(TBarcodeEncoder& e);
bool Msi(TBarcodeEncoder& e);
bool PostNet(TBarcodeEncoder& e);
bool Codabar(TBarcodeEncoder& e);
bool Ean8(TBarcodeEncoder& e);
bool Ean13(TBarcodeEncoder& e);
bool UpcA(TBarcodeEncoder& e);
bool UpcE0(TBarcodeEncoder& e);
bool UpcE1(TBarcodeEncoder& e);
bool Supp2(TBarcodeEncoder& e);
bool Supp5(TBarcodeEncoder& e);

// The "&FNC1;" marker of the Code 128 texts.
bool Fnc1MarkerAt(std::string_view text, std::size_t i);
// The text without its "&FNC1;" markers.
std::string WithoutFnc1Markers(std::string_view text);

}  // namespace barcode_symbologies
