#pragma once
// Outcome of encoding or drawing a barcode, and the exception that carries a failed one.
#include <QString>

#include <stdexcept>

enum class TBarcodeError {
    None,
    NotDigits,          // designer: a digits-only type got another character
    BadCodeType,        // ordinal outside 0..22
    BadCharacter,       // a character the symbology cannot encode
    TooLong,            // more digits than a fixed layout holds
    BadCheckDigitData,  // a check digit asked of a text that is not all digits
    BadFnc1Position,    // a set-C "&FNC1;" marker that would split a digit pair
    BadAngle,           // an angle that is not a quarter turn
};

struct TBarcodeStatus {
    TBarcodeError Error = TBarcodeError::None;
    QString Message;

    bool Ok() const { return Error == TBarcodeError::None; }
    static TBarcodeStatus Fail(TBarcodeError error, const QString& message) { return {error, message}; }
};

class EKivoBarcodeError : public std::runtime_error {
public:
    explicit EKivoBarcodeError(const TBarcodeStatus& status)
        : std::runtime_error(status.Message.toStdString()), status_(status) {}
    const TBarcodeStatus& Status() const { return status_; }
    QString Message() const { return status_.Message; }

private:
    TBarcodeStatus status_;
};
