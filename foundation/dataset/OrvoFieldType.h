#pragma once
// Field types of the in-memory datasets. The numbers are the ones stored in filter
// conditions and field lists (3 integer, 6 float, 11 date-time, 24 wide string...), so
// they must not be renumbered.
#include <QString>

enum TFieldType : int {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBytes = 12,
    ftVarBytes = 13,
    ftAutoInc = 14,
    ftBlob = 15,
    ftMemo = 16,
    ftGraphic = 17,
    ftFmtMemo = 18,
    ftParadoxOle = 19,
    ftDBaseOle = 20,
    ftTypedBinary = 21,
    ftCursor = 22,
    ftFixedChar = 23,
    ftWideString = 24,
    ftLargeint = 25,
    ftADT = 26,
    ftArray = 27,
    ftReference = 28,
    ftDataSet = 29,
    ftOraBlob = 30,
    ftOraClob = 31,
    ftVariant = 32,
    ftInterface = 33,
    ftIDispatch = 34,
    ftGuid = 35,
    ftTimeStamp = 36,
    ftFMTBcd = 37,
    ftFixedWideChar = 38,
    ftWideMemo = 39,
    ftOraTimeStamp = 40,
    ftOraInterval = 41,
    ftLongWord = 42,
    ftShortint = 43,
    ftByte = 44,
    ftExtended = 45,
    ftConnection = 46,
    ftParams = 47,
    ftStream = 48,
    ftTimeStampOffset = 49,
    ftObject = 50,
    ftSingle = 51,
};

// How a field's values are kept. Several field types share one representation.
enum class TFieldStorage {
    Integer,   // 64-bit integer (all integer types)
    Boolean,   // 0 or 1
    Real,      // double
    Currency,  // 64-bit integer, value x 10000, exact like the Delphi Currency type
    DateTime,  // milliseconds since 1899-12-30 00:00, a wall-clock time without zone
    Text,      // QString
    Bytes,     // QByteArray
    Other,     // QVariant as given
};

TFieldStorage FieldStorageOf(TFieldType type);

// True for the types whose text is the value itself (ANSI and wide strings, memos).
bool IsTextFieldType(TFieldType type);

// The type's identifier, "ftInteger", or "ftUnknown" for a number outside the list.
QString FieldTypeName(TFieldType type);
