/*
 * Gives the inspector and the template a property view of one frame element. Bounds, name and id
 * are not held here: each getter reads the grid and each setter hands the value on to it, after a
 * check or to be checked there. The four border flags are the exception; they live in this object,
 * and changing one asks the grid to repaint. The grid is held by plain pointer and must outlive
 * this object.
 */
#include "elements/kinds/graphics/PGridDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/graphics/KivoGrid.h"

using namespace property_limits;

namespace {
using D = TPGridDesigned;
}  // namespace

// The order of the entries is the published order that the header lists, so a new property has to
// be placed with that in mind.
const TClassInfo& TPGridDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPGridDesigned", "PGrid", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("Top", TypeInfoInteger(), &D::Top, &D::SetTop),
            Published<D, int>("Left", TypeInfoInteger(), &D::Left, &D::SetLeft),
            Published<D, int>("Height", TypeInfoInteger(), &D::Height, &D::SetHeight),
            Published<D, int>("Width", TypeInfoInteger(), &D::Width, &D::SetWidth),
            Published<D, bool>("BoLeft", TypeInfoBoolean(), &D::BoLeft, &D::SetBoLeft),
            Published<D, bool>("BoTop", TypeInfoBoolean(), &D::BoTop, &D::SetBoTop),
            Published<D, bool>("BoRight", TypeInfoBoolean(), &D::BoRight, &D::SetBoRight),
            Published<D, bool>("BoBottom", TypeInfoBoolean(), &D::BoBottom, &D::SetBoBottom),
            Published<D, QString>("ControlName", TypeInfoString(), &D::ControlName, &D::SetControlName),
            Published<D, QString>("ControlId", TypeInfoString(), &D::ControlId, &D::SetControlId),
        });
    return info;
}

int TPGridDesigned::Top() const { return grid_->y(); }
// The four bounds setters return nothing: after a refusal the grid keeps its old value, which the
// matching getter then shows.
void TPGridDesigned::SetTop(int value) { SetCheckedTop(*grid_, grid_->ClassName(), value); }
int TPGridDesigned::Left() const { return grid_->x(); }
void TPGridDesigned::SetLeft(int value) { SetCheckedLeft(*grid_, grid_->ClassName(), value); }
int TPGridDesigned::Height() const { return grid_->height(); }
void TPGridDesigned::SetHeight(int value) { SetCheckedHeight(*grid_, grid_->ClassName(), value); }
int TPGridDesigned::Width() const { return grid_->width(); }
void TPGridDesigned::SetWidth(int value) { SetCheckedWidth(*grid_, grid_->ClassName(), value); }

// Taking the flag by reference lets one routine serve all four borders. The grid is told
// explicitly because the flag is a member of this object, not of the widget; the repaint is
// requested even when the value did not change.
void TPGridDesigned::SetBorder(bool& flag, bool value) {
    flag = value;
    grid_->update();
}

QString TPGridDesigned::ControlName() const { return grid_->ControlName(); }
void TPGridDesigned::SetControlName(const QString& name) {
    // The name limits are checked first, so the grid only has to judge names that fit them.
    if (!Accepted(FitsName(name), grid_->ClassName(), "ControlName", name)) return;
    grid_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TPGridDesigned::ControlId() const { return grid_->GetID(); }
// Unlike the name, the id is passed on without a check here; accepting or refusing it is left to
// the grid.
void TPGridDesigned::SetControlId(const QString& id) { grid_->SetControlId(id); }

int TPGridDesigned::GetTextStyle() { return grid_->TextStyle(); }

QString TPGridDesigned::GetHelpText() { return ElementCaption(QStringLiteral("表格"), grid_); }
