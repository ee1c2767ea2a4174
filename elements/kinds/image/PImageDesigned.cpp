/*
 * Passes the inspector's and the template's values on to the image control, which owns the bounds,
 * the name, the ID and the picture. Only the rotation and the binding values are stored here, and
 * the print adapter reads them back from this object when it builds the print item. Setters report
 * nothing, so a caller learns of a refused value by reading the property again.
 */
#include "elements/kinds/image/PImageDesigned.h"

#include "elements/base/PropertyLimits.h"
#include "elements/kinds/image/PImage.h"

using namespace property_limits;

namespace {

using D = TPImageDesigned;

}  // namespace

const TClassInfo& TPImageDesigned::StaticClassType() {
    // The order has an effect when values are applied one after another: ImageData comes before
    // ControlId, so a cache copy may first be written under the ID held until then and again once
    // the new ID is accepted.
    static const TClassInfo info(
        "TPImageDesigned", "PImage", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("Top", TypeInfoInteger(), &D::Top, &D::SetTop),
            Published<D, int>("Left", TypeInfoInteger(), &D::Left, &D::SetLeft),
            Published<D, int>("Height", TypeInfoInteger(), &D::Height, &D::SetHeight),
            Published<D, int>("Width", TypeInfoInteger(), &D::Width, &D::SetWidth),
            Published<D, QString>("ImageData", TypeInfoString(), &D::ImageData, &D::SetImageData),
            Published<D, QString>("ControlName", TypeInfoString(), &D::ControlName, &D::SetControlName),
            Published<D, QString>("ControlId", TypeInfoString(), &D::ControlId, &D::SetControlId),
            Published<D, bool>("PAutoSize", TypeInfoBoolean(), &D::PAutoSize, &D::SetPAutoSize),
            Published<D, int>("FontExtStyle", TypeInfoInteger(), &D::GetFontExtStyle, &D::SetFontExtStyle),
            Published<D, bool>(
                "BoPrintImage", TypeInfoBoolean(), [](const D& d) { return d.Control()->PrintFlag(); },
                [](D& d, bool v) { d.Control()->SetPrintFlag(v); }),
            Published<D, bool>(
                "BoPrintLoadFromFile", TypeInfoBoolean(), [](const D& d) { return d.Control()->BoPrintLoadFromFile(); },
                [](D& d, bool v) { d.Control()->SetBoPrintLoadFromFile(v); }),
        });
    return info;
}

// ---- Bounds, names, ids -------------------------------------------------------------------

int TPImageDesigned::Top() const { return control_->y(); }
void TPImageDesigned::SetTop(int value) { SetCheckedTop(*control_, control_->ClassName(), value); }
int TPImageDesigned::Left() const { return control_->x(); }
void TPImageDesigned::SetLeft(int value) { SetCheckedLeft(*control_, control_->ClassName(), value); }
int TPImageDesigned::Height() const { return control_->height(); }
void TPImageDesigned::SetHeight(int value) { SetCheckedHeight(*control_, control_->ClassName(), value); }
int TPImageDesigned::Width() const { return control_->width(); }
void TPImageDesigned::SetWidth(int value) { SetCheckedWidth(*control_, control_->ClassName(), value); }

QString TPImageDesigned::ControlName() const { return control_->ControlName(); }
void TPImageDesigned::SetControlName(const QString& name) {
    if (!Accepted(FitsName(name), control_->ClassName(), "ControlName", name)) return;
    control_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TPImageDesigned::ControlId() const { return control_->GetID(); }
void TPImageDesigned::SetControlId(const QString& id) { control_->SetControlId(id); }

// ---- Picture --------------------------------------------------------------------------------

QString TPImageDesigned::ImageData() const { return control_->ImageDataText(); }
// An empty or very short text is ignored, so assigning "" does not clear the picture.
void TPImageDesigned::SetImageData(const QString& base64Jpeg) { control_->SetImageDataText(base64Jpeg); }
void TPImageDesigned::LoadImageFile(const QString& fileName) { control_->LoadImageFile(fileName); }

bool TPImageDesigned::PAutoSize() const { return control_->Stretch(); }
void TPImageDesigned::SetPAutoSize(bool value) {
    // The new stretch must be set before the refresh, so that the repaint already uses it.
    control_->SetStretch(value);
    control_->RefreshView();
}

void TPImageDesigned::SetFontExtStyle(int tenths) {
    // The value is only stored and the view on the page does not turn. Printing divides it by 900
    // to pick quarter turns: 900 gives index 1, three clockwise turns, while 450 gives index 0 and
    // leaves the picture upright.
    if (!Accepted(FitsRotation(tenths), control_->ClassName(), "FontExtStyle", tenths)) return;
    fontExtStyle_ = tenths;
}

// ---- Binding ----------------------------------------------------------------------------------

void TPImageDesigned::SetBindValue(const QString& value) {
    // The result is not used: the value is kept even when no file was found. With bind kind 2 the
    // print adapter resolves it again for each print item, so a file that appears later is found
    // then, though an item still needs a picture in the element.
    control_->LoadBoundPicture(value);
    bindValue_ = value;
}

// ---- Design face ------------------------------------------------------------------------------

int TPImageDesigned::GetTextStyle() { return control_->TextStyle(); }

QString TPImageDesigned::GetHelpText() { return control_->HelpText(); }
