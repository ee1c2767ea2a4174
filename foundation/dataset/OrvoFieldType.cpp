/*
 * Maps field type numbers to the representation their values are kept in and to their identifiers.
 * The storage kind is what sorting and value conversion switch on, so moving a type to another
 * group changes how its values are parsed, printed and compared.
 */
#include "foundation/dataset/OrvoFieldType.h"

#include <array>

// Types not listed, such as ftVariant or ftTimeStampOffset, fall to Other, which keeps a value as
// given.
TFieldStorage FieldStorageOf(TFieldType type) {
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftLongWord:
    case ftShortint:
    case ftByte: return TFieldStorage::Integer;
    case ftBoolean: return TFieldStorage::Boolean;
    case ftFloat:
    case ftFMTBcd:
    case ftExtended:
    case ftSingle: return TFieldStorage::Real;
    case ftCurrency:
    case ftBCD: return TFieldStorage::Currency;
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
    case ftOraTimeStamp: return TFieldStorage::DateTime;
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
    case ftMemo:
    case ftWideMemo:
    case ftFmtMemo:
    case ftGuid: return TFieldStorage::Text;
    case ftBytes:
    case ftVarBytes:
    case ftBlob:
    case ftGraphic:
    case ftTypedBinary:
    case ftOraBlob:
    case ftOraClob: return TFieldStorage::Bytes;
    default: return TFieldStorage::Other;
    }
}

// Follows the storage grouping, so ftGuid answers true while ftOraClob, kept as bytes, answers
// false.
bool IsTextFieldType(TFieldType type) { return FieldStorageOf(type) == TFieldStorage::Text; }

QString FieldTypeName(TFieldType type) {
    // Indexed by the enum's number, so the names must stand in enum order: ftSingle is 51 and
    // fills the last of the 52 places. A new type needs its name here as well.
    static const std::array<const char*, 52> names = {
        "ftUnknown",    "ftString",          "ftSmallint",      "ftInteger",     "ftWord",         "ftBoolean",
        "ftFloat",      "ftCurrency",        "ftBCD",           "ftDate",        "ftTime",         "ftDateTime",
        "ftBytes",      "ftVarBytes",        "ftAutoInc",       "ftBlob",        "ftMemo",         "ftGraphic",
        "ftFmtMemo",    "ftParadoxOle",      "ftDBaseOle",      "ftTypedBinary", "ftCursor",       "ftFixedChar",
        "ftWideString", "ftLargeint",        "ftADT",           "ftArray",       "ftReference",    "ftDataSet",
        "ftOraBlob",    "ftOraClob",         "ftVariant",       "ftInterface",   "ftIDispatch",    "ftGuid",
        "ftTimeStamp",  "ftFMTBcd",          "ftFixedWideChar", "ftWideMemo",    "ftOraTimeStamp", "ftOraInterval",
        "ftLongWord",   "ftShortint",        "ftByte",          "ftExtended",    "ftConnection",   "ftParams",
        "ftStream",     "ftTimeStampOffset", "ftObject",        "ftSingle"};
    const int n = static_cast<int>(type);
    // An enum variable can carry a number that has no enumerator; 60 gives "ftUnknown" instead of
    // reading past the array.
    if (n < 0 || n >= static_cast<int>(names.size())) return QStringLiteral("ftUnknown");
    return QString::fromLatin1(names[static_cast<size_t>(n)]);
}
