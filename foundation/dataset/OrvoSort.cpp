#include "foundation/dataset/OrvoSort.h"

#include "foundation/dataset/OrvoDataSet.h"

TFieldInfoExt GetSortInfo(const TCustomOrvoMemoryData& dataSet, const QString& fieldName) {
    for (const TFieldInfoExt& e : dataSet.SortList())
        if (e.FieldName == fieldName) return e;
    TFieldInfoExt absent;
    absent.FieldName = fieldName;
    return absent;
}

void SetSortField(TCustomOrvoMemoryData& dataSet, const QString& fieldName, const TFieldInfoExt& info) {
    bool found = false;
    for (TFieldInfoExt& e : dataSet.SortList()) {
        if (!found && e.FieldName == fieldName) {
            e.Sorted = true;
            e.Descending = info.Descending;
            found = true;
        } else {
            e.Sorted = false;
            e.Descending = false;
        }
    }
    if (!found) dataSet.SortList().push_back({fieldName, true, info.Descending, true});
}

void ApplySort(TCustomOrvoMemoryData& dataSet) {
    if (dataSet.Sorting()) return;
    for (const TFieldInfoExt& e : dataSet.SortList()) {
        if (e.Sorted) {
            dataSet.SortOnFields({{e.FieldName, e.Descending}});
            return;
        }
    }
}
