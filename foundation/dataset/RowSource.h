#pragma once
// What copying and the field look-ups need of a dataset, whatever kind it is: the
// in-memory dataset offers it, and a query class offers it by adapting its result set.
// A source that cannot be read raises from VisitSourceRows; the copy passes that on.
#include "foundation/dataset/OrvoField.h"

#include <QVariantList>

#include <functional>

class IRowSource {
public:
    virtual ~IRowSource() = default;

    virtual bool SourceIsOpen() const = 0;
    // The fields in order (name, type, size).
    virtual TOrvoFieldDefs SourceFields() const = 0;
    // The number of records the source reports.
    virtual qsizetype SourceRecordCount() const = 0;
    // Calls visit with each record's values in order, one value per field; stops when
    // visit answers false. The source's own current record is left where it was.
    virtual void VisitSourceRows(const std::function<bool(const QVariantList& row)>& visit) const = 0;
};
