#pragma once
// The waybill form's field vocabulary: the ordered captions of the query's column
// choice, each naming the value column of PP_EXT_LETTER that holds it. The grid's
// column titles come from the same list. Several captions share one column.
#include <QString>

#include <span>

struct TWaybillField {
    const char* Caption;  // UTF-8
    int Column;           // n of VALUE_n
};

// The 83 entries in the order of the choice.
std::span<const TWaybillField> WaybillVocabulary();

// "VALUE_n" for a column number.
QString WaybillValueColumnName(int column);

// The title of a value column: the caption of the last entry that names it; empty for
// a column the vocabulary does not name.
QString WaybillColumnCaption(int column);
