/*
 * Turns the shape's current fields into one print item, reading them at the moment of the call, so
 * later edits need a new item.
 */
#include "elements/kinds/graphics/PShapePrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/graphics/KivoShape.h"
#include "elements/printitems/PrintItemRecords.h"

int TPShapePrintData::GetCount() { return shape_->PrintFlag() ? 1 : 0; }

std::unique_ptr<TPrintItem> TPShapePrintData::GetPrintItem(int) {
    if (!shape_->PrintFlag()) return nullptr;
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(shape_, pikShape, TPrintShapeRecord::RecordSize);
    // A missing item is passed on as nullptr before any record is filled, so callers must expect
    // it even while the print flag is set.
    if (!item) return nullptr;
    TPrintShapeRecord record;
    record.PenStyle = shape_->PenStyle();
    record.ShapeType = shape_->ShapeType();
    record.AntiAliasing = shape_->AntiAliasing();
    record.PenWidth = shape_->PenWidth();
    record.PenColor = shape_->PenColor();
    record.FullFill = shape_->FullFill();
    SetPrintItemShape(*item, record);
    return item;
}
