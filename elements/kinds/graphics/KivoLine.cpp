/*
 * Implements the line element: the pen and line setters store a value and schedule a repaint, and
 * paintEvent later draws one straight line from the stored fields. An ID or a pen width must pass
 * a check before it is stored, while the style code and lineType are taken as given and
 * interpreted only when painting. The property object and the print adapter are created on request
 * and are handed this element, so inspector edits, screen and print all work from the same fields.
 */
#include "elements/kinds/graphics/KivoLine.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/graphics/GraphicsCodes.h"
#include "elements/kinds/graphics/PLineDesigned.h"
#include "elements/kinds/graphics/PLinePrintData.h"

#include <QPainter>
#include <QPalette>

#include <array>

using namespace property_limits;

namespace {

using C = TPCostomLine;

// The two end points of each lineType, per axis: 0 the start, 1 the middle (size div 2),
// 2 the far edge.
struct TLineEnds {
    int x1, y1, x2, y2;
};
constexpr std::array<TLineEnds, 4> kLineEnds = {{
    {0, 1, 2, 1},  // horizontal through the middle
    {1, 0, 1, 2},  // vertical through the middle
    {2, 0, 0, 2},  // top right to bottom left
    {0, 0, 2, 2},  // top left to bottom right
}};

// Integer division rounds the middle down: a height of 30 or 31 gives 15. In a 120 by 30 element
// lineType 0 therefore runs from (0, 15) to (120, 15), and lineType 2 from (120, 0) to (0, 30).
int At(int where, int size) { return where == 0 ? 0 : where == 1 ? size / 2 : size; }

Qt::Alignment HorizontalAlignmentOf(int textStyle) {
    switch (textStyle) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

}  // namespace

// Built once, on the first call, and shared by every instance. SetControlId and SetPenWidth answer
// a bool, so lambdas drop the result: a refused value leaves the property as it was, and code
// writing through the table has to read it back to notice.
const TClassInfo& TPCostomLine::StaticClassType() {
    static const TClassInfo info(
        "TPCostomLine", "PLine", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>("PenColor", TypeInfoTColor(), &C::PenColor, &C::SetPenColor),
            Published<C, int>("PenStyle", TypeInfoInteger(), &C::PenStyle, &C::SetPenStyle),
            Published<C, int>("PenWidth", TypeInfoInteger(), &C::PenWidth, [](C& c, int v) { c.SetPenWidth(v); }),
            Published<C, int>("lineType", TypeInfoInteger(), &C::LineType, &C::SetLineType),
            Published<C, bool>("AntiAliasing", TypeInfoBoolean(), &C::AntiAliasing, &C::SetAntiAliasing),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
        });
    return info;
}

const TClassInfo& TKivoLine::StaticClassType() {
    static const TClassInfo info("TKivoLine", "PrintControls", &TPCostomLine::StaticClassType(), {});
    return info;
}

TPCostomLine::TPCostomLine(QWidget* parent) : TKivoElementControl<TXLabel>(parent) {
    SetCaption(QString());
    SetAutoSize(false);
    resize(120, 30);
    // Code 1 takes the default branch of HorizontalAlignmentOf, so a new line starts left aligned
    // and centred vertically. The method is virtual, but a call from this constructor runs this
    // class's version, not a later override.
    SetTextStyle(1);
    // The character set of the stored font (GB2312) has no counterpart here.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(9);
    setFont(f);
    // palette() gives read-only access, so a copy is changed and set back.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColorOfColor(clBlack));
    p.setColor(QPalette::Window, QColorOfColor(clWhite));
    setPalette(p);
    SetTransparent(true);
}

std::unique_ptr<TKivoBaseDesigned> TPCostomLine::CreateDesign() { return std::make_unique<TPLineDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomLine::CreatePrintData() { return std::make_unique<TPLinePrintData>(this); }

void TPCostomLine::SetTextStyle(int value) {
    // The qualified name reaches the base version; a plain SetTextStyle would call this override
    // again without end.
    TGraphicElementFields::SetTextStyle(value);
    setAlignment(HorizontalAlignmentOf(value) | Qt::AlignVCenter);
}

// The ID has two hurdles, the limit check here and then SetElementId, whose answer is passed on;
// true means both accepted it.
bool TPCostomLine::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}

void TPCostomLine::SetPenColor(TColor color) {
    penColor_ = color;
    update();
}

void TPCostomLine::SetPenStyle(int code) {
    penStyle_ = code;
    update();
}

bool TPCostomLine::SetPenWidth(int width) {
    // Leaves before the field is touched, so a refused width causes no repaint either.
    if (!Accepted(FitsPenWidth(width), ClassName(), "PenWidth", width)) return false;
    penWidth_ = width;
    update();
    return true;
}

void TPCostomLine::SetLineType(int type) {
    lineType_ = type;
    update();
}

void TPCostomLine::SetAntiAliasing(bool value) {
    antiAliasing_ = value;
    update();
}

void TPCostomLine::paintEvent(QPaintEvent*) {
    // Neither text nor background: only the line.
    if (lineType_ < 0 || lineType_ >= static_cast<int>(kLineEnds.size())) return;
    // SetLineType accepts any number, so the range check above is what keeps this index inside the
    // table; -1 or 4 would read beyond it.
    const TLineEnds& e = kLineEnds[static_cast<std::size_t>(lineType_)];
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(ScreenPenOf(penStyle_, penWidth_, penColor_));
    painter.drawLine(At(e.x1, w), At(e.y1, h), At(e.x2, w), At(e.y2, h));
}
