#pragma once
// TPrintPage: a print block behind a page head with title, scale, offsets and paper
// size: the value the print history keeps (Base64 text, zlib-compressed first when the
// row says so) and what the preview is handed. Little-endian, no gaps:
//
//   off  width  field                    off  width  field
//   0    4      HeaderSize (314)         150  2      OffsetXPx (device pixels)
//   4    2      OffsetFlagX (1)          152  2      OffsetYPx
//   6    2      OffsetFlagY (1)          154  8      OffsetXMm (double)
//   8    69     reserved                 162  8      OffsetYMm
//   77   65     Title (short string)     170  8      PaperWidthMm
//   142  4      ScaleX (float)           178  8      PaperHeightMm
//   146  4      ScaleY (float)           186  4      DesignWidthPx (preview copies)
//                                        190  4      DesignHeightPx
//                                        194  120    reserved
//
// Older pages have a head of 158 bytes, told by both offset flags being 0: the same
// title, scales and pixel offsets, no millimetre offsets, paper or design size (those
// read as 0). The block follows the head.
#include "elements/values/ByteRecord.h"
#include "printing/block/PrintBlock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class TPrintPageHead : public TByteRecord {
public:
    static constexpr qsizetype FullSize = 314;
    static constexpr qsizetype LegacySize = 158;
    static constexpr int TitleCapacity = 64;

    static constexpr qsizetype OffHeaderSize = 0;
    static constexpr qsizetype OffOffsetFlagX = 4;
    static constexpr qsizetype OffOffsetFlagY = 6;
    static constexpr qsizetype OffTitle = 77;
    static constexpr qsizetype OffScaleX = 142;
    static constexpr qsizetype OffScaleY = 146;
    static constexpr qsizetype OffOffsetXPx = 150;
    static constexpr qsizetype OffOffsetYPx = 152;
    static constexpr qsizetype OffOffsetXMm = 154;
    static constexpr qsizetype OffOffsetYMm = 162;
    static constexpr qsizetype OffPaperWidthMm = 170;
    static constexpr qsizetype OffPaperHeightMm = 178;
    static constexpr qsizetype OffDesignWidthPx = 186;
    static constexpr qsizetype OffDesignHeightPx = 190;

    // A 314-byte head: zero bytes, HeaderSize 314 and both offset flags 1.
    TPrintPageHead();

    // The size of the head that starts at data (314, or 158 for an older page); -1 with
    // the reason in error when too few bytes are there, a full head's HeaderSize is not
    // 314, or a scale, offset or paper size is not a finite number.
    static qsizetype StoredSize(const char* data, qsizetype available, QString* error = nullptr);
    static std::unique_ptr<TPrintPageHead> FromBytes(const char* data, qsizetype available, QString* error = nullptr);

    bool IsLegacy() const { return Size() == LegacySize; }

    std::int32_t HeaderSize() const { return I32(OffHeaderSize); }
    std::int16_t OffsetFlagX() const { return I16(OffOffsetFlagX); }
    std::int16_t OffsetFlagY() const { return I16(OffOffsetFlagY); }
    QString Title() const { return ShortString(OffTitle, TitleCapacity); }
    // Cut to 64 ANSI bytes on a character boundary.
    void SetTitle(const QString& title) { SetShortString(OffTitle, TitleCapacity, title); }
    float ScaleX() const { return F32(OffScaleX); }
    void SetScaleX(float v) { SetF32(OffScaleX, v); }
    float ScaleY() const { return F32(OffScaleY); }
    void SetScaleY(float v) { SetF32(OffScaleY, v); }
    std::int16_t OffsetXPx() const { return I16(OffOffsetXPx); }
    void SetOffsetXPx(std::int16_t v) { SetI16(OffOffsetXPx, v); }
    std::int16_t OffsetYPx() const { return I16(OffOffsetYPx); }
    void SetOffsetYPx(std::int16_t v) { SetI16(OffOffsetYPx, v); }
    double OffsetXMm() const { return IsLegacy() ? 0.0 : F64(OffOffsetXMm); }
    void SetOffsetXMm(double v) { SetF64(OffOffsetXMm, v); }
    double OffsetYMm() const { return IsLegacy() ? 0.0 : F64(OffOffsetYMm); }
    void SetOffsetYMm(double v) { SetF64(OffOffsetYMm, v); }
    double PaperWidthMm() const { return IsLegacy() ? 0.0 : F64(OffPaperWidthMm); }
    void SetPaperWidthMm(double v) { SetF64(OffPaperWidthMm, v); }
    double PaperHeightMm() const { return IsLegacy() ? 0.0 : F64(OffPaperHeightMm); }
    void SetPaperHeightMm(double v) { SetF64(OffPaperHeightMm, v); }
    std::int32_t DesignWidthPx() const { return IsLegacy() ? 0 : I32(OffDesignWidthPx); }
    void SetDesignWidthPx(std::int32_t v) { SetI32(OffDesignWidthPx, v); }
    std::int32_t DesignHeightPx() const { return IsLegacy() ? 0 : I32(OffDesignHeightPx); }
    void SetDesignHeightPx(std::int32_t v) { SetI32(OffDesignHeightPx, v); }

private:
    explicit TPrintPageHead(QByteArray bytes) : TByteRecord(std::move(bytes)) {}
    float F32(qsizetype offset) const;
    void SetF32(qsizetype offset, float v);
};

class TPrintPage {
public:
    TPrintPage(TPrintPageHead head, TPrintBlock block) : head_(std::move(head)), block_(std::move(block)) {}

    TPrintPageHead& Head() { return head_; }
    const TPrintPageHead& Head() const { return head_; }
    TPrintBlock& Block() { return block_; }
    const TPrintBlock& Block() const { return block_; }

    // Where the block starts: the head's size.
    qsizetype BlockOffset() const { return head_.Size(); }
    // The head's bytes, then the block's.
    QByteArray Bytes() const;
    // What the print history keeps: the head's bytes, then the block's StoredBytes (each
    // character of a secret text shown as "*"). Empty (with the reason in error) when the
    // block disagrees with itself.
    QByteArray StoredBytes(QString* error = nullptr) const;

    // A page that is exactly bytes: a head (full or older) and one block that agrees
    // with itself and ends where the bytes end. nullptr with the reason in error.
    static std::unique_ptr<TPrintPage> FromBytes(const QByteArray& bytes, QString* error = nullptr);

private:
    TPrintPageHead head_;
    TPrintBlock block_;
};
