#pragma once
// Integer and decimal edits: they take only the keys of their kind of number and
// read their text as a number, reporting a text they cannot use.
#include "foundation/controls/edits/HintEdit.h"

#include <QtGlobal>

// An integer edit, "0" at first: digits, backspace and Enter only, at most 9 typed
// characters; typing into the initial "0" replaces it.
class TIntEdit : public THintEdit {
    Q_OBJECT
public:
    explicit TIntEdit(QWidget* parent = nullptr);

    // The text as a 32-bit integer. A number above 2147483647 or below -2147483648
    // shows an error box and gives 0; a text that is no number gives 0 silently.
    qint64 Value() const;
    void SetValue(qint64 value);

    // Also accept "-" (off after creation).
    bool AcceptMinus() const { return acceptMinus_; }
    void SetAcceptMinus(bool on) { acceptMinus_ = on; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Whether a typed character or key passes; clears the initial "0" first.
    bool Admit(QChar c);

    bool acceptMinus_ = false;
};

// A decimal edit, "0" at first: digits, backspace and one "." only.
class TFloatEdit : public THintEdit {
    Q_OBJECT
public:
    explicit TFloatEdit(QWidget* parent = nullptr);

    // The text as a number (an empty text first becomes "0"); a text that is no
    // number shows a message and gives 0. Reads "." and "," as the decimal point.
    double Value();
    // Shows the value rounded to four decimals (halves to even), without trailing
    // zeros.
    void SetValue(double value);

    // The text SetValue writes for a value.
    static QString FormatValue(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool Admit(QChar c) const;
};
