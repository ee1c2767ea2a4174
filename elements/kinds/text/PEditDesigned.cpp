/*
 * Turns property reads and writes on a text entry into calls on its control, checking many values
 * first: a value outside its limits is dropped silently and the previous one stays.
 * StaticClassType lists the published properties by name, each tied to a getter and setter here or
 * directly to the control. Most state lives in the control; this object keeps only what the
 * control cannot give back, such as the requested font size, or what it needs itself, such as the
 * store flag and bind kind that together decide whether the pick button shows. Number and store
 * conversions are chosen by the control's display format.
 */
#include "elements/kinds/text/PEditDesigned.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/kinds/text/EditFormats.h"
#include "elements/kinds/text/KivoEdit.h"
#include "foundation/base/ScopeExit.h"

#include <QFont>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using D = TPEditDesigned;
namespace lim = edit_limits;

// The caption of each entry class (class names compared in upper case); any other
// class is a product serial.
struct CaptionRow {
    const char* ClassName;
    const char16_t* Caption;
};
// Each class with a caption of its own needs a row here; without one KindCaption gives it
// kOtherCaption.
const CaptionRow kCaptions[] = {
    {"TKIVOEdit", u"通用文字编辑框"},
    {"TOpSerial", u"操作员"},
    {"TKivoAreaEdit", u"大头笔"},
};
const char16_t kOtherCaption[] = u"产品流水号";

// Both sides are upper-cased before comparing, so "TKivoAreaEdit" and "TKIVOAREAEDIT" find the
// same row. The search is linear and the first match wins.
QString KindCaption(const QString& className) {
    const QString upper = className.toUpper();
    for (const CaptionRow& row : kCaptions)
        if (QString::fromLatin1(row.ClassName).toUpper() == upper) return QString::fromUtf16(row.Caption);
    return QString::fromUtf16(kOtherCaption);
}

// A component name: a letter or "_", then letters, digits and "_" (ASCII).
bool IsComponentName(const QString& name) {
    if (name.isEmpty() || name.size() > lim::MaxNameLength) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// Both bounds are included.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// A font change applied to the control.
template <class F>
void ChangeFont(TPCostomEdit* control, F change) {
    QFont f = control->font();
    change(f);
    control->setFont(f);
}

}  // namespace

// The table is built once, on the first call, and shared by all instances. Some published names
// differ from the control's: SecLinePrintXOffSet reads and writes PrintXOffSet. KIVOEditLink has
// an empty setter, so writing it has no effect; the link is changed through DateLinkId. Setters
// with side effects, such as DbStoreFlag and ControlName, have them when written through this
// table too.
const TClassInfo& TPEditDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPEditDesigned", "PEdit", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("TextStyle", TypeInfoInteger(), &D::GetTextStyle, &D::SetTextStyle),
            Published<D, QString>("FontName", TypeInfoString(), &D::GetFontName, &D::SetFontName),
            Published<D, int>("FontSize", TypeInfoInteger(), &D::GetFontSize, &D::SetFontSize),
            Published<D, bool>("FontBold", TypeInfoBoolean(), &D::GetFontBold, &D::SetFontBold),
            Published<D, bool>("FontItalic", TypeInfoBoolean(), &D::GetFontItalic, &D::SetFontItalic),
            Published<D, bool>("FontUnderLine", TypeInfoBoolean(), &D::GetFontUnderLine, &D::SetFontUnderLine),
            Published<D, bool>("FontStrikeOut", TypeInfoBoolean(), &D::GetFontStrikeOut, &D::SetFontStrikeOut),
            Published<D, int>("Left", TypeInfoInteger(), &D::Left, &D::SetLeft),
            Published<D, int>("Top", TypeInfoInteger(), &D::Top, &D::SetTop),
            Published<D, int>("Width", TypeInfoInteger(), &D::Width, &D::SetWidth),
            Published<D, int>("Height", TypeInfoInteger(), &D::Height, &D::SetHeight),
            Published<D, int>("FontExtStyle", TypeInfoInteger(), &D::GetFontExtStyle, &D::SetFontExtStyle),
            Published<D, QString>("Expr", TypeInfoString(), &D::Expr, &D::SetExpr),
            Published<D, QString>("ControlName", TypeInfoString(), &D::ControlName, &D::SetControlName),
            Published<D, QString>("ControlId", TypeInfoString(), &D::ControlId, &D::SetControlId),
            Published<D, int>("FontColor", TypeInfoTColor(), &D::GetFontColor, &D::SetFontColor),
            Published<D, TKIVOEditLink>("KIVOEditLink", TypeInfoTKIVOEditLink(), &D::KIVOEditLink,
                                        [](D&, TKIVOEditLink) {}),
            Published<D, QString>("DateLinkId", TypeInfoString(), &D::DateLinkId, &D::SetDateLinkId),
            Published<D, int>("MaxCharLen", TypeInfoInteger(), &D::MaxCharLen, &D::SetMaxCharLen),
            Published<D, bool>("BoOnlyNum", TypeInfoBoolean(), &D::BoOnlyNum, &D::SetBoOnlyNum),
            Published<D, bool>("BoOnlyFloat", TypeInfoBoolean(), &D::BoOnlyFloat, &D::SetBoOnlyFloat),
            Published<D, bool>("BoOnlyFloat2", TypeInfoBoolean(), &D::BoOnlyFloat2, &D::SetBoOnlyFloat2),
            Published<D, bool>("BoMinValue", TypeInfoBoolean(), &D::BoMinValue, &D::SetBoMinValue),
            Published<D, double>("MinValue", TypeInfoDouble(), &D::MinValue, &D::SetMinValue),
            Published<D, bool>("BoMaxValue", TypeInfoBoolean(), &D::BoMaxValue, &D::SetBoMaxValue),
            Published<D, double>("MaxValue", TypeInfoDouble(), &D::MaxValue, &D::SetMaxValue),
            Published<D, bool>("ShowRightBtn", TypeInfoBoolean(), &D::ShowRightBtn, &D::SetShowRightBtn),
            Published<D, bool>(
                "AutoWrapble", TypeInfoBoolean(), [](const D& d) { return d.Control()->AutoWrapble(); },
                [](D& d, bool v) { d.Control()->SetAutoWrapble(v); }),
            Published<D, bool>(
                "EnWrapble", TypeInfoBoolean(), [](const D& d) { return d.Control()->EnWrapble(); },
                [](D& d, bool v) { d.Control()->SetEnWrapble(v); }),
            Published<D, int>(
                "LineSapce", TypeInfoInteger(), [](const D& d) { return d.Control()->LineSapce(); },
                [](D& d, int v) { d.Control()->SetLineSapce(v); }),
            Published<D, int>(
                "AutoWrapblePrintYOffSet", TypeInfoInteger(),
                [](const D& d) { return d.Control()->AutoWrapblePrintYOffSet(); },
                [](D& d, int v) { d.Control()->SetAutoWrapblePrintYOffSet(v); }),
            Published<D, int>(
                "SecLinePrintXOffSet", TypeInfoInteger(), [](const D& d) { return d.Control()->PrintXOffSet(); },
                [](D& d, int v) { d.Control()->SetPrintXOffSet(v); }),
            Published<D, bool>(
                "ReadOnly", TypeInfoBoolean(), [](const D& d) { return d.Control()->ReadOnly(); },
                [](D& d, bool v) { d.Control()->SetReadOnly(v); }),
            Published<D, bool>(
                "TryNum", TypeInfoBoolean(), [](const D& d) { return d.Control()->TryNum(); },
                [](D& d, bool v) { d.Control()->SetTryNum(v); }),
            Published<D, bool>(
                "BoPrint", TypeInfoBoolean(), [](const D& d) { return d.Control()->BoPrint(); },
                [](D& d, bool v) { d.Control()->SetBoPrint(v); }),
            Published<D, bool>("BoUpperCase", TypeInfoBoolean(), &D::BoUpperCase, &D::SetBoUpperCase),
            Published<D, bool>("BoLowerCase", TypeInfoBoolean(), &D::BoLowerCase, &D::SetBoLowerCase),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::GetDbStoreFlag, &D::SetDbStoreFlag),
            Published<D, QString>(
                "StarStr", TypeInfoString(), [](const D& d) { return d.Control()->StarStr(); },
                [](D& d, const QString& v) { d.Control()->SetStarStr(v); }),
            Published<D, QString>(
                "EndStr", TypeInfoString(), [](const D& d) { return d.Control()->EndStr(); },
                [](D& d, const QString& v) { d.Control()->SetEndStr(v); }),
            Published<D, int>(
                "BindDirItemid", TypeInfoInteger(), [](const D& d) { return d.Control()->BindDirItemid(); },
                [](D& d, int v) { d.Control()->SetBindDirItemid(v); }),
            Published<D, bool>(
                "ShowRightQuickConfig", TypeInfoBoolean(),
                [](const D& d) { return d.Control()->ShowRightQuickConfig(); },
                [](D& d, bool v) { d.Control()->SetShowRightQuickConfig(v); }),
            Published<D, int>("BakcGroundColor", TypeInfoTColor(), &D::GetBakcGroundColor, &D::SetBakcGroundColor),
        });
    return info;
}

// The control must exist already, since its colour is read here as the starting background. The
// pointer is kept and used without a null check by the methods below, so the control has to be
// alive whenever they are called.
TPEditDesigned::TPEditDesigned(TPCostomEdit* control) : control_(control), bakcGroundColor_(control->Color()) {}

// ---- Geometry and names ---------------------------------------------------------------------

int TPEditDesigned::Left() const { return control_->x(); }
// An out-of-range position is ignored, not clamped to the nearest limit. Only x changes; y is
// passed back as it stands.
void TPEditDesigned::SetLeft(int value) {
    if (InRange(value, lim::MinPosition, lim::MaxPosition)) control_->move(value, control_->y());
}
int TPEditDesigned::Top() const { return control_->y(); }
void TPEditDesigned::SetTop(int value) {
    if (InRange(value, lim::MinPosition, lim::MaxPosition)) control_->move(control_->x(), value);
}
int TPEditDesigned::Width() const { return control_->width(); }
// Zero is accepted, negative sizes are not. The height is passed back unchanged, so width and
// height can be set in either order.
void TPEditDesigned::SetWidth(int value) {
    if (InRange(value, 0, lim::MaxSize)) control_->resize(value, control_->height());
}
int TPEditDesigned::Height() const { return control_->height(); }
void TPEditDesigned::SetHeight(int value) {
    if (InRange(value, 0, lim::MaxSize)) control_->resize(control_->width(), value);
}

// A text of exactly MaxTextLength characters is still taken; a longer one leaves the old
// expression in place rather than being cut.
void TPEditDesigned::SetExpr(const QString& value) {
    if (value.size() <= lim::MaxTextLength) expr_ = value;
}

QString TPEditDesigned::ControlName() const { return control_->ControlName(); }
// The name is checked here first and then offered to the control, which may refuse it as well.
// Only when both accept it is the entry's text cleared, so a refused name leaves name and text as
// they were.
void TPEditDesigned::SetControlName(const QString& name) {
    if (IsComponentName(name) && control_->SetControlName(name)) control_->setText(QString());
}

QString TPEditDesigned::ControlId() const { return control_->GetID(); }
// The control's answer is not passed on, so a caller that must know whether the ID was taken has
// to read ControlId back.
void TPEditDesigned::SetControlId(const QString& id) { control_->SetControlId(id); }

// ---- Following --------------------------------------------------------------------------------

TKIVOEditLink TPEditDesigned::KIVOEditLink() const {
    return control_->Link() ? TKIVOEditLink::CLOne : TKIVOEditLink::CLNone;
}

// The ID is read from the live element on each call and not stored, so it shows the followed
// element's present ID even after that has been changed, and is empty once nothing is followed.
QString TPEditDesigned::DateLinkId() const {
    auto* followed = queryFace<IKIVOElment>(control_->FollowedElement());
    return followed ? followed->GetID() : QString();
}

void TPEditDesigned::SetDateLinkId(const QString& id) { control_->SetLinkId(id); }

void TPEditDesigned::AddSubscriber(const QString& id) { control_->AddSubscriber(id); }
void TPEditDesigned::RemoveSubscriber(const QString& id) { control_->RemoveSubscriber(id); }

// ---- Input ------------------------------------------------------------------------------------

int TPEditDesigned::MaxCharLen() const { return control_->MaxLength(); }
void TPEditDesigned::SetMaxCharLen(int value) {
    if (value >= 0) control_->SetMaxLength(value);
}

// BoOnlyNum, BoOnlyFloat and BoOnlyFloat2 are three views of the single display format, so at most
// one of them reads true.
bool TPEditDesigned::BoOnlyNum() const { return control_->DisplayFormat() == dfInteger; }
// Writing false does nothing, here and in the two setters below. That lets the three flags be
// written one after another: BoOnlyNum true followed by BoOnlyFloat false leaves dfInteger in
// place. If several are written true, the last one wins.
void TPEditDesigned::SetBoOnlyNum(bool value) {
    if (value) control_->SetDisplayFormat(dfInteger);
}
bool TPEditDesigned::BoOnlyFloat() const { return control_->DisplayFormat() == dfCurrency; }
void TPEditDesigned::SetBoOnlyFloat(bool value) {
    if (value) control_->SetDisplayFormat(dfCurrency);
}
bool TPEditDesigned::BoOnlyFloat2() const { return control_->DisplayFormat() == dfDecimal; }
void TPEditDesigned::SetBoOnlyFloat2(bool value) {
    if (value) control_->SetDisplayFormat(dfDecimal);
}

bool TPEditDesigned::BoMinValue() const { return control_->HasMinValue(); }
void TPEditDesigned::SetBoMinValue(bool value) { control_->SetHasMinValue(value); }
double TPEditDesigned::MinValue() const { return control_->MinValue(); }
// The limit and its switch are separate: this stores the number, while SetBoMinValue turns the
// limit on or off. NaN and infinities are dropped and the old limit stays. SetMaxValue works the
// same way.
void TPEditDesigned::SetMinValue(double value) {
    if (std::isfinite(value)) control_->SetMinValue(value);
}
bool TPEditDesigned::BoMaxValue() const { return control_->HasMaxValue(); }
void TPEditDesigned::SetBoMaxValue(bool value) { control_->SetHasMaxValue(value); }
double TPEditDesigned::MaxValue() const { return control_->MaxValue(); }
void TPEditDesigned::SetMaxValue(double value) {
    if (std::isfinite(value)) control_->SetMaxValue(value);
}

bool TPEditDesigned::ShowRightBtn() const { return control_->ShowRightButton(); }
void TPEditDesigned::SetShowRightBtn(bool value) { control_->SetShowRightButton(value); }

bool TPEditDesigned::BoUpperCase() const { return control_->CharCase() == ecUpperCase; }
// Upper and lower case share the control's one CharCase, so setting either replaces the other. As
// with the format flags, false is ignored, so writing BoLowerCase false after BoUpperCase true
// keeps upper case.
void TPEditDesigned::SetBoUpperCase(bool value) {
    if (value) control_->SetCharCase(ecUpperCase);
}
bool TPEditDesigned::BoLowerCase() const { return control_->CharCase() == ecLowerCase; }
void TPEditDesigned::SetBoLowerCase(bool value) {
    if (value) control_->SetCharCase(ecLowerCase);
}

// ---- Text and font faces ----------------------------------------------------------------------

int TPEditDesigned::GetTextStyle() { return control_->TextStyle(); }
void TPEditDesigned::SetTextStyle(int style) { control_->SetTextStyle(style); }

// Built in two steps: the control's class name selects the kind caption, then ElementCaption forms
// the final text from that caption and the control.
QString TPEditDesigned::GetHelpText() { return ElementCaption(KindCaption(ElementClassName(control_)), control_); }

QString TPEditDesigned::GetFontName() { return control_->font().family(); }
void TPEditDesigned::SetFontName(const QString& name) {
    if (name.size() <= lim::MaxNameLength) ChangeFont(control_, [&](QFont& f) { f.setFamily(name); });
}

// Returns the size kept here and not the font's, because small sizes are displayed larger than
// they were asked for. The lower bound of 1 means that callers never get zero or a negative size.
int TPEditDesigned::GetFontSize() { return std::max(fontSize_, 1); }
void TPEditDesigned::SetFontSize(int size) {
    // 0 is stored as 1 (and shown at 8); a negative size is no size.
    if (size < 0 || size > lim::MaxFontSize) return;
    // The two minimums differ on purpose of storage and display: size 5 is kept as 5 but shown at
    // 8 points, while size 12 is kept and shown as 12. Reading the size back from the control's
    // font would turn that 5 into 8.
    fontSize_ = std::max(size, 1);
    ChangeFont(control_, [&](QFont& f) { f.setPointSize(std::max(size, 8)); });
}

bool TPEditDesigned::GetFontBold() { return control_->font().bold(); }
void TPEditDesigned::SetFontBold(bool value) {
    ChangeFont(control_, [&](QFont& f) { SetFontBoldFlag(f, value); });
}
bool TPEditDesigned::GetFontItalic() { return control_->font().italic(); }
void TPEditDesigned::SetFontItalic(bool value) {
    ChangeFont(control_, [&](QFont& f) { SetFontItalicFlag(f, value); });
}
bool TPEditDesigned::GetFontUnderLine() { return control_->font().underline(); }
void TPEditDesigned::SetFontUnderLine(bool value) {
    ChangeFont(control_, [&](QFont& f) { SetFontUnderlineFlag(f, value); });
}
bool TPEditDesigned::GetFontStrikeOut() { return control_->font().strikeOut(); }
void TPEditDesigned::SetFontStrikeOut(bool value) {
    ChangeFont(control_, [&](QFont& f) { SetFontStrikeOutFlag(f, value); });
}

TColor TPEditDesigned::GetFontColor() { return control_->FontColor(); }
void TPEditDesigned::SetFontColor(TColor color) { control_->SetFontColor(color); }

// Kept in this object only; the control's font is not touched, so the entry looks the same on
// screen. Values outside 0 to MaxRotation leave the old one.
void TPEditDesigned::SetFontExtStyle(int tenths) {
    if (InRange(tenths, 0, lim::MaxRotation)) fontExtStyle_ = tenths;
}

// Updates this object's copy and the control together. Setting the colour on the control directly
// would leave the copy behind.
void TPEditDesigned::SetBakcGroundColor(TColor color) {
    bakcGroundColor_ = color;
    control_->SetColor(color);
}

// ---- Values -----------------------------------------------------------------------------------

double TPEditDesigned::GetFloatValue() { return control_->Value(); }

// Writes a number without calling the control's OnChange handler. NaN and infinities return before
// anything is touched, so both text and handler stay as they are.
void TPEditDesigned::SetFloatValue(double value) {
    if (!std::isfinite(value)) return;
    // The handler is moved out, leaving OnChange empty during the write.
    TNotifyEvent handler = std::exchange(control_->OnChange, TNotifyEvent());
    // Puts the handler back on leaving the function, also when the write throws. It must be set up
    // before the text is written, and a handler assigned to OnChange during the write would be
    // overwritten by it.
    const ScopeExit restore([&] { control_->OnChange = std::move(handler); });
    // The decimal format writes fixed text: two decimals, padded with spaces on the left to 10
    // characters. 3.5 becomes "3.50" after six spaces; 12345678.9 becomes "12345678.90", which has
    // 11 characters and is neither padded nor cut. Other formats leave the conversion to the
    // control.
    if (control_->DisplayFormat() == dfDecimal)
        control_->setText(QString::number(value, 'f', 2).rightJustified(10, u' '));
    else
        control_->SetValue(value);
}

bool TPEditDesigned::IsNumeric() { return EditFormatRow(control_->DisplayFormat()).Numeric; }

// Unlike SetFloatValue this leaves OnChange in place while the text is set, and unlike
// SetBindValue it does not touch bindValue_.
void TPEditDesigned::SetRunText(const QString& text) { control_->setText(text); }

// Store and Restore come from the row of the display format at the time of the call. The format
// should therefore be the same when a value is read back as when it was stored; otherwise another
// row's conversion handles it.
void TPEditDesigned::GetStoreValue(TDataStoreValue& value) {
    EditFormatRow(control_->DisplayFormat()).Store(*control_, value);
}

void TPEditDesigned::SetStoreValue(const TDataStoreValue& value) {
    EditFormatRow(control_->DisplayFormat()).Restore(*control_, value);
}

// The flag is kept here as well as in the control because SetBindKind decides from this copy. A
// positive flag shows the pick button at once; zero or a negative flag leaves the button as it is,
// and does not hide it.
void TPEditDesigned::SetDbStoreFlag(int flag) {
    dbStoreFlag_ = flag;
    control_->SetDbStoreFlag(flag);
    if (flag > 0) control_->SetShowRightButton(true);
}

// ---- Binding ----------------------------------------------------------------------------------

void TPEditDesigned::SetBindKind(int kind) {
    control_->SetBindKindCopy(kind);
    bindKind_ = kind;
    // Recomputes the button in full, replacing an earlier SetShowRightBtn. Kind 0 with flag 2
    // shows it, kind 0 with flag 0 hides it, and kind 1 shows it whatever the flag.
    control_->SetShowRightButton(kind == 1 || dbStoreFlag_ > 0);
}

// With bind kind -1 the source is ignored and the old one kept, so when leaving -1 SetBindKind has
// to be called before this.
void TPEditDesigned::SetBindSource(const QString& source) {
    if (bindKind_ != -1) bindSource_ = source;
}

QString TPEditDesigned::GetBindCaption() { return QStringLiteral("文字编辑框"); }

// The value is remembered as given before it is shown, so it is already current if setting the
// text leads to a call back into this object.
void TPEditDesigned::SetBindValue(const QString& value) {
    bindValue_ = value;
    control_->setText(value);
}
