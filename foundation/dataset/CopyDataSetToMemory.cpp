/*
 * Rebuilds one dataset from another in two stages. The field list is put together and checked
 * first, while dest is merely emptied; then dest is closed, given the new fields, opened and
 * filled row by row, with its controls and scroll event held back.
 */
#include "foundation/dataset/CopyDataSetToMemory.h"

#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoDataSet.h"

void CopyDataSetToMemory(const IRowSource& source, TOrvoMemoryDataSet& dest, const QStringList& extraNames,
                         const QList<TFieldType>& extraTypes, bool structureOnly) {
    // Both sides are compared as the same base type. Copying into itself would empty the rows
    // before they are read.
    if (static_cast<const IRowSource*>(&dest) == &source)
        throw TOrvoDataError(QStringLiteral("A dataset cannot be copied into itself"));
    if (extraNames.size() != extraTypes.size())
        throw TOrvoDataError(
            QStringLiteral("%1 extra field names for %2 types").arg(extraNames.size()).arg(extraTypes.size()));
    dest.EmptyTable();
    if (!source.SourceIsOpen()) return;

    TOrvoFieldDefs defs;
    for (qsizetype i = 0; i < extraNames.size(); ++i)
        defs.append({extraNames[i], extraTypes[i], extraTypes[i] == ftInteger ? 0 : 128, false});
    const TOrvoFieldDefs sourceDefs = source.SourceFields();
    qint64 totalSize = 0;
    for (const TOrvoFieldDef& d : sourceDefs) totalSize += d.Size;
    for (TOrvoFieldDef d : sourceDefs) {
        // The sum is taken over the declared sizes beforehand, so narrowing one field does not
        // spare the next: 30 wide strings of 1000 make 30000, and all 30 become 512.
        if (totalSize > 25600 && d.DataType == ftWideString && d.Size >= 512) d.Size = 512;
        d.Required = false;
        defs.append(d);
    }

    // Checked before dest is touched further, so that a clash leaves it as it was.
    for (qsizetype i = 0; i < defs.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (defs[i].Name.compare(defs[j].Name, Qt::CaseInsensitive) == 0)
                throw TOrvoDataError(QStringLiteral("Duplicate field name '%1'").arg(defs[i].Name));

    const TDataSetNotifyEvent afterScroll = dest.AfterScroll;
    dest.AfterScroll = nullptr;
    dest.DisableControls();
    struct Restore {
        TOrvoMemoryDataSet& dest;
        TDataSetNotifyEvent afterScroll;
        // Runs on the early return and on exceptions too. Controls come back before the handler
        // does, so enabling them does not call it.
        ~Restore() {
            dest.EnableControls();
            dest.AfterScroll = afterScroll;
        }
    } restore{dest, afterScroll};

    dest.Close();
    dest.SetFieldDefs(defs);
    dest.Open();
    if (structureOnly) return;

    const auto leading = extraNames.size();
    QVariantList row;
    source.VisitSourceRows([&](const QVariantList& values) {
        row.clear();
        // The extra fields lead the field list, so 2 extra fields and 3 source values make a row
        // of 5 cells.
        for (qsizetype i = 0; i < leading; ++i) row.append(QVariant());
        row.append(values);
        dest.AppendRow(row);
        return true;
    });
    try {
        dest.First();
    } catch (...) {}
}
