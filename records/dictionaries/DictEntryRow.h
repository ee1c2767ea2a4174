#pragma once
// One dictionary entry as a picker hands it on: the entry's id, its title, the data
// that goes into a field and its category.
#include <QString>

class TCustomOrvoMemoryData;

struct TDictEntryRow {
    QString InnerId;
    QString Title;
    QString DictData;
    QString DirId;
};

// The current record of a list of PP_DictDetail rows; nothing for an empty list.
bool CurrentDictEntry(const TCustomOrvoMemoryData& entries, TDictEntryRow& row);
