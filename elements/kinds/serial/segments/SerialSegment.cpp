/*
 * Builds segment records, either all zero or from bytes of exactly Size length.
 */
#include "elements/kinds/serial/segments/SerialSegment.h"

TSerialSegment::TSerialSegment() : record_(Size) {}

std::optional<TSerialSegment> TSerialSegment::FromBytes(const QByteArray& bytes) {
    if (bytes.size() != Size) return std::nullopt;
    return TSerialSegment(bytes);
}
