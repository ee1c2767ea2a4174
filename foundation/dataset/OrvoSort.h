#pragma once
// The sort state that the grid keeps per dataset: one entry per field that was ever
// clicked for sorting, one of them the sort field.
#include <QString>

class TCustomOrvoMemoryData;

struct TFieldInfoExt {
    QString FieldName;
    bool Sorted = false;  // this is the sort field
    bool Descending = false;
    bool Used = false;  // set when the entry is created
};

// A copy of the field's entry; an absent name gives a zeroed entry with the name filled
// in and Used false.
TFieldInfoExt GetSortInfo(const TCustomOrvoMemoryData& dataSet, const QString& fieldName);
// Makes the named entry the sort field (Descending from info) and clears Sorted and
// Descending on all others; appends the entry (Used true) when the name is absent.
void SetSortField(TCustomOrvoMemoryData& dataSet, const QString& fieldName, const TFieldInfoExt& info);
// Sorts the table on the first Sorted entry. Does nothing while a sort runs or when no
// entry is Sorted; raises TOrvoDataError when the dataset has no such field.
void ApplySort(TCustomOrvoMemoryData& dataSet);
