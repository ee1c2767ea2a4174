/*
 * Turns inspector edits, published template properties and data-binding calls into calls on one
 * barcode control. Most values live in the control and are passed through; the entered font size,
 * the rotation in tenths, the store flag and the binding fields are kept in this object. A new
 * font family, or a font style being switched on, waits for the user's consent. Text arrives by
 * three routes, each with its own setter on the control: decorated text from a template, bound
 * values and stored values.
 */
#include "elements/kinds/barcode/PBarCodeDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/messages/AppMessageBox.h"

#include <QFont>

#include <algorithm>

namespace {

using D = TPBarCodeDesigned;

// OK on the box "提示：" (OK and Cancel, Cancel preselected, information icon).
bool ConfirmChange(const QString& text, QWidget* owner) {
    return AppMessageBox(owner, text, QStringLiteral("提示："), MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION) ==
           IDOK;
}

const QString& FontChangeQuestion() {
    static const QString text = QStringLiteral("确定要更改字体么？\r\n　　更改字体可能会造成条码无法识别");
    return text;
}

const QString& StyleChangeQuestion() {
    static const QString text = QStringLiteral("确定要更改文字属性么？\r\n　　更改文字属性可能会造成条码无法识别");
    return text;
}

}  // namespace

const TClassInfo& TPBarCodeDesigned::StaticClassType() {
    // Built once, on the first call. StarStr and EndStr stand after BarCodeText, so a load in this
    // order sets the text before its strings are known; EndPropertyLoad settles that. ImageData
    // reads as empty and ignores writes, so the name is accepted without effect.
    static const TClassInfo info(
        "TPBarCodeDesigned", "PBarCode", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("Top", TypeInfoInteger(), &D::Top, &D::SetTop),
            Published<D, int>("Left", TypeInfoInteger(), &D::Left, &D::SetLeft),
            Published<D, int>("Height", TypeInfoInteger(), &D::Height, &D::SetHeight),
            Published<D, int>("Width", TypeInfoInteger(), &D::Width, &D::SetWidth),
            Published<D, QString>(
                "ImageData", TypeInfoString(), [](const D&) { return QString(); }, [](D&, const QString&) {}),
            Published<D, QString>("ControlName", TypeInfoString(), &D::ControlName, &D::SetControlName),
            Published<D, QString>("ControlId", TypeInfoString(), &D::ControlId, &D::SetControlId),
            Published<D, int>("FontExtStyle", TypeInfoInteger(), &D::GetFontExtStyle, &D::SetFontExtStyle),
            Published<D, QString>("BarCodeText", TypeInfoAnsiString(), &D::BarCodeText, &D::SetBarCodeText),
            Published<D, QString>("DateLinkId", TypeInfoString(), &D::DateLinkId, &D::SetDateLinkId),
            Published<D, int>("BarCode1DType", TypeInfoInteger(), &D::GetBarCode1DType, &D::SetBarCode1DType),
            Published<D, bool>("BarCode1DCheckSum", TypeInfoBoolean(), &D::GetBarCode1DCheckSum,
                               &D::SetBarCode1DCheckSum),
            Published<D, int>("BarCodeTextType", TypeInfoInteger(), &D::GetBarCodeTextType, &D::SetBarCodeTextType),
            Published<D, int>("BarCodeSubTextType", TypeInfoInteger(), &D::GetBarCodeSubTextType,
                              &D::SetBarCodeSubTextType),
            Published<D, int>("BarCodeSubTextMax", TypeInfoInteger(), &D::GetBarCodeSubTextMax,
                              &D::SetBarCodeSubTextMax),
            Published<D, int>("BarCodeSubTextMin", TypeInfoInteger(), &D::GetBarCodeSubTextMin,
                              &D::SetBarCodeSubTextMin),
            Published<D, bool>("BoBaseRotate", TypeInfoBoolean(), &D::BoBaseRotate, &D::SetBoBaseRotate),
            Published<D, QString>("StarStr", TypeInfoAnsiString(), &D::StarStr, &D::SetStarStr),
            Published<D, QString>("EndStr", TypeInfoAnsiString(), &D::EndStr, &D::SetEndStr),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::GetDbStoreFlag, &D::SetDbStoreFlag),
            Published<D, bool>("BoPrintEmpty", TypeInfoBoolean(), &D::BoPrintEmpty, &D::SetBoPrintEmpty),
        });
    return info;
}

// The pointer is not owned and is used without a check throughout, so the control must be non-null
// and outlive this object.
TPBarCodeDesigned::TPBarCodeDesigned(TPCostomBarCode* control) : control_(control) {}

// QWidget::update only queues a paint event, so several setters called in a row normally end in
// one painting.
void TPBarCodeDesigned::Repaint() const { control_->update(); }

// ---- Published properties -----------------------------------------------------------

int TPBarCodeDesigned::Top() const { return control_->y(); }
void TPBarCodeDesigned::SetTop(int value) { control_->move(control_->x(), value); }
int TPBarCodeDesigned::Left() const { return control_->x(); }
void TPBarCodeDesigned::SetLeft(int value) { control_->move(value, control_->y()); }
int TPBarCodeDesigned::Height() const { return control_->height(); }
void TPBarCodeDesigned::SetHeight(int value) {
    // Size changes go through SetBounds, not resize, because the least height depends on the
    // width: at width 200 it is 2 x (200 div 5) = 80.
    control_->SetBounds(control_->x(), control_->y(), control_->width(), value);
}
int TPBarCodeDesigned::Width() const { return control_->width(); }
void TPBarCodeDesigned::SetWidth(int value) {
    control_->SetBounds(control_->x(), control_->y(), value, control_->height());
}

QString TPBarCodeDesigned::ControlName() const { return control_->ControlName(); }
void TPBarCodeDesigned::SetControlName(const QString& name) { control_->SetControlName(name); }

QString TPBarCodeDesigned::ControlId() const { return control_->GetID(); }
// SetControlId refuses an id that another element has; its answer is dropped here, so a caller
// must read ControlId back to learn which id holds.
void TPBarCodeDesigned::SetControlId(const QString& id) { control_->SetControlId(id); }

QString TPBarCodeDesigned::BarCodeText() const { return control_->DecoratedText(); }
void TPBarCodeDesigned::SetBarCodeText(const QString& text) {
    control_->SetDecoratedText(text);  // the hint and the repaint follow every text change
}

QString TPBarCodeDesigned::DateLinkId() const { return control_->LinkId(); }
void TPBarCodeDesigned::SetDateLinkId(const QString& id) { control_->SetLinkId(id); }

QString TPBarCodeDesigned::StarStr() const { return control_->StarStr(); }
void TPBarCodeDesigned::SetStarStr(const QString& value) { control_->SetStarStr(value); }
QString TPBarCodeDesigned::EndStr() const { return control_->EndStr(); }
void TPBarCodeDesigned::SetEndStr(const QString& value) { control_->SetEndStr(value); }

bool TPBarCodeDesigned::BoBaseRotate() const { return control_->BoBaseRotate(); }
void TPBarCodeDesigned::SetBoBaseRotate(bool value) { control_->SetBoBaseRotate(value); }
bool TPBarCodeDesigned::BoPrintEmpty() const { return control_->BoPrintEmpty(); }
void TPBarCodeDesigned::SetBoPrintEmpty(bool value) { control_->SetBoPrintEmpty(value); }

// ---- Text and font faces ----------------------------------------------------------------

int TPBarCodeDesigned::GetTextStyle() { return control_->TextStyle(); }

QString TPBarCodeDesigned::GetHelpText() { return ElementCaption(QStringLiteral("一维条码组件"), control_); }

void TPBarCodeDesigned::SetTextStyle(int style) { control_->SetTextStyle(style); }

QString TPBarCodeDesigned::GetFontName() { return control_->Font().family(); }

void TPBarCodeDesigned::SetFontName(const QString& name) {
    // The question comes before any change, and also when the name equals the present one. The
    // font is copied, altered and set back, so its size and styles survive.
    if (!ConfirmChange(FontChangeQuestion(), control_)) return;
    QFont f = control_->Font();
    f.setFamily(name);
    control_->SetFont(f);
    Repaint();
}

int TPBarCodeDesigned::GetFontSize() { return std::max(fontSize_, 1); }

// Two sizes are kept apart: 5 is stored and reported as 5 while the font gets 8 points; 0 is
// stored as 1 and also drawn at 8.
void TPBarCodeDesigned::SetFontSize(int size) {
    fontSize_ = std::max(size, 1);
    QFont f = control_->Font();
    f.setPointSize(std::max(size, 8));
    control_->SetFont(f);
    Repaint();
}

bool TPBarCodeDesigned::GetFontBold() { return control_->Font().bold(); }
bool TPBarCodeDesigned::GetFontItalic() { return control_->Font().italic(); }
bool TPBarCodeDesigned::GetFontUnderLine() { return control_->Font().underline(); }
bool TPBarCodeDesigned::GetFontStrikeOut() { return control_->Font().strikeOut(); }

namespace {

// Switching a style on asks first; switching it off, or keeping it, does not.
template <class Get, class Apply>
bool ChangeStyle(TPCostomBarCode* control, bool value, Get get, Apply apply) {
    // The tests run from left to right, so the box opens only when the style is really being
    // switched on: setting bold on a bold font asks nothing. False means the user refused and the
    // font is untouched; an unchanged value still returns true.
    if (value && !get(control->Font()) && !ConfirmChange(StyleChangeQuestion(), control)) return false;
    QFont f = control->Font();
    apply(f, value);
    control->SetFont(f);
    return true;
}

}  // namespace

void TPBarCodeDesigned::SetFontBold(bool value) {
    if (ChangeStyle(
            control_, value, [](const QFont& f) { return f.bold(); }, SetFontBoldFlag))
        Repaint();
}

void TPBarCodeDesigned::SetFontItalic(bool value) {
    if (ChangeStyle(
            control_, value, [](const QFont& f) { return f.italic(); }, SetFontItalicFlag))
        Repaint();
}

void TPBarCodeDesigned::SetFontUnderLine(bool value) {
    if (ChangeStyle(
            control_, value, [](const QFont& f) { return f.underline(); }, SetFontUnderlineFlag))
        Repaint();
}

void TPBarCodeDesigned::SetFontStrikeOut(bool value) {
    // The human-readable line does not show strike-out, so nothing needs repainting.
    ChangeStyle(
        control_, value, [](const QFont& f) { return f.strikeOut(); }, SetFontStrikeOutFlag);
}

TColor TPBarCodeDesigned::GetFontColor() { return control_->FontColor(); }

void TPBarCodeDesigned::SetFontColor(TColor color) {
    control_->SetFontColor(color);
    Repaint();
}

void TPBarCodeDesigned::SetFontExtStyle(int tenths) {
    fontExtStyle_ = tenths;
    // Integer division cuts towards zero: 1350 / 900 is 1 and gives 90 degrees, -450 gives 0. 3600
    // gives 4 and falls to default, so the angle stays while fontExtStyle_ still reports 3600.
    switch (tenths / 900) {
    case 0: control_->SetAngle(0); break;
    case 1: control_->SetAngle(90); break;
    case 2: control_->SetAngle(180); break;
    case 3: control_->SetAngle(270); break;
    default: break;
    }
    Repaint();
}

// ---- Barcode face -------------------------------------------------------------------------

void TPBarCodeDesigned::SetBarCode1DType(int type) {
    control_->SetCodeTypeByIndex(type);
    // The hint names the barcode type, so it must be rebuilt after the new type is set; text
    // changes refresh it by themselves.
    control_->RefreshHint();
    Repaint();
}

// The enumeration's number is what the template stores, so reordering the enumeration would give
// saved templates other barcode types.
int TPBarCodeDesigned::GetBarCode1DType() { return static_cast<int>(control_->CodeType()); }

void TPBarCodeDesigned::SetBarCode1DCheckSum(bool value) {
    control_->SetChecksum(value);
    // Switching off leaves the method alone. The method is not a published property here, so a
    // loaded template gets Modulo 10 through this line.
    if (value) control_->SetCheckSumMethod(csmModulo10);
    Repaint();
}

bool TPBarCodeDesigned::GetBarCode1DCheckSum() { return control_->Checksum(); }

void TPBarCodeDesigned::SetBarCodeTextType(int type) { control_->SetBarCodeTextType(type); }
int TPBarCodeDesigned::GetBarCodeTextType() { return control_->BarCodeTextType(); }
void TPBarCodeDesigned::SetBarCodeSubTextType(int type) { control_->SetBarCodeSubTextType(type); }
int TPBarCodeDesigned::GetBarCodeSubTextType() { return control_->BarCodeSubTextType(); }
void TPBarCodeDesigned::SetBarCodeSubTextMin(int value) { control_->SetBarCodeSubTextMin(value); }
int TPBarCodeDesigned::GetBarCodeSubTextMin() { return control_->BarCodeSubTextMin(); }
void TPBarCodeDesigned::SetBarCodeSubTextMax(int value) { control_->SetBarCodeSubTextMax(value); }
int TPBarCodeDesigned::GetBarCodeSubTextMax() { return control_->BarCodeSubTextMax(); }

// ---- Binding -------------------------------------------------------------------------------

void TPBarCodeDesigned::SetBindKind(int kind) {
    bindKind_ = kind;
    // Choosing 3 does not create a link from a source set earlier, so the kind has to be set
    // before the source.
    if (kind != 3) SetDateLinkId(QString());
}

void TPBarCodeDesigned::SetBindSource(const QString& source) {
    bindSource_ = source;
    if (bindKind_ == 3) SetDateLinkId(source);
}

void TPBarCodeDesigned::SetBindValue(const QString& value) {
    // Through the ANSI code page and back, as the text is kept and printed in it.
    const QString ansi = AnsiDecode(AnsiEncode(value));
    // With the initial kind -1 the text stays as it is; with kind 3 a link id of spaces counts as
    // none. GetBindValue still reports the new value then, in its form before the code-page
    // conversion. SetText takes the text without start and end strings, unlike SetDecoratedText.
    if (bindKind_ >= 0 && (bindKind_ != 3 || !control_->LinkId().trimmed().isEmpty())) control_->SetText(ansi);
    Repaint();
    bindValue_ = value;
}

// ---- Stored value --------------------------------------------------------------------------

void TPBarCodeDesigned::GetStoreValue(TDataStoreValue& value) {
    // Text() differs from BarCodeText: it is the encoded form with check digits, while the
    // template keeps the decorated text without them. Kind tells the receiver to read AsString.
    value.Kind = dsvString;
    value.AsString = control_->Text();
}

// Kind is not examined, so the caller must pass a string value. SetStoredText is used since the
// value already carries its strings and check digits; SetText would take them as new content.
void TPBarCodeDesigned::SetStoreValue(const TDataStoreValue& value) { control_->SetStoredText(value.AsString); }

// ---- Template load ---------------------------------------------------------------------

void TPBarCodeDesigned::BeginPropertyLoad() { control_->BeginTextLoad(); }
// Each begin needs its end: the strings can only be taken off once StarStr and EndStr are known.
// With "*12*" loaded before both are set to "*", the plain text comes out as 12.
void TPBarCodeDesigned::EndPropertyLoad() { control_->EndTextLoad(); }
