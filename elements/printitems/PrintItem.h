#pragma once
// TPrintItem: one printable piece of an element (a text run, a picture, a barcode, a
// line or a shape) already placed on the page. Stored in print blocks, the last-print
// file and the print history, so its bytes are a fixed format: a 213-byte fixed part
// followed by DataSize payload bytes, little-endian, no gaps.
//
//   off  width  field                 off  width  field
//   0    4      HeaderSize (213)      125  1      HasVAlign
//   4    4      DataSize              126  4      VAlign
//   8    2      FormatMajor (1)       130  4      reserved
//   10   2      FormatMinor (0)       134  1      Stretch
//   12   65     FontName (short str)  135  34     reserved
//   77   2      reserved              169  16     ControlRect
//   79   4      FontSize              185  1      BarcodeType
//   83   1      FontBold              186  1      BarcodeChecksum
//   84   1      FontItalic            187  1      BarcodeChecksumMethod
//   85   1      FontUnderline         188  1      HideBarcodeText
//   86   1      FontStrikeOut         189  1      LineIndex
//   87   4      FontColor             190  1      TextMode
//   91   1      HasHAlign             191  1      CharsPerLine
//   92   4      HAlign                192  1      LineSpacing (signed)
//   96   1      Rotated               193  1      Highlight
//   97   4      Angle                 194  4      HighlightText (a reference: always 0)
//   101  4      Kind                  198  1      Skip
//   105  16     PlacedRect            199  14     reserved
//   121  4      TextLength            213  ...    payload
#include "elements/values/ByteRecord.h"
#include "elements/values/ColorValue.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>

// Item kinds.
inline constexpr std::int32_t pikText = 0;           // UTF-16 text
inline constexpr std::int32_t pikPicture = 1;        // Base64 JPEG text as UTF-16
inline constexpr std::int32_t pikCachedPicture = 2;  // key of a cached page picture
inline constexpr std::int32_t pikBarcode = 3;        // ANSI barcode data
inline constexpr std::int32_t pikBitmap = 4;         // hook payload, memory only
inline constexpr std::int32_t pikLine = 5;           // line record
inline constexpr std::int32_t pikShape = 6;          // shape record
inline constexpr std::int32_t pikExtra = 7;          // drawn by the extra hook only

class TPrintItem : public TByteRecord {
public:
    static constexpr qsizetype FixedSize = 213;
    static constexpr int FontNameCapacity = 64;

    static constexpr qsizetype OffHeaderSize = 0;
    static constexpr qsizetype OffDataSize = 4;
    static constexpr qsizetype OffFormatMajor = 8;
    static constexpr qsizetype OffFormatMinor = 10;
    static constexpr qsizetype OffFontName = 12;
    static constexpr qsizetype OffFontSize = 79;
    static constexpr qsizetype OffFontBold = 83;
    static constexpr qsizetype OffFontItalic = 84;
    static constexpr qsizetype OffFontUnderline = 85;
    static constexpr qsizetype OffFontStrikeOut = 86;
    static constexpr qsizetype OffFontColor = 87;
    static constexpr qsizetype OffHasHAlign = 91;
    static constexpr qsizetype OffHAlign = 92;
    static constexpr qsizetype OffRotated = 96;
    static constexpr qsizetype OffAngle = 97;
    static constexpr qsizetype OffKind = 101;
    static constexpr qsizetype OffPlacedRect = 105;
    static constexpr qsizetype OffTextLength = 121;
    static constexpr qsizetype OffHasVAlign = 125;
    static constexpr qsizetype OffVAlign = 126;
    static constexpr qsizetype OffStretch = 134;
    static constexpr qsizetype OffControlRect = 169;
    static constexpr qsizetype OffBarcodeType = 185;
    static constexpr qsizetype OffBarcodeChecksum = 186;
    static constexpr qsizetype OffBarcodeChecksumMethod = 187;
    static constexpr qsizetype OffHideBarcodeText = 188;
    static constexpr qsizetype OffLineIndex = 189;
    static constexpr qsizetype OffTextMode = 190;
    static constexpr qsizetype OffCharsPerLine = 191;
    static constexpr qsizetype OffLineSpacing = 192;
    static constexpr qsizetype OffHighlight = 193;
    static constexpr qsizetype OffHighlightText = 194;
    static constexpr qsizetype OffSkip = 198;
    static constexpr qsizetype OffPayload = 213;

    // 213 + payloadSize zero bytes with HeaderSize 213, format 1.0 and DataSize set.
    explicit TPrintItem(qsizetype payloadSize = 0);

    // ---- Reading stored bytes ---------------------------------------------------------
    // The size of the item that starts at data: HeaderSize + DataSize. -1 (with a reason
    // in error) when fewer than 213 bytes are available, HeaderSize is not 213, DataSize
    // is negative or the payload runs past available.
    static qsizetype StoredSize(const char* data, qsizetype available, QString* error = nullptr);
    // A copy of the item that starts at data; nullptr when StoredSize refuses it.
    static std::unique_ptr<TPrintItem> FromBytes(const char* data, qsizetype available, QString* error = nullptr);
    // An item whose stored size is exactly bytes.size(); nullptr otherwise.
    static std::unique_ptr<TPrintItem> FromBytes(const QByteArray& bytes, QString* error = nullptr);

    // HeaderSize is 213, DataSize is not negative and the buffer holds the payload.
    bool IsConsistent() const;
    // The HeaderSize + DataSize bytes a block stores; empty when not consistent.
    QByteArray StoredBytes() const;
    // The DataSize payload bytes; empty when not consistent.
    QByteArray Payload() const;
    // Resizes the buffer to 213 + size bytes (new bytes zero) and sets DataSize.
    void ResizePayload(qsizetype size);

    // ---- Fields -----------------------------------------------------------------------
    std::int32_t HeaderSize() const { return I32(OffHeaderSize); }
    std::int32_t DataSize() const { return I32(OffDataSize); }
    void SetDataSize(std::int32_t v) { SetI32(OffDataSize, v); }
    std::int16_t FormatMajor() const { return I16(OffFormatMajor); }
    std::int16_t FormatMinor() const { return I16(OffFormatMinor); }

    QString FontName() const { return ShortString(OffFontName, FontNameCapacity); }
    // Cut to 64 ANSI bytes on a character boundary.
    void SetFontName(const QString& name) { SetShortString(OffFontName, FontNameCapacity, name); }
    std::int32_t FontSize() const { return I32(OffFontSize); }
    void SetFontSize(std::int32_t v) { SetI32(OffFontSize, v); }
    bool FontBold() const { return U8(OffFontBold) != 0; }
    void SetFontBold(bool v) { SetU8(OffFontBold, v ? 1 : 0); }
    bool FontItalic() const { return U8(OffFontItalic) != 0; }
    void SetFontItalic(bool v) { SetU8(OffFontItalic, v ? 1 : 0); }
    bool FontUnderline() const { return U8(OffFontUnderline) != 0; }
    void SetFontUnderline(bool v) { SetU8(OffFontUnderline, v ? 1 : 0); }
    bool FontStrikeOut() const { return U8(OffFontStrikeOut) != 0; }
    void SetFontStrikeOut(bool v) { SetU8(OffFontStrikeOut, v ? 1 : 0); }
    TColor FontColor() const { return I32(OffFontColor); }
    void SetFontColor(TColor v) { SetI32(OffFontColor, v); }

    bool HasHAlign() const { return U8(OffHasHAlign) != 0; }
    void SetHasHAlign(bool v) { SetU8(OffHasHAlign, v ? 1 : 0); }
    std::int32_t HAlign() const { return I32(OffHAlign); }
    void SetHAlign(std::int32_t v) { SetI32(OffHAlign, v); }
    bool Rotated() const { return U8(OffRotated) != 0; }
    void SetRotated(bool v) { SetU8(OffRotated, v ? 1 : 0); }
    std::int32_t Angle() const { return I32(OffAngle); }
    void SetAngle(std::int32_t v) { SetI32(OffAngle, v); }
    std::int32_t Kind() const { return I32(OffKind); }
    void SetKind(std::int32_t v) { SetI32(OffKind, v); }
    TRect PlacedRect() const { return Rect(OffPlacedRect); }
    void SetPlacedRect(const TRect& r) { SetRect(OffPlacedRect, r); }
    std::int32_t TextLength() const { return I32(OffTextLength); }
    void SetTextLength(std::int32_t v) { SetI32(OffTextLength, v); }
    bool HasVAlign() const { return U8(OffHasVAlign) != 0; }
    void SetHasVAlign(bool v) { SetU8(OffHasVAlign, v ? 1 : 0); }
    std::int32_t VAlign() const { return I32(OffVAlign); }
    void SetVAlign(std::int32_t v) { SetI32(OffVAlign, v); }
    bool Stretch() const { return U8(OffStretch) != 0; }
    void SetStretch(bool v) { SetU8(OffStretch, v ? 1 : 0); }
    TRect ControlRect() const { return Rect(OffControlRect); }
    void SetControlRect(const TRect& r) { SetRect(OffControlRect, r); }

    std::uint8_t BarcodeType() const { return U8(OffBarcodeType); }
    // The ordinal of the barcode's symbology, 0..22; any other value is stored as 255.
    void SetBarcodeType(int codeType);
    bool BarcodeChecksum() const { return U8(OffBarcodeChecksum) != 0; }
    void SetBarcodeChecksum(bool v) { SetU8(OffBarcodeChecksum, v ? 1 : 0); }
    std::uint8_t BarcodeChecksumMethod() const { return U8(OffBarcodeChecksumMethod); }
    // 0 none, 1 modulo 10; any other value is stored as 0.
    void SetBarcodeChecksumMethod(int method);
    std::uint8_t HideBarcodeText() const { return U8(OffHideBarcodeText); }
    // The low byte of the barcode element's text type.
    void SetHideBarcodeText(int textType) { SetU8(OffHideBarcodeText, static_cast<std::uint8_t>(textType & 0xFF)); }
    std::uint8_t LineIndex() const { return U8(OffLineIndex); }
    // The zero-based number of a wrapped line: 0..254 as is, 255 for every later line.
    void SetLineIndex(int index);
    std::uint8_t TextMode() const { return U8(OffTextMode); }
    void SetTextMode(std::uint8_t v) { SetU8(OffTextMode, v); }
    std::uint8_t CharsPerLine() const { return U8(OffCharsPerLine); }
    void SetCharsPerLine(std::uint8_t v) { SetU8(OffCharsPerLine, v); }
    std::int8_t LineSpacing() const { return I8(OffLineSpacing); }
    void SetLineSpacing(std::int8_t v) { SetI8(OffLineSpacing, v); }
    // Highlighting exists only in a block prepared for viewing; the word to mark travels
    // beside the block, so the reference field stays zero.
    bool Highlight() const { return U8(OffHighlight) != 0; }
    void SetHighlight(bool v) { SetU8(OffHighlight, v ? 1 : 0); }
    bool Skip() const { return U8(OffSkip) != 0; }
    void SetSkip(bool v) { SetU8(OffSkip, v ? 1 : 0); }

    // A secret item (a password's characters) prints as it is, but every copy kept for
    // later (a stored page, the last print) shows "*" for each of its characters. The
    // mark lives beside the bytes, as the highlight word does beside a block: the stored
    // format has no field for it, and an item read back from bytes is not secret.
    bool IsSecret() const { return secret_; }
    void SetSecret(bool v) { secret_ = v; }

private:
    bool secret_ = false;
};

// ---- Shared item routines ----------------------------------------------------------

// Fills the fixed part from a font: all 213 bytes zero, HeaderSize 213, format 1.0,
// font name (cut to 64 bytes), size in points, the four style bytes and the colour.
// A colour that is the system window-text colour or 0 is stored as 0 and the caller's
// colour is set to black. Nothing for a null item. The payload bytes stay.
void InitPrintItemHeader(TPrintItem* item, const QFont& font, TColor& fontColor);

// The payload as UTF-16 text: DataSize := 2 x length, TextLength := length.
void SetPrintItemText(TPrintItem& item, const QString& text);
// The payload as ANSI bytes: DataSize := TextLength := byte count.
void SetPrintItemData(TPrintItem& item, const QByteArray& ansi);
// The payload read as UTF-16 up to its first zero code unit (an odd last byte reads
// with a zero high byte); empty for an item whose sizes disagree with its buffer.
QString GetPrintItemText(const TPrintItem& item);
// A text item's payload becomes one "*" per character of its text (a character outside
// the basic plane counts once); other kinds and inconsistent items stay as they are.
void MaskPrintItemText(TPrintItem& item);

// The byte length of an ANSI string; 0 for an empty one.
qsizetype StrDataLength(const QByteArray& data);
// Fill put in front of s (len - length(s)) times when s is shorter than len; else s.
// A fill of several characters makes the result longer than len.
QString PadLeftStr(const QString& s, int len, const QString& fill);

// The font size in points of a font (from its pixel size at the 96-dpi design scale
// when it was given in pixels).
int FontPointSize(const QFont& font);
