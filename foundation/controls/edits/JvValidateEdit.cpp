/*
 * Filters what the user enters by the display format and converts between the text and a number.
 * User edits pass through the validator, which applies Converted and then IsValidText;
 * SetDisplayFormat uses the same pair to strip the text already shown. Numbers set by the program
 * go through Limited, FormatValue and setText, and a changed text from either side ends in Change.
 * The limit values do not restrict the digits typed; they are applied in SetValue and when the
 * focus is lost.
 */
#include "foundation/controls/edits/JvValidateEdit.h"

#include "foundation/log/FileLog.h"

#include <QPainter>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

class TJvValidateEdit::Validator : public QValidator {
public:
    explicit Validator(TJvValidateEdit& edit) : QValidator(&edit), edit_(edit) {}

    // The edit refuses a change that makes its text Invalid, unless the text before it
    // was already outside the format (a text set by the program): then the user may edit
    // it freely back into shape.
    State validate(QString& input, int& /*pos*/) const override {
        const QString converted = edit_.Converted(input);
        if (converted != input) input = converted;  // same length: the cursor stays
        // Intermediate is never returned: unfinished input such as an empty text, "-" or "5."
        // already passes IsValidText, so a number can be typed one character at a time.
        return edit_.IsValidText(input) ? Acceptable : Invalid;
    }

private:
    TJvValidateEdit& edit_;
};

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

TJvValidateEdit::TJvValidateEdit(QWidget* parent) : THintEdit(parent) {
    setValidator(new Validator(*this));  // owned by the edit
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

void TJvValidateEdit::Change() {
    if (!OnChange) return;
    // Whatever the handler throws stops here, because it must not travel on through Qt's signal
    // delivery.
    try {
        OnChange(this);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("ValidateEdit-->OnChange"));
    } catch (...) {
        LogException(nullptr, QStringLiteral("ValidateEdit-->OnChange"));
    }
}

QString TJvValidateEdit::Converted(const QString& text) const {
    QString result = text;
    if (charCase_ == ecUpperCase)
        result = result.toUpper();
    else if (charCase_ == ecLowerCase)
        result = result.toLower();
    // Upper-casing may lengthen a text (ß -> SS); such a text keeps its own case.
    if (result.size() != text.size()) result = text;
    if (format_ != dfNone && format_ != dfInteger) result.replace(u',', u'.');
    return result;
}

bool TJvValidateEdit::IsValidText(const QString& text) const {
    if (format_ == dfNone) return true;
    const bool minusAllowed = !(hasMinValue_ && minValue_ >= 0);
    // With DecimalPlaces at 0 the decimals are unlimited, except for currency. For dfCurrency with
    // 6 places the limit becomes 4, so "1.2345" passes and "1.23456" fails at its fifth decimal.
    int limit = std::numeric_limits<int>::max();
    if (decimalPlaces_ > 0) limit = decimalPlaces_;
    if (format_ == dfCurrency) limit = std::min(limit, 4);
    bool point = false;
    int decimals = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-') {
            if (i != 0 || !minusAllowed) return false;
        } else if (c == u'.') {
            if (format_ == dfInteger || point) return false;
            point = true;
        } else if (IsDigit(c)) {
            if (point && ++decimals > limit) return false;
        } else {
            return false;
        }
    }
    return true;
}

void TJvValidateEdit::SetDisplayFormat(TJvValidateEditDisplayFormat format) {
    if (format == format_) return;
    // The new format must be stored first, because Converted and IsValidText both read it. Each
    // character is then tested behind those already kept: "a1,25b" becomes "1.25" for dfFloat and
    // "125" for dfInteger.
    format_ = format;
    const QString old = text();
    QString kept;
    for (const QChar c : Converted(old))
        if (IsValidText(kept + c)) kept += c;
    if (kept != old) setText(kept);
}

void TJvValidateEdit::SetDecimalPlaces(int places) { decimalPlaces_ = std::max(0, places); }

void TJvValidateEdit::SetCharCase(TEditCharCase charCase) {
    charCase_ = charCase;
    const QString converted = Converted(text());
    if (converted != text()) setText(converted);
}

void TJvValidateEdit::SetDotNetHighlighting(bool on) {
    dotNetHighlighting_ = on;
    update();
}

double TJvValidateEdit::Value() const {
    QString t = text().trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);  // always the C locale
    return ok && std::isfinite(v) ? v : 0.0;
}

qint32 TJvValidateEdit::AsInteger() const {
    const double v = std::nearbyint(Value());
    // Clamped before the cast, since converting a double outside the integer's range is undefined;
    // 3000000000 gives 2147483647.
    if (v >= std::numeric_limits<qint32>::max()) return std::numeric_limits<qint32>::max();
    if (v <= std::numeric_limits<qint32>::min()) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(v);
}

double TJvValidateEdit::AsCurrency() const { return std::nearbyint(Value() * 10000.0) / 10000.0; }

double TJvValidateEdit::Limited(double value) const {
    if (hasMaxValue_ && value > maxValue_) value = maxValue_;
    // The minimum is applied last and wins if the limits cross: with a minimum of 10 and a maximum
    // of 5, 7 becomes 5 and then 10.
    if (hasMinValue_ && value < minValue_) value = minValue_;
    return value;
}

// NaN and infinities are written as 0. With two places, -0.001 first becomes "-0.00"; the four
// characters after the sign are all zeros or the point, so the sign is dropped and "0.00" remains.
QString TJvValidateEdit::FormatValue(double value) const {
    if (!std::isfinite(value)) value = 0;
    QString text;
    if (format_ == dfInteger) {
        text = QString::number(static_cast<qint64>(std::nearbyint(value)));
    } else {
        if (format_ == dfCurrency) value = std::nearbyint(value * 10000.0) / 10000.0;
        int places = decimalPlaces_;
        if (format_ == dfCurrency && places > 4) places = 4;
        if (places > 0) {
            text = QString::number(value, 'f', places);
        } else {
            // Without fixed places, 1.5 is written as "1.5000000000" and stripped to "1.5"; 3 is
            // stripped to "3." and then loses the point too.
            text = QString::number(value, 'f', format_ == dfCurrency ? 4 : 10);
            if (text.contains(u'.')) {
                while (text.endsWith(u'0')) text.chop(1);
                if (text.endsWith(u'.')) text.chop(1);
            }
        }
    }
    // A negative number that rounds to zero is written without its sign.
    if (text.startsWith(u'-') && text.count(u'0') + text.count(u'.') == text.size() - 1) text.remove(0, 1);
    return text;
}

void TJvValidateEdit::SetValue(double value) { setText(FormatValue(Limited(value))); }

void TJvValidateEdit::DoKillFocus() {
    // An empty edit stays empty and is not turned into a limit value.
    if (!IsNumericFormat() || text().trimmed().isEmpty()) return;
    const double v = Value();
    const double limited = Limited(v);
    // A number within the limits is not rewritten, so "007" keeps the form the user gave it.
    if (limited != v) SetValue(limited);
}

void TJvValidateEdit::focusOutEvent(QFocusEvent* event) {
    THintEdit::focusOutEvent(event);
    DoKillFocus();
}

void TJvValidateEdit::paintEvent(QPaintEvent* event) {
    THintEdit::paintEvent(event);
    if (!dotNetHighlighting_ || !isEnabled() || !(hasFocus() || underMouse())) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    // A one-pixel outline reaches one pixel past the rectangle's size, so it is shrunk to keep the
    // right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TJvValidateEdit::enterEvent(QEnterEvent* event) {
    THintEdit::enterEvent(event);
    // The frame depends on underMouse(), so the mouse coming or going needs a repaint.
    if (dotNetHighlighting_) update();
}

void TJvValidateEdit::leaveEvent(QEvent* event) {
    THintEdit::leaveEvent(event);
    if (dotNetHighlighting_) update();
}
