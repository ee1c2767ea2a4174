#include "elements/kinds/label/KivoLabel.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/label/PLabelDesigned.h"
#include "elements/kinds/label/PLabelPrintData.h"

#include <QEnterEvent>
#include <QPalette>

using namespace property_limits;

namespace {

using C = TPCostomLabel;

// The label's own published property; the label widget knows nothing of reflection.
const TClassInfo& XLabelClassType() {
    static const TClassInfo info("TXLabel", "XStandard", &TKivoElementCore::StaticClassType(),
                                 {
                                     Published<C, QString>(
                                         "Caption", TypeInfoTCaption(), [](const C& c) { return c.Caption(); },
                                         [](C& c, const QString& t) { c.SetCaptionText(t); }),
                                 });
    return info;
}

Qt::Alignment HorizontalAlignmentOf(int textStyle) {
    switch (textStyle) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

}  // namespace

const TClassInfo& TPCostomLabel::StaticClassType() {
    static const TClassInfo info(
        "TPCostomLabel", "PLabel", &XLabelClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, bool>("BoAppendDate", TypeInfoBoolean(), &C::BoAppendDate, &C::SetBoAppendDate),
            Published<C, bool>("BoAppendTime", TypeInfoBoolean(), &C::BoAppendTime, &C::SetBoAppendTime),
            Published<C, int>("AppendTimeSec", TypeInfoInteger(), &C::AppendTimeSec, &C::SetAppendTimeSec),
            Published<C, int>("RandAppendTimeSec", TypeInfoInteger(), &C::RandAppendTimeSec,
                              [](C& c, int v) { c.SetRandAppendTimeSec(v); }),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            Published<C, bool>("IsLink", TypeInfoBoolean(), &C::IsLink, &C::SetIsLink),
        });
    return info;
}

const TClassInfo& TKIVOLabel::StaticClassType() {
    static const TClassInfo info("TKIVOLabel", "PrintControls", &TPCostomLabel::StaticClassType(), {});
    return info;
}

TPCostomLabel::TPCostomLabel(QWidget* parent) : TKivoElementControl<TXLabel>(parent) {
    SetCaption(QStringLiteral("标签"));
    SetAutoSize(false);
    resize(120, 30);
    SetTextStyle(1);
    // The character set of the stored font (GB2312) has no counterpart here: Qt picks
    // glyphs by the text itself.
    font_ = QFont(QStringLiteral("MS Sans Serif"));
    font_.setPointSize(9);
    fontColor_ = clBlack;
    SetTransparent(true);
    ApplyLook();
}

std::unique_ptr<TKivoBaseDesigned> TPCostomLabel::CreateDesign() { return std::make_unique<TPLabelDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomLabel::CreatePrintData() { return std::make_unique<TPLabelPrintData>(this); }

void TPCostomLabel::SetFont(const QFont& font) {
    font_ = font;
    ApplyLook();
}

void TPCostomLabel::SetFontColor(TColor color) {
    fontColor_ = color;
    ApplyLook();
}

bool TPCostomLabel::SetCaptionText(const QString& caption) {
    if (!Accepted(FitsCaption(caption), ClassName(), "Caption", caption)) return false;
    SetCaption(caption);
    return true;
}

void TPCostomLabel::SetTextStyle(int value) {
    textStyle_ = value;
    setAlignment(HorizontalAlignmentOf(value) | Qt::AlignVCenter);
}

bool TPCostomLabel::SetRandAppendTimeSec(int value) {
    if (!Accepted(value >= 0, ClassName(), "RandAppendTimeSec", value)) return false;
    randAppendTimeSec_ = value;
    return true;
}

void TPCostomLabel::SetIsLink(bool value) {
    isLink_ = value;
    if (!value && linkLook_) {
        linkLook_ = false;
        ApplyLook();
    }
}

bool TPCostomLabel::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}

bool TPCostomLabel::IsDesigning() const { return DesignElementList().IndexOf(this) >= 0; }

void TPCostomLabel::enterEvent(QEnterEvent* event) {
    TXLabel::enterEvent(event);
    if (!isLink_ || IsDesigning()) return;
    linkLook_ = true;
    ApplyLook();
}

void TPCostomLabel::leaveEvent(QEvent* event) {
    TXLabel::leaveEvent(event);
    if (!linkLook_) return;
    linkLook_ = false;
    ApplyLook();
}

void TPCostomLabel::ApplyLook() {
    QFont shown = font_;
    if (linkLook_) shown.setUnderline(true);
    setFont(shown);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, linkLook_ ? QColor(Qt::blue) : QColorOfColor(fontColor_));
    setPalette(p);
}
