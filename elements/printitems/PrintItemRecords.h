#pragma once
// The small records some print items carry as payload.
//
// Line record (kind 5, 25 bytes; item of 238):
//   0 int32 record size (25) | 4 int16 record kind (1) | 6 2 reserved |
//   8 int32 PenStyle | 12 int32 lineType | 16 byte AntiAliasing | 17 int32 PenWidth |
//   21 int32 PenColor
// Shape record (kind 6, 26 bytes; item of 239):
//   0 int32 record size (26) | 4 int16 record kind (2) | 6 2 reserved |
//   8 int32 penStyle | 12 int32 ShapeType | 16 byte AntiAliasing | 17 int32 penWidth |
//   21 int32 penColor | 25 byte FullFill
// Cached-picture key (kind 2, 51 bytes; item of 264): a short string of up to 50
//   ANSI characters, the lower-case MD5 key of the page picture's Base64 text.
#include "elements/printitems/PrintItem.h"
#include "elements/values/ColorValue.h"

#include <QString>

#include <cstdint>
#include <optional>

struct TPrintLineRecord {
    static constexpr qsizetype RecordSize = 25;
    static constexpr std::int16_t RecordKind = 1;
    std::int32_t PenStyle = 0;  // pen style code 0..8
    std::int32_t LineType = 0;  // 0 horizontal, 1 vertical, 2 and 3 the diagonals
    bool AntiAliasing = false;
    std::int32_t PenWidth = 0;
    TColor PenColor = 0;
    friend bool operator==(const TPrintLineRecord&, const TPrintLineRecord&) = default;
};

struct TPrintShapeRecord {
    static constexpr qsizetype RecordSize = 26;
    static constexpr std::int16_t RecordKind = 2;
    std::int32_t PenStyle = 0;   // pen style code 0..8
    std::int32_t ShapeType = 0;  // shape code (ShapeTypeOfCode)
    bool AntiAliasing = false;
    std::int32_t PenWidth = 0;
    TColor PenColor = 0;
    bool FullFill = false;
    friend bool operator==(const TPrintShapeRecord&, const TPrintShapeRecord&) = default;
};

inline constexpr qsizetype PrintItemKeyPayloadSize = 51;
inline constexpr int PrintItemKeyCapacity = 50;

// Writers: the payload becomes the record (DataSize set, TextLength 0).
void SetPrintItemLine(TPrintItem& item, const TPrintLineRecord& line);
void SetPrintItemShape(TPrintItem& item, const TPrintShapeRecord& shape);
void SetPrintItemKey(TPrintItem& item, const QString& key);

// Readers: nothing when the payload is too short for the record, or its own size or
// kind field disagrees, or the item's sizes disagree with its buffer.
std::optional<TPrintLineRecord> GetPrintItemLine(const TPrintItem& item);
std::optional<TPrintShapeRecord> GetPrintItemShape(const TPrintItem& item);
// Nothing when the payload is shorter than the length byte says or the key is longer
// than 50 characters.
std::optional<QString> GetPrintItemKey(const TPrintItem& item);
