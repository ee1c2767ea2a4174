/*
 * Copies the line's stored fields into a record and attaches it to a new print item when the item
 * is asked for.
 */
#include "elements/kinds/graphics/PLinePrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/graphics/KivoLine.h"
#include "elements/printitems/PrintItemRecords.h"

int TPLinePrintData::GetCount() { return line_->PrintFlag() ? 1 : 0; }

std::unique_ptr<TPrintItem> TPLinePrintData::GetPrintItem(int) {
    // Repeats the test of GetCount, so asking for an item directly also yields nothing while the
    // flag is clear.
    if (!line_->PrintFlag()) return nullptr;
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(line_, pikLine, TPrintLineRecord::RecordSize);
    if (!item) return nullptr;
    TPrintLineRecord record;
    record.PenStyle = line_->PenStyle();
    record.LineType = line_->LineType();
    record.AntiAliasing = line_->AntiAliasing();
    record.PenWidth = line_->PenWidth();
    record.PenColor = line_->PenColor();
    SetPrintItemLine(*item, record);
    return item;
}
