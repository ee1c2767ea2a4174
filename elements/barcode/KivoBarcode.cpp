/*
 * Keeps the barcode's text in raw_ without its start and end strings and joins the three again
 * whenever something is encoded. Drawing and width go through TryBuildPattern, which clamps the
 * ratio and encodes afresh; BuildPattern and DrawBarcode turn a failed status into an
 * EKivoBarcodeError. While a template loads, two strip flags remember that raw_ may still carry a
 * string not given yet, and the string setters or EndTextLoad settle them.
 */
#include "elements/barcode/KivoBarcode.h"

#include <QPainter>

TKivoBarcode::TKivoBarcode() : font_(QStringLiteral("Arial"), 9) {}

TKivoBarcode::~TKivoBarcode() = default;

QString TKivoBarcode::Text() const {
    const QString decorated = DecoratedText();
    // No data is no data, although EAN/UPC would pad it to zeros.
    if (decorated.isEmpty()) return decorated;
    TBarcodeEncoding enc;
    return EncodeBarcode(decorated, Settings(), enc, ClassName()).Ok() ? enc.Text : decorated;
}

void TKivoBarcode::SetText(const QString& value) {
    raw_ = value;
    // The value comes without the strings, so a strip still pending from SetDecoratedText must not
    // cut into it.
    stripStart_ = stripEnd_ = false;
    TextChanged();
}

QString TKivoBarcode::Undecorated(QString text) const {
    // The end is tested on what the start left, so one character cannot serve as both: with "*" as
    // both strings, "*" becomes empty and "*12*" becomes "12".
    if (!starStr_.isEmpty() && text.startsWith(starStr_)) text.remove(0, starStr_.size());
    if (!endStr_.isEmpty() && text.endsWith(endStr_)) text.chop(endStr_.size());
    return text;
}

void TKivoBarcode::SetDecoratedText(const QString& decorated) {
    raw_ = decorated;
    // A string already given is taken off now; one still to come when it comes.
    stripStart_ = loading_ && !starGiven_;
    stripEnd_ = loading_ && !endGiven_;
    if (!stripStart_ && !starStr_.isEmpty() && raw_.startsWith(starStr_)) raw_.remove(0, starStr_.size());
    if (!stripEnd_ && !endStr_.isEmpty() && raw_.endsWith(endStr_)) raw_.chop(endStr_.size());
    TextChanged();
}

void TKivoBarcode::BeginTextLoad() {
    loading_ = true;
    // Strings set before the load count as not given; EndTextLoad falls back on them if the load
    // brings none.
    starGiven_ = endGiven_ = false;
    stripStart_ = stripEnd_ = false;
}

void TKivoBarcode::EndTextLoad() {
    // A string the load did not give is the one the text was stored with.
    const QString before = raw_;
    if (stripStart_ && !starStr_.isEmpty() && raw_.startsWith(starStr_)) raw_.remove(0, starStr_.size());
    if (stripEnd_ && !endStr_.isEmpty() && raw_.endsWith(endStr_)) raw_.chop(endStr_.size());
    loading_ = false;
    stripStart_ = stripEnd_ = false;
    if (raw_ != before) TextChanged();
}

bool TKivoBarcode::EncodesTo(const QString& raw, const QString& text) const {
    TBarcodeEncoding enc;
    return EncodeBarcode(starStr_ + raw + endStr_, Settings(), enc, ClassName()).Ok() && enc.Text == text;
}

void TKivoBarcode::SetStoredText(const QString& stored) {
    QString raw = Undecorated(stored);
    if (!stored.isEmpty() && !EncodesTo(raw, stored)) {
        // EAN-128 adds its check digit at every encoding and UPC Supp5 beyond its five
        // digits: the stored text holds it already.
        const QString less = Undecorated(stored.chopped(1));
        if (EncodesTo(less, stored)) raw = less;
    }
    raw_ = raw;
    stripStart_ = stripEnd_ = false;
    TextChanged();
}

void TKivoBarcode::SetStarStr(const QString& value) {
    starStr_ = value;
    if (stripStart_ && !value.isEmpty() && raw_.startsWith(value)) raw_.remove(0, value.size());
    // An empty string counts as given too: it ends the wait, so EndTextLoad takes nothing off the
    // start.
    stripStart_ = false;
    starGiven_ = loading_;
    TextChanged();
}

void TKivoBarcode::SetEndStr(const QString& value) {
    endStr_ = value;
    if (stripEnd_ && !value.isEmpty() && raw_.endsWith(value)) raw_.chop(value.size());
    stripEnd_ = false;
    endGiven_ = loading_;
    TextChanged();
}

void TKivoBarcode::SetCodeTypeByIndex(int index) {
    if (BarcodeTypeIsValid(index)) codeType_ = static_cast<TKivoBarcodeType>(index);
}

TKivoBarcodeSettings TKivoBarcode::Settings() const {
    TKivoBarcodeSettings s;
    s.CodeType = codeType_;
    s.Modul = modul_;
    s.Ratio = ratio_;
    s.Checksum = checksum_;
    s.CheckSumMethod = checkSumMethod_;
    s.Designing = IsDesigning();
    return s;
}

TBarcodeModules TKivoBarcode::UpdateModules() {
    const TBarcodeModules m = BarcodeModules(Settings());
    ratio_ = m.Ratio;
    return m;
}

TBarcodeStatus TKivoBarcode::TryBuildPattern(TBarcodeEncoding& out) {
    // Must come before Settings(), which copies the ratio this call clamps.
    UpdateModules();
    return EncodeBarcode(DecoratedText(), Settings(), out, ClassName());
}

TBarcodeEncoding TKivoBarcode::BuildPattern() {
    TBarcodeEncoding out;
    const TBarcodeStatus status = TryBuildPattern(out);
    if (!status.Ok()) throw EKivoBarcodeError(status);
    return out;
}

int TKivoBarcode::DataWidth() { return BuildPattern().DataWidth; }

QString TKivoBarcode::ShownText() { return BuildPattern().ShownText; }

// Sorts a pattern character by range: '6' is a full bar, 'B' a short one, and anything else, such
// as '2', stays a space. The width lookup also stores the clamped Ratio.
TBarcodeElementProps TKivoBarcode::ElementProps(char c) {
    TBarcodeElementProps e;
    e.Width = PatternElementWidth(c, UpdateModules());
    if (c >= '5' && c <= '8') e.Kind = TBarcodeElementKind::Bar;
    if (c >= 'A' && c <= 'D') e.Kind = TBarcodeElementKind::ShortBar;
    return e;
}

// The edge sums are taken in 64 bits so that extreme coordinates cannot overflow int. A rectangle
// at left -50 with width 50 sums to 0 and is skipped; at left -49 it still has one column to draw.
// A skipped rectangle leaves DataHeight as it was.
TBarcodeStatus TKivoBarcode::TryDrawBarcode(QPainter& painter, const QRect& rect, bool showText) {
    // An empty or off-canvas rectangle draws nothing and encodes nothing.
    if (rect.width() <= 0 || rect.height() <= 0 || int64_t(rect.left()) + rect.width() <= 0 ||
        int64_t(rect.top()) + rect.height() <= 0)
        return {};
    TBarcodeEncoding enc;
    TBarcodeStatus status = TryBuildPattern(enc);
    if (!status.Ok()) return status;
    return TryDrawEncoded(painter, rect, enc, showText);
}

TBarcodeStatus TKivoBarcode::TryDrawEncoded(QPainter& painter, const QRect& rect, const TBarcodeEncoding& enc,
                                            bool showText) {
    TBarcodeLook look;
    look.CodeType = codeType_;
    look.Angle = angle_;
    look.Color = color_;
    look.ColorBar = colorBar_;
    look.FontColor = fontColor_;
    // QFont gives -1 as point size when its size was set in pixels; 9 is the size the constructor
    // starts with.
    look.FontPointSize = font_.pointSize() > 0 ? font_.pointSize() : 9;
    return PaintBarcode(painter, rect, enc, look, showText, &dataHeight_, ClassName());
}

void TKivoBarcode::DrawBarcode(QPainter& painter, const QRect& rect, bool showText) {
    const TBarcodeStatus status = TryDrawBarcode(painter, rect, showText);
    if (!status.Ok()) throw EKivoBarcodeError(status);
}

void TKivoBarcode::Assign(const TKivoBarcode& source) {
    dataHeight_ = source.dataHeight_;
    raw_ = source.raw_;
    stripStart_ = stripEnd_ = false;
    modul_ = source.modul_;
    ratio_ = source.ratio_;
    codeType_ = source.codeType_;
    checksum_ = source.checksum_;
    angle_ = source.angle_;
    color_ = source.color_;
    colorBar_ = source.colorBar_;
    checkSumMethod_ = source.checkSumMethod_;
    TextChanged();
}
