/*
 * Turns the date element's properties into calls on the live control, and converts its date to and
 * from a stored value. Most getters read the control at each call, while font size, rotation and
 * the two store settings are kept in the property object itself. The class table binds each
 * published name to a getter and a setter, either of this object or, through small helpers, of the
 * control. A setter with a limit check returns before it changes anything when the value is
 * refused. Stored text goes through one parser before it can reach the control's SetDate.
 */
#include "elements/kinds/date/PDateEditDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/date/PDateEdit.h"
#include "elements/values/DelphiValues.h"

#include <QFont>

#include <algorithm>
#include <functional>
#include <utility>

using namespace property_limits;

namespace {

using D = TPDateEditDesigned;
using C = TPCustomDateEdit;

// Applied both when the size is read and when it is set, because QFont::setPointSize needs a value
// above zero.
constexpr int kMinStoredFontSize = 1;

// A published property that goes straight to the control.
template <class T, class Get, class Set>
TPropInfo ControlProperty(const char* name, const TTypeInfo& type, Get get, Set set) {
    // std::invoke lets the accessors be member function pointers of the control or lambdas that
    // take it. They are captured by value, so they live as long as the property entry.
    return Published<D, T>(
        name, type, [get](const D& d) { return std::invoke(get, *d.Control()); },
        [set](D& d, T v) { std::invoke(set, *d.Control(), std::move(v)); });
}

TPropInfo OffSetProperty(const char* name, TDatePart part) {
    // The part is captured in both lambdas, so one pair of indexed accessors serves three
    // properties. SetOffSet's result is dropped: a refused offset shows only in the old value
    // being read back.
    return ControlProperty<int>(
        name, TypeInfoInteger(), [part](const C& c) { return c.OffSet(part); },
        [part](C& c, int v) { c.SetOffSet(part, v); });
}

TPropInfo PrintPartProperty(const char* name, TDatePart part) {
    return ControlProperty<bool>(
        name, TypeInfoBoolean(), [part](const C& c) { return c.PrintPart(part); },
        [part](C& c, bool v) { c.SetPrintPart(part, v); });
}

TPropInfo AppendProperty(const char* name, TDatePart part) {
    return ControlProperty<QString>(
        name, TypeInfoString(), [part](const C& c) { return c.AppendText(part); },
        [part](C& c, const QString& v) { c.SetAppendText(part, v); });
}

// Accepts ASCII digits alone, where QChar::isDigit would also take digits of other scripts. An
// empty text gives true, so the caller has to check the length as well.
bool AllDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

// Tries the dashed form first, then eight plain digits: 2024-2-5 and 20240205 both give 5 February
// 2024, while 202425 gives nothing.
std::optional<QDate> DateOfStoredText(const QString& text) {
    const QString s = text.trimmed();
    // The program's date form, pinned whatever the machine's locale says.
    const QDate dashed = QDate::fromString(s, QStringLiteral("yyyy-M-d"));
    if (dashed.isValid()) return dashed;
    // With exactly eight digits, the slices of 4, 2 and 2 characters below cover the text without
    // gap or overlap, and toInt cannot fail.
    if (s.size() != 8 || !AllDigits(s)) return std::nullopt;
    const int year = s.left(4).toInt();
    const int month = s.mid(4, 2).toInt();
    const int day = s.right(2).toInt();
    if (year == 0 || month == 0 || day == 0) return std::nullopt;
    const QDate date(year, month, day);
    // Digits alone do not make a date: 20240231 gets this far and is dropped here, since February
    // has no 31st.
    if (!date.isValid()) return std::nullopt;
    return date;
}

const TClassInfo& TPDateEditDesigned::StaticClassType() {
    // Built once, on the first call, and shared by all objects of the class. Accessors named with
    // D run on the property object, those with C directly on its control.
    static const TClassInfo info(
        "TPDateEditDesigned", "PDateEdit", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("TextStyle", TypeInfoInteger(), &D::GetTextStyle, &D::SetTextStyle),
            Published<D, QString>("FontName", TypeInfoString(), &D::GetFontName, &D::SetFontName),
            Published<D, int>("FontSize", TypeInfoInteger(), &D::GetFontSize, &D::SetFontSize),
            Published<D, bool>("FontBold", TypeInfoBoolean(), &D::GetFontBold, &D::SetFontBold),
            Published<D, bool>("FontItalic", TypeInfoBoolean(), &D::GetFontItalic, &D::SetFontItalic),
            Published<D, bool>("FontUnderLine", TypeInfoBoolean(), &D::GetFontUnderLine, &D::SetFontUnderLine),
            Published<D, bool>("FontStrikeOut", TypeInfoBoolean(), &D::GetFontStrikeOut, &D::SetFontStrikeOut),
            Published<D, int>("FontColor", TypeInfoTColor(), &D::GetFontColor, &D::SetFontColor),
            Published<D, int>("ATop", TypeInfoInteger(), &D::ATop, &D::SetATop),
            Published<D, int>("ALeft", TypeInfoInteger(), &D::ALeft, &D::SetALeft),
            Published<D, int>("AHeight", TypeInfoInteger(), &D::AHeight, &D::SetAHeight),
            Published<D, int>("AWidth", TypeInfoInteger(), &D::AWidth, &D::SetAWidth),
            Published<D, int>("FontExtStyle", TypeInfoInteger(), &D::GetFontExtStyle, &D::SetFontExtStyle),
            OffSetProperty("OffSetYear", TDatePart::Year),
            OffSetProperty("OffSetMonth", TDatePart::Month),
            OffSetProperty("OffSetDay", TDatePart::Day),
            ControlProperty<bool>("BoNow", TypeInfoBoolean(), &C::BoNow, &C::SetBoNow),
            ControlProperty<bool>("ShowNowBtn", TypeInfoBoolean(), &C::ShowNowBtn, &C::SetShowNowBtn),
            ControlProperty<bool>("BoShortYear", TypeInfoBoolean(), &C::BoShortYear, &C::SetBoShortYear),
            PrintPartProperty("BoPrintYear", TDatePart::Year),
            PrintPartProperty("BoPrintMonth", TDatePart::Month),
            PrintPartProperty("BoPrintDay", TDatePart::Day),
            AppendProperty("AppendYear", TDatePart::Year),
            AppendProperty("AppendMonth", TDatePart::Month),
            AppendProperty("AppendDay", TDatePart::Day),
            ControlProperty<TKIVODS>("KIVODateStyle", TypeInfoTKIVODS(), &C::DateStyle, &C::SetDateStyle),
            // Read from the link; writing it does nothing (the link is set by DateLinkId).
            Published<D, TKIVODELink>("KIVODateEditLink", TypeInfoTKIVODELink(), &D::KIVODateEditLink,
                                      [](D&, TKIVODELink) {}),
            Published<D, QString>("ControlName", TypeInfoString(), &D::ControlName, &D::SetControlName),
            Published<D, QString>("ControlId", TypeInfoString(), &D::ControlId, &D::SetControlId),
            Published<D, QString>("DateLinkId", TypeInfoString(), &D::DateLinkId, &D::SetDateLinkId),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::GetDbStoreFlag, &D::SetDbStoreFlag),
            Published<D, bool>("DbSaveAsDate", TypeInfoBoolean(), &D::DbSaveAsDate, &D::SetDbSaveAsDate),
        });
    return info;
}

// ---- Bounds, names, ids, link -------------------------------------------------------------

int TPDateEditDesigned::ATop() const { return control_->y(); }
void TPDateEditDesigned::SetATop(int value) {
    // A refused value leaves here, before the widget moves. Only the vertical place changes, as
    // the current x is passed back in.
    if (!Accepted(FitsCoordinate(value), control_->ClassName(), "ATop", value)) return;
    control_->move(control_->x(), value);
}
int TPDateEditDesigned::ALeft() const { return control_->x(); }
void TPDateEditDesigned::SetALeft(int value) {
    if (!Accepted(FitsCoordinate(value), control_->ClassName(), "ALeft", value)) return;
    control_->move(value, control_->y());
}
int TPDateEditDesigned::AHeight() const { return control_->height(); }
void TPDateEditDesigned::SetAHeight(int value) {
    if (!Accepted(FitsExtent(value), control_->ClassName(), "AHeight", value)) return;
    control_->resize(control_->width(), value);
    control_->LayoutParts();  // a hidden widget gets its resize event only when shown
}
int TPDateEditDesigned::AWidth() const { return control_->width(); }
void TPDateEditDesigned::SetAWidth(int value) {
    if (!Accepted(FitsExtent(value), control_->ClassName(), "AWidth", value)) return;
    control_->resize(value, control_->height());
    // The lists and the button are placed by the element's width, so they must be laid out again
    // even while the element is hidden.
    control_->LayoutParts();
}

QString TPDateEditDesigned::ControlName() const { return control_->ControlName(); }
void TPDateEditDesigned::SetControlName(const QString& name) {
    // Only the form of the name is checked here; whether it is already in use is left to the
    // control.
    if (!Accepted(FitsName(name), control_->ClassName(), "ControlName", name)) return;
    control_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TPDateEditDesigned::ControlId() const { return control_->GetID(); }
void TPDateEditDesigned::SetControlId(const QString& id) { control_->SetControlId(id); }

QString TPDateEditDesigned::DateLinkId() const { return control_->DateLinkId(); }
// Unlike a refused value elsewhere, an ID that cannot be linked does not keep the old link but
// clears it. The element to follow must therefore be live before this is called.
void TPDateEditDesigned::SetDateLinkId(const QString& id) { control_->SetDateLinkId(id); }

// Worked out from the live link at each read, so it turns to DENone by itself once the followed
// element is destroyed.
TKIVODELink TPDateEditDesigned::KIVODateEditLink() const { return control_->Link() ? DEOne : DENone; }

// ---- Text and font faces ----------------------------------------------------------------

int TPDateEditDesigned::GetTextStyle() { return control_->TextStyle(); }
void TPDateEditDesigned::SetTextStyle(int style) { control_->SetTextStyle(style); }

QString TPDateEditDesigned::GetHelpText() { return ElementCaption(QStringLiteral("日期输入控件"), control_); }

QString TPDateEditDesigned::GetFontName() { return control_->Font().family(); }
void TPDateEditDesigned::SetFontName(const QString& name) {
    if (!Accepted(FitsName(name), control_->ClassName(), "FontName", name)) return;
    // The font is changed in a copy and handed back through SetFont, which also lets the lists and
    // their widths follow.
    QFont f = control_->Font();
    f.setFamily(name);
    control_->SetFont(f);
}

// Reads the size kept here, not the control's font, so a size given to the control by SetFont
// alone does not show up.
int TPDateEditDesigned::GetFontSize() { return std::max(fontSize_, kMinStoredFontSize); }
void TPDateEditDesigned::SetFontSize(int size) {
    if (!Accepted(FitsFontSize(size), control_->ClassName(), "FontSize", size)) return;
    // A size of 0 that passes the check is stored as 1, so the kept size and the control's font
    // agree.
    fontSize_ = std::max(size, kMinStoredFontSize);
    QFont f = control_->Font();
    f.setPointSize(fontSize_);
    control_->SetFont(f);
}

namespace {

// Apply is called with the font copy and the flag. The other attributes of the font survive
// because the copy starts from the control's current one.
template <class Apply>
void ChangeFont(TPCustomDateEdit* control, bool value, Apply apply) {
    QFont f = control->Font();
    apply(f, value);
    control->SetFont(f);
}

}  // namespace

bool TPDateEditDesigned::GetFontBold() { return control_->Font().bold(); }
void TPDateEditDesigned::SetFontBold(bool value) { ChangeFont(control_, value, SetFontBoldFlag); }
bool TPDateEditDesigned::GetFontItalic() { return control_->Font().italic(); }
void TPDateEditDesigned::SetFontItalic(bool value) { ChangeFont(control_, value, SetFontItalicFlag); }
bool TPDateEditDesigned::GetFontUnderLine() { return control_->Font().underline(); }
void TPDateEditDesigned::SetFontUnderLine(bool value) { ChangeFont(control_, value, SetFontUnderlineFlag); }
bool TPDateEditDesigned::GetFontStrikeOut() { return control_->Font().strikeOut(); }
void TPDateEditDesigned::SetFontStrikeOut(bool value) { ChangeFont(control_, value, SetFontStrikeOutFlag); }

TColor TPDateEditDesigned::GetFontColor() { return control_->FontColor(); }
void TPDateEditDesigned::SetFontColor(TColor color) { control_->SetFontColor(color); }

void TPDateEditDesigned::SetFontExtStyle(int tenths) {
    if (!Accepted(FitsRotation(tenths), control_->ClassName(), "FontExtStyle", tenths)) return;
    // The angle is in tenths of a degree, 900 being a quarter turn. It is kept only in this object
    // and not handed to the control here.
    fontExtStyle_ = tenths;
    control_->LayoutParts();
}

// ---- Subscribers and stored value -------------------------------------------------------

void TPDateEditDesigned::AddSubscriber(const QString& id) { control_->AddSubscriber(id); }
void TPDateEditDesigned::RemoveSubscriber(const QString& id) { control_->RemoveSubscriber(id); }

void TPDateEditDesigned::GetStoreValue(TDataStoreValue& value) {
    // Only the field that belongs to Kind is filled, so a reader must look at Kind first. Entries
    // that make no date are stored as 1900-01-01, the control's fallback.
    if (dbSaveAsDate_) {
        value.Kind = dsvDate;
        value.AsDate = DateTimeOfQDate(control_->Date());
        return;
    }
    value.Kind = dsvString;
    // The entry texts are joined as the lists show them, without separators, so the result depends
    // on the display style. Entries 2024, 02 and 05 give 20240205, which DateOfStoredText reads
    // back.
    value.AsString =
        control_->PartText(TDatePart::Year) + control_->PartText(TDatePart::Month) + control_->PartText(TDatePart::Day);
}

void TPDateEditDesigned::SetStoreValue(const TDataStoreValue& value) {
    switch (value.Kind) {
    // The time of day is dropped. SetDate also passes the date on to the followers, so loading a
    // value here can change other elements too.
    case dsvDate: control_->SetDate(QDateTimeOfDateTime(value.AsDate).date()); break;
    case dsvString:
        // The mark is tested before AsString is read, so a text left in such a record has no
        // effect.
        if (value.NoString) break;
        if (const std::optional<QDate> date = DateOfStoredText(value.AsString)) control_->SetDate(*date);
        break;
    default: break;
    }
}
