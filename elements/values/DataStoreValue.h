#pragma once
// TDataStoreValue: the typed value an element hands to the program (IKIVODBStore).
// Only the member of the record's kind is meaningful. Its 56-byte image is laid out as
//
//   offset  width  field
//   0       4      Kind (int32)
//   4       1      AsBoolean (0/1)
//   8       4      AsInteger (int32)
//   16      8      AsCurrency (int64, value x 10000)
//   24      8      AsFloat (double)
//   32      8      AsDate (double, days from 1899-12-30)
//   40      8      AsString: a reference slot, always zero in the image; the text
//                  travels in the member beside it
//   48      1      NoString (0/1)
//   other bytes zero.
#include "elements/values/DelphiValues.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

inline constexpr std::int32_t dsvBoolean = 1;
inline constexpr std::int32_t dsvInteger = 2;
inline constexpr std::int32_t dsvCurrency = 3;
inline constexpr std::int32_t dsvFloat = 4;
inline constexpr std::int32_t dsvDate = 5;
inline constexpr std::int32_t dsvString = 6;

struct TDataStoreValue {
    static constexpr qsizetype RecordSize = 56;
    static constexpr qsizetype OffKind = 0;
    static constexpr qsizetype OffAsBoolean = 4;
    static constexpr qsizetype OffAsInteger = 8;
    static constexpr qsizetype OffAsCurrency = 16;
    static constexpr qsizetype OffAsFloat = 24;
    static constexpr qsizetype OffAsDate = 32;
    static constexpr qsizetype OffAsString = 40;
    static constexpr qsizetype OffNoString = 48;

    std::int32_t Kind = 0;
    bool AsBoolean = false;
    std::int32_t AsInteger = 0;
    TCurrency AsCurrency;
    double AsFloat = 0;
    TDateTime AsDate = 0;
    QString AsString;
    // When set, the date and goods-number elements ignore AsString in SetStoreValue.
    bool NoString = false;

    // Back to the zero-filled state.
    void Clear() { *this = TDataStoreValue(); }

    QByteArray ToBytes() const;
    // Exactly RecordSize bytes with a zero reference slot; nothing otherwise. AsString
    // comes back empty.
    static std::optional<TDataStoreValue> FromBytes(const QByteArray& bytes);
};
