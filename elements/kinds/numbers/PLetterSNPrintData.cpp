/*
 * Returns no item for any index, in step with GetCount.
 */
#include "elements/kinds/numbers/PLetterSNPrintData.h"

std::unique_ptr<TPrintItem> TPLetterSNPrintData::GetPrintItem(int) { return nullptr; }
