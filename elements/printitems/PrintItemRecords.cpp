#include "elements/printitems/PrintItemRecords.h"

#include "foundation/encoding/AnsiCodec.h"

namespace {

constexpr qsizetype P = TPrintItem::OffPayload;

// The payload as its own record when the item is consistent and long enough.
std::optional<TByteRecord> PayloadRecord(const TPrintItem& item, qsizetype needed) {
    if (!item.IsConsistent() || item.DataSize() < needed) return std::nullopt;
    return TByteRecord(item.Payload());
}

// The head that line and shape records share: size, kind, pen style, the record's own
// type, antialiasing, pen width and colour.
struct TPenRecordHead {
    std::int32_t PenStyle = 0, Type = 0;
    bool AntiAliasing = false;
    std::int32_t PenWidth = 0, PenColor = 0;
};

void WritePenRecordHead(TPrintItem& item, qsizetype size, std::int16_t kind, const TPenRecordHead& head) {
    item.ResizePayload(size);
    item.SetTextLength(0);
    item.Zero(P, size);
    item.SetI32(P + 0, static_cast<std::int32_t>(size));
    item.SetI16(P + 4, kind);
    item.SetI32(P + 8, head.PenStyle);
    item.SetI32(P + 12, head.Type);
    item.SetU8(P + 16, head.AntiAliasing ? 1 : 0);
    item.SetI32(P + 17, head.PenWidth);
    item.SetI32(P + 21, head.PenColor);
}

// The record of the item when its size and kind fields are those given.
std::optional<TByteRecord> PenRecord(const TPrintItem& item, qsizetype size, std::int16_t kind, TPenRecordHead& head) {
    auto r = PayloadRecord(item, size);
    if (!r || r->I32(0) != size || r->I16(4) != kind) return std::nullopt;
    head = {r->I32(8), r->I32(12), r->U8(16) != 0, r->I32(17), r->I32(21)};
    return r;
}

}  // namespace

void SetPrintItemLine(TPrintItem& item, const TPrintLineRecord& line) {
    WritePenRecordHead(item, TPrintLineRecord::RecordSize, TPrintLineRecord::RecordKind,
                       {line.PenStyle, line.LineType, line.AntiAliasing, line.PenWidth, line.PenColor});
}

void SetPrintItemShape(TPrintItem& item, const TPrintShapeRecord& shape) {
    WritePenRecordHead(item, TPrintShapeRecord::RecordSize, TPrintShapeRecord::RecordKind,
                       {shape.PenStyle, shape.ShapeType, shape.AntiAliasing, shape.PenWidth, shape.PenColor});
    item.SetU8(P + 25, shape.FullFill ? 1 : 0);
}

void SetPrintItemKey(TPrintItem& item, const QString& key) {
    item.ResizePayload(PrintItemKeyPayloadSize);
    item.SetTextLength(0);
    item.SetShortString(P, PrintItemKeyCapacity, key);
}

std::optional<TPrintLineRecord> GetPrintItemLine(const TPrintItem& item) {
    TPenRecordHead head;
    if (!PenRecord(item, TPrintLineRecord::RecordSize, TPrintLineRecord::RecordKind, head)) return std::nullopt;
    TPrintLineRecord line;
    line.PenStyle = head.PenStyle;
    line.LineType = head.Type;
    line.AntiAliasing = head.AntiAliasing;
    line.PenWidth = head.PenWidth;
    line.PenColor = head.PenColor;
    return line;
}

std::optional<TPrintShapeRecord> GetPrintItemShape(const TPrintItem& item) {
    TPenRecordHead head;
    const auto r = PenRecord(item, TPrintShapeRecord::RecordSize, TPrintShapeRecord::RecordKind, head);
    if (!r) return std::nullopt;
    TPrintShapeRecord shape;
    shape.PenStyle = head.PenStyle;
    shape.ShapeType = head.Type;
    shape.AntiAliasing = head.AntiAliasing;
    shape.PenWidth = head.PenWidth;
    shape.PenColor = head.PenColor;
    shape.FullFill = r->U8(25) != 0;
    return shape;
}

std::optional<QString> GetPrintItemKey(const TPrintItem& item) {
    const auto r = PayloadRecord(item, 1);
    if (!r) return std::nullopt;
    const int length = r->U8(0);
    if (length > PrintItemKeyCapacity || length > r->Size() - 1) return std::nullopt;
    return AnsiDecode(r->Raw(1, length));
}
