#pragma once
// The print adapter of the image element: one picture item (kind 1) whose payload is
// the picture as Base64 JPEG text, turned by the element's quarter turns (FontExtStyle
// 900, 1800 and 2700 turn it a quarter, a half and three quarters counter-clockwise,
// as the page rectangle turns). The picture is the bound file for an element bound to
// a data source, else the picture the element holds.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPCostomImage;

class TPImagePrintData : public TKivoBasePrint {
public:
    explicit TPImagePrintData(TPCostomImage* control) : control_(control) {}

    // 1 when the element has a picture and prints, else 0.
    int GetCount() override;
    // The picture item whatever the index; nothing when the element does not print,
    // has no picture, is bound to a picture file that does not exist, or its picture
    // cannot be encoded.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomImage* control_;
};
