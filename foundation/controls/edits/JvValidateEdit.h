#pragma once
// The validating edit under the lookup box and every entry element: a one-line edit
// whose display format decides what the user may type, paste or drop, and which reads
// and writes its text as a number.
//
//   dfNone                      any text
//   dfInteger                   an optional leading "-" and digits
//   dfFloat, dfDecimal,         an optional leading "-", digits and one decimal point;
//   dfCurrency                  a typed "," becomes "."; at most DecimalPlaces decimals
//                               when that is above 0 (currency: at most 4 in any case)
// A "-" is refused while HasMinValue is set with a MinValue of 0 or more. CharCase turns
// typed and set texts to upper or lower case. Texts the program sets are not checked
// against the format (a stored text is shown as it is); once such a text is shown the
// user may still edit it.
//
// Limits: with HasMinValue / HasMaxValue, a number outside them moves onto the limit
// when the edit loses the focus (numeric formats) and whenever the program sets a value.
#include "foundation/base/NotifyEvent.h"
#include "foundation/controls/edits/HintEdit.h"

#include <QtGlobal>

enum TJvValidateEditDisplayFormat { dfNone, dfInteger, dfFloat, dfDecimal, dfCurrency };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TJvValidateEdit : public THintEdit {
    Q_OBJECT
public:
    explicit TJvValidateEdit(QWidget* parent = nullptr);

    TJvValidateEditDisplayFormat DisplayFormat() const { return format_; }
    // The text is kept as far as it fits the new format: the characters that could
    // not have been typed in it are dropped.
    void SetDisplayFormat(TJvValidateEditDisplayFormat format);
    int DecimalPlaces() const { return decimalPlaces_; }
    void SetDecimalPlaces(int places);
    TEditCharCase CharCase() const { return charCase_; }
    // Also converts the text shown.
    void SetCharCase(TEditCharCase charCase);

    bool HasMinValue() const { return hasMinValue_; }
    void SetHasMinValue(bool on) { hasMinValue_ = on; }
    double MinValue() const { return minValue_; }
    void SetMinValue(double value) { minValue_ = value; }
    bool HasMaxValue() const { return hasMaxValue_; }
    void SetHasMaxValue(bool on) { hasMaxValue_ = on; }
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double value) { maxValue_ = value; }

    // A highlight frame while the edit has the focus or the mouse.
    bool DotNetHighlighting() const { return dotNetHighlighting_; }
    void SetDotNetHighlighting(bool on);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }

    // The text read as a number ("." or "," as decimal point); 0 when it is none.
    double Value() const;
    // Limited as above, then written in the format's form: an integer (halves to even)
    // for dfInteger, rounded to 4 decimals for dfCurrency, DecimalPlaces fixed decimals
    // when set, else the plain digits of the number without trailing zeros.
    void SetValue(double value);
    // Value rounded (halves to even) into the 32-bit range.
    qint32 AsInteger() const;
    void SetAsInteger(qint32 value) { SetValue(value); }
    double AsFloat() const { return Value(); }
    void SetAsFloat(double value) { SetValue(value); }
    // Value rounded to 4 decimals, as the currency type keeps it.
    double AsCurrency() const;
    void SetAsCurrency(double value) { SetValue(value); }

    // Whether the text fits the display format (what typing, pasting and dropping
    // are checked with). The minus rule above is part of it.
    bool IsValidText(const QString& text) const;
    // The text SetValue writes for a number (limits not applied).
    QString FormatValue(double value) const;

    // Called with the edit after every change of the text, by the user or the program.
    TNotifyEvent OnChange;
    // Runs OnChange; what it raises goes to the error log.
    void Change();

    // What losing the focus does: a number outside the limits moves onto the limit.
    virtual void DoKillFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    bool IsNumericFormat() const { return format_ != dfNone; }
    double Limited(double value) const;

private:
    class Validator;
    friend class Validator;
    QString Converted(const QString& text) const;

    TJvValidateEditDisplayFormat format_ = dfNone;
    int decimalPlaces_ = 0;
    TEditCharCase charCase_ = ecNormal;
    bool hasMinValue_ = false;
    double minValue_ = 0;
    bool hasMaxValue_ = false;
    double maxValue_ = 0;
    bool dotNetHighlighting_ = false;
};
