/*
 * Keeps a page index and a page count and turns them into the label's caption. Both setters check
 * their value, store it and call UpdatePageText, which passes the pair through PageText. Template
 * and inspector values arrive through the published table and meet the same checks. CreateDesign
 * and CreatePrintData supply the objects that edit and print this control; the print adapter
 * starts from the caption, so what is shown is also what is printed.
 */
#include "elements/kinds/numbers/PPaperSN.h"

#include "elements/base/PropertyLimits.h"
#include "elements/kinds/numbers/PPaperSNDesigned.h"
#include "elements/kinds/numbers/PPaperSNPrintData.h"
#include "elements/reflection/Reflection.h"

#include <QPalette>

using namespace property_limits;

namespace {

using C = TPCostomPaperSN;

}  // namespace

// Lambdas wrap the setters that return bool and drop that result: a refused value written through
// the table leaves the old one without telling the caller.
const TClassInfo& TPCostomPaperSN::StaticClassType() {
    static const TClassInfo info(
        "TPCostomPaperSN", "PPaperSN", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>(
                "TextStyle", TypeInfoInteger(), [](const C& c) { return c.TextStyle(); },
                [](C& c, int v) { c.SetTextStyle(v); }),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, bool>("BoAppendDate", TypeInfoBoolean(), &C::BoAppendDate, &C::SetBoAppendDate),
            Published<C, bool>("BoAppendTime", TypeInfoBoolean(), &C::BoAppendTime, &C::SetBoAppendTime),
            Published<C, int>("AppendTimeSec", TypeInfoInteger(), &C::AppendTimeSec, &C::SetAppendTimeSec),
            Published<C, int>("RandAppendTimeSec", TypeInfoInteger(), &C::RandAppendTimeSec,
                              [](C& c, int v) { c.SetRandAppendTimeSec(v); }),
            Published<C, int>("PaperIndex", TypeInfoInteger(), &C::PaperIndex, [](C& c, int v) { c.SetPaperIndex(v); }),
            Published<C, int>("PaperCount", TypeInfoInteger(), &C::PaperCount, [](C& c, int v) { c.SetPaperCount(v); }),
        });
    return info;
}

const TClassInfo& TKivoPaperSN::StaticClassType() {
    static const TClassInfo info("TKivoPaperSN", "PrintControls", &TPCostomPaperSN::StaticClassType(), {});
    return info;
}

// The caption set here is a placeholder that stays until the first accepted PaperIndex or
// PaperCount, since nothing here calls UpdatePageText.
TPCostomPaperSN::TPCostomPaperSN(QWidget* parent) : TKivoElementControl<TXLabel>(parent) {
    SetCaption(QStringLiteral("标签"));
    SetAutoSize(false);
    resize(120, 30);
    // The character set of the stored font (GB2312) has no counterpart here: Qt picks
    // glyphs by the text itself.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(9);
    SetFont(f);
    SetFontColor(clBlack);
    SetTextStyle(1);
    SetTransparent(true);
}

std::unique_ptr<TKivoBaseDesigned> TPCostomPaperSN::CreateDesign() { return std::make_unique<TPPaperSNDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomPaperSN::CreatePrintData() {
    return std::make_unique<TPPaperSNPrintData>(this);
}

// Starts from a copy of the current palette, so only the text colour changes. TextStyle decides
// the horizontal alignment alone; the text is always centred vertically.
void TPCostomPaperSN::ApplyLook() {
    setFont(Font());
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColorOfColor(FontColor()));
    setPalette(p);
    setAlignment(HorizontalAlignmentOf(TextStyle()) | Qt::AlignVCenter);
}

QString TPCostomPaperSN::PageText(int index, int count) {
    if (count == 0) return {};
    // Index 2 of 5 gives "(3/5)页". The sum is made in 64 bits because adding 1 to the largest int
    // would overflow.
    return QStringLiteral("(%1/%2)页").arg(qint64{index} + 1).arg(count);
}

// The order of the two writes does not matter for the result: index 2 while the count is still 0
// blanks the caption, and count 5 then makes it "(3/5)页".
void TPCostomPaperSN::UpdatePageText() { SetCaption(PageText(paperIndex_, paperCount_)); }

bool TPCostomPaperSN::SetRandAppendTimeSec(int value) {
    if (!Accepted(value >= 0, ClassName(), "RandAppendTimeSec", value)) return false;
    randAppendTimeSec_ = value;
    return true;
}

bool TPCostomPaperSN::SetPaperIndex(int value) {
    if (!Accepted(value >= 0, ClassName(), "PaperIndex", value)) return false;
    paperIndex_ = value;
    UpdatePageText();
    return true;
}

bool TPCostomPaperSN::SetPaperCount(int value) {
    if (!Accepted(value >= 0, ClassName(), "PaperCount", value)) return false;
    paperCount_ = value;
    UpdatePageText();
    return true;
}

// The text holds only until the next accepted page index or count, which rebuilds the caption.
bool TPCostomPaperSN::SetCaptionText(const QString& caption) {
    if (!Accepted(FitsCaption(caption), ClassName(), "Caption", caption)) return false;
    SetCaption(caption);
    return true;
}

// Two checks in turn: the form of the ID here, then SetElementId, whose answer is passed on as the
// result.
bool TPCostomPaperSN::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}
