#include "elements/values/DataStoreValue.h"

#include "elements/values/ByteRecord.h"

QByteArray TDataStoreValue::ToBytes() const {
    TByteRecord r(RecordSize);
    r.SetI32(OffKind, Kind);
    r.SetU8(OffAsBoolean, AsBoolean ? 1 : 0);
    r.SetI32(OffAsInteger, AsInteger);
    r.SetI64(OffAsCurrency, AsCurrency.Raw);
    r.SetF64(OffAsFloat, AsFloat);
    r.SetF64(OffAsDate, AsDate);
    r.SetU8(OffNoString, NoString ? 1 : 0);
    return r.Bytes();
}

std::optional<TDataStoreValue> TDataStoreValue::FromBytes(const QByteArray& bytes) {
    if (bytes.size() != RecordSize) return std::nullopt;
    const TByteRecord r(bytes);
    if (r.I64(OffAsString) != 0) return std::nullopt;  // a reference never travels in bytes
    TDataStoreValue v;
    v.Kind = r.I32(OffKind);
    v.AsBoolean = r.U8(OffAsBoolean) != 0;
    v.AsInteger = r.I32(OffAsInteger);
    v.AsCurrency.Raw = r.I64(OffAsCurrency);
    v.AsFloat = r.F64(OffAsFloat);
    v.AsDate = r.F64(OffAsDate);
    v.NoString = r.U8(OffNoString) != 0;
    return v;
}
