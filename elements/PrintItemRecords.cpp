/*
 * Stores line, shape and key data in a print item's payload and reads it back. The setters resize
 * the payload, reset the text length and write each field at a fixed offset. The getters return a
 * value only if the item is consistent and long enough and, for lines and shapes, if the stored
 * size and kind match. Each offset must agree between a setter and its getter: setters count from
 * the item's start (P + n), getters from the payload's start (n).
 */
#include "elements/PrintItemRecords.h"

#include "foundation/AnsiCodec.h"

namespace {

constexpr qsizetype P = TPrintItem::OffPayload;

// The payload as its own record when the item is consistent and long enough.
std::optional<TByteRecord> PayloadRecord(const TPrintItem& item, qsizetype needed) {
    if (!item.IsConsistent() || item.DataSize() < needed) return std::nullopt;
    return TByteRecord(item.Payload());
}

}  // namespace

void SetPrintItemLine(TPrintItem& item, const TPrintLineRecord& line) {
    item.ResizePayload(TPrintLineRecord::RecordSize);
    item.SetTextLength(0);
    // Has to precede the field writes, which it would otherwise wipe. Bytes 6 and 7, between the
    // kind and PenStyle, are written by nothing else here and stay zero.
    item.Zero(P, TPrintLineRecord::RecordSize);
    item.SetI32(P + 0, static_cast<std::int32_t>(TPrintLineRecord::RecordSize));
    item.SetI16(P + 4, TPrintLineRecord::RecordKind);
    item.SetI32(P + 8, line.PenStyle);
    item.SetI32(P + 12, line.LineType);
    item.SetU8(P + 16, line.AntiAliasing ? 1 : 0);
    // The flag before it takes one byte, so this field starts at 17 and the next at 21, without
    // alignment padding.
    item.SetI32(P + 17, line.PenWidth);
    item.SetI32(P + 21, line.PenColor);
}

void SetPrintItemShape(TPrintItem& item, const TPrintShapeRecord& shape) {
    item.ResizePayload(TPrintShapeRecord::RecordSize);
    item.SetTextLength(0);
    item.Zero(P, TPrintShapeRecord::RecordSize);
    item.SetI32(P + 0, static_cast<std::int32_t>(TPrintShapeRecord::RecordSize));
    item.SetI16(P + 4, TPrintShapeRecord::RecordKind);
    item.SetI32(P + 8, shape.PenStyle);
    item.SetI32(P + 12, shape.ShapeType);
    item.SetU8(P + 16, shape.AntiAliasing ? 1 : 0);
    item.SetI32(P + 17, shape.PenWidth);
    item.SetI32(P + 21, shape.PenColor);
    item.SetU8(P + 25, shape.FullFill ? 1 : 0);
}

void SetPrintItemKey(TPrintItem& item, const QString& key) {
    item.ResizePayload(PrintItemKeyPayloadSize);
    item.SetTextLength(0);
    item.SetShortString(P, PrintItemKeyCapacity, key);
}

std::optional<TPrintLineRecord> GetPrintItemLine(const TPrintItem& item) {
    const auto r = PayloadRecord(item, TPrintLineRecord::RecordSize);
    // The payload may be longer than the record, but the size stored in it must match exactly.
    if (!r || r->I32(0) != TPrintLineRecord::RecordSize || r->I16(4) != TPrintLineRecord::RecordKind)
        return std::nullopt;
    TPrintLineRecord line;
    line.PenStyle = r->I32(8);
    line.LineType = r->I32(12);
    line.AntiAliasing = r->U8(16) != 0;
    line.PenWidth = r->I32(17);
    line.PenColor = r->I32(21);
    return line;
}

std::optional<TPrintShapeRecord> GetPrintItemShape(const TPrintItem& item) {
    const auto r = PayloadRecord(item, TPrintShapeRecord::RecordSize);
    if (!r || r->I32(0) != TPrintShapeRecord::RecordSize || r->I16(4) != TPrintShapeRecord::RecordKind)
        return std::nullopt;
    TPrintShapeRecord shape;
    shape.PenStyle = r->I32(8);
    shape.ShapeType = r->I32(12);
    shape.AntiAliasing = r->U8(16) != 0;
    shape.PenWidth = r->I32(17);
    shape.PenColor = r->I32(21);
    shape.FullFill = r->U8(25) != 0;
    return shape;
}

std::optional<QString> GetPrintItemKey(const TPrintItem& item) {
    const auto r = PayloadRecord(item, 1);
    if (!r) return std::nullopt;
    const int length = r->U8(0);
    // The length byte itself is not available for text: in a 5-byte payload a length of 4 passes
    // and 5 is rejected. A length of 0 passes too.
    if (length > PrintItemKeyCapacity || length > r->Size() - 1) return std::nullopt;
    return AnsiDecode(r->Raw(1, length));
}
