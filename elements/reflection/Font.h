#pragma once
// A font description with published properties (character set, colour, height, name,
// pitch, size, style): the value of font-typed properties that the property grid shows
// as a row with the font's own rows below it. Sizes are points at 96 pixels per inch.
#include "elements/reflection/ClassInfo.h"

#include <QString>

#include <cstdint>

enum class TFontPitch { fpDefault, fpVariable, fpFixed };

const TTypeInfo& TypeInfoTFontCharset();  // 0..255
const TTypeInfo& TypeInfoTFontName();     // a string type of its own name
const TTypeInfo& TypeInfoTFontPitch();

class TFont : public TPersistent {
public:
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    void Assign(const TFont& other);
    bool operator==(const TFont& other) const;

    int Charset() const { return charset_; }
    void SetCharset(int value) { charset_ = value; }
    TColor Color() const { return color_; }
    void SetColor(TColor value) { color_ = value; }
    // Negative: the character height in pixels; positive: the cell height.
    int Height() const { return height_; }
    void SetHeight(int value) { height_ = value; }
    const QString& Name() const { return name_; }
    void SetName(const QString& value) { name_ = value; }
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch value) { pitch_ = value; }
    int Size() const;
    void SetSize(int points);
    // Bits of TFontStyle: fsBold, fsItalic, fsUnderline, fsStrikeOut.
    std::uint64_t Style() const { return style_; }
    void SetStyle(std::uint64_t value) { style_ = value; }

private:
    int charset_ = 1;  // the default character set
    TColor color_ = clWindowText;
    int height_ = -11;  // 8 points
    QString name_ = QStringLiteral("Tahoma");
    TFontPitch pitch_ = TFontPitch::fpDefault;
    std::uint64_t style_ = 0;
};
