#pragma once
// Copies any dataset (IRowSource) into an in-memory dataset: the list windows copy their
// query results this way, the lookup box its rows, the bound data its sheet.
#include "foundation/dataset/OrvoFieldType.h"

#include <QList>
#include <QStringList>

class IRowSource;
class TOrvoMemoryDataSet;

// Empties dest; when source is open, makes dest's fields anew — first the extra fields
// (an ftInteger field of size 0, any other type of size 128), then one field per source
// field with its name, type and size — opens dest and, unless structureOnly, appends
// every record of the source. When the source's field sizes add up to more than 25600,
// wide-string fields of size 512 or more are declared with size 512; their values are
// still copied whole. dest's AfterScroll is suspended meanwhile and dest ends on its
// first record. Raises TOrvoDataError for mismatched extra lists or duplicate names
// (dest then only emptied) and passes on errors of the source.
void CopyDataSetToMemory(const IRowSource& source, TOrvoMemoryDataSet& dest, const QStringList& extraNames = {},
                         const QList<TFieldType>& extraTypes = {}, bool structureOnly = false);
