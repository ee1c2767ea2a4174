/*
 * Reads the current row of a picker's list into a plain record.
 */
#include "records/dictionaries/DictEntryRow.h"

#include "foundation/dataset/OrvoDataSet.h"

bool CurrentDictEntry(const TCustomOrvoMemoryData& entries, TDictEntryRow& row) {
    if (!entries.Active() || entries.IsEmpty()) return false;
    // A null or absent column gives an empty text, so only a missing row fails.
    auto text = [&](const char* name) {
        const TOrvoField* f = entries.FindField(QString::fromLatin1(name));
        return f && !f->IsNull() ? f->AsString().trimmed() : QString();
    };
    row = {text("INNERID"), text("TITLE"), text("DICTDATA"), text("DIRID")};
    return true;
}
