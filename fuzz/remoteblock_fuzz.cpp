// Feeds arbitrary bytes to the decoder of the remote service's result records and to the
// value decoder of every field type the records can name.
#include "foundation/dataset/RemoteResult.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TRemoteResultData decoded;
    const TRemoteDecodeResult result = DecodeRemoteResult(bytes, decoded);
    if (result.Status == TRemoteDecodeStatus::Ok) {
        for (size_t k = 0; k < decoded.Columns.size(); ++k) {
            const TFieldType type = decoded.Fields.at(k).Type;
            for (const QByteArrayView value : decoded.Columns[k].Values) (void)DecodeRemoteValue(type, value);
        }
    }
    static const TFieldType types[] = {ftString,   ftWideString, ftSmallint, ftInteger, ftWord,   ftBoolean,
                                       ftFloat,    ftFMTBcd,     ftCurrency, ftBCD,     ftDate,   ftTime,
                                       ftDateTime, ftBlob,       ftLargeint, ftGuid,    ftUnknown};
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 16));
    for (TFieldType type : types) (void)DecodeRemoteValue(type, head);
    return 0;
}
