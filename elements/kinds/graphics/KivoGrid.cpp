/*
 * Implements the frame element: its property table, its helper objects and its painting. The
 * border flags live in the property object, not in the control, so paintEvent asks that object for
 * them at each repaint. Pen and brush come from the widget itself.
 */
#include "elements/kinds/graphics/KivoGrid.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/graphics/PGridDesigned.h"
#include "elements/kinds/graphics/PGridPrintData.h"

#include <QPainter>

using namespace property_limits;

namespace {
using C = TPCostomGrid;
}  // namespace

const TClassInfo& TPCostomGrid::StaticClassType() {
    static const TClassInfo info(
        "TPCostomGrid", "PGrid", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
        });
    return info;
}

const TClassInfo& TKIVOGrid::StaticClassType() {
    static const TClassInfo info("TKIVOGrid", "PrintControls", &TPCostomGrid::StaticClassType(), {});
    return info;
}

// The starting size, pen and brush are those of the base classes; nothing is set here.
TPCostomGrid::TPCostomGrid(QWidget* parent) : TKivoElementControl<TXShape>(parent) {}

std::unique_ptr<TKivoBaseDesigned> TPCostomGrid::CreateDesign() { return std::make_unique<TPGridDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomGrid::CreatePrintData() { return std::make_unique<TPGridPrintData>(this); }

bool TPCostomGrid::SetControlId(const QString& id) {
    // A badly formed ID is refused here and never reaches SetElementId, whose own answer is
    // returned otherwise.
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}

// Replaces the base class's painting entirely. The fill has to come first, since it would cover
// borders drawn before it.
void TPCostomGrid::paintEvent(QPaintEvent*) {
    // The fill covers the whole area, so the widget's own figure would never show.
    const auto* design = dynamic_cast<const TPGridDesigned*>(DesignObject());
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), Brush());
    // Without a property object of this kind there are no flags to read, so the area is filled and
    // no border drawn.
    if (!design) return;
    painter.setPen(Pen());
    // Each border leaves out its end point, as the page's drawing does.
    if (design->BoLeft()) painter.drawLine(0, 0, 0, h - 1);
    if (design->BoTop()) painter.drawLine(0, 0, w - 1, 0);
    if (design->BoRight()) painter.drawLine(w - 1, 0, w - 1, h - 1);
    // In a widget 100 wide and 40 high this runs from (0, 39) to (98, 39), one column short of the
    // right border at x = 99.
    if (design->BoBottom()) painter.drawLine(0, h - 1, w - 2, h - 1);
}
