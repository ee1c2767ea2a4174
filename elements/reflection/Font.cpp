/*
 * Describes the published properties of a font and converts between its height in pixels and its
 * size in points. Only the height is stored: Size and SetSize compute from height_ and write to
 * it, so setting either property changes both.
 */
#include "elements/reflection/Font.h"

#include <cmath>

namespace {

constexpr int kPixelsPerInch = 96;

// value * numerator / denominator rounded to the nearest, halves away from zero.
int MulDiv(int value, int numerator, int denominator) {
    // The product is formed in double, so it cannot overflow int before the division.
    const double exact = static_cast<double>(value) * numerator / denominator;
    return static_cast<int>(exact < 0 ? -std::floor(-exact + 0.5) : std::floor(exact + 0.5));
}

}  // namespace

const TTypeInfo& TypeInfoTFontCharset() {
    static const TTypeInfo info = TTypeInfo::Integer("TFontCharset", "Graphics", TOrdType::otUByte, 0, 255);
    return info;
}

const TTypeInfo& TypeInfoTFontName() {
    static const TTypeInfo info = TTypeInfo::String("TFontName", "Graphics", TTypeKind::tkUString);
    return info;
}

const TTypeInfo& TypeInfoTFontPitch() {
    // The identifiers must stand in the order of the TFontPitch enumerators, because their
    // position is the ordinal.
    static const TTypeInfo info =
        TTypeInfo::Enumeration("TFontPitch", "Graphics", {"fpDefault", "fpVariable", "fpFixed"});
    return info;
}

const TClassInfo& TFont::StaticClassType() {
    static const TClassInfo info(
        "TFont", "Graphics", nullptr,
        {Published<TFont, int>("Charset", TypeInfoTFontCharset(), &TFont::Charset, &TFont::SetCharset),
         Published<TFont, int>("Color", TypeInfoTColor(), &TFont::Color, &TFont::SetColor),
         Published<TFont, int>("Height", TypeInfoInteger(), &TFont::Height, &TFont::SetHeight),
         Published<TFont, QString>("Name", TypeInfoTFontName(), &TFont::Name, &TFont::SetName),
         Published<TFont, TFontPitch>("Pitch", TypeInfoTFontPitch(), &TFont::Pitch, &TFont::SetPitch),
         Published<TFont, int>("Size", TypeInfoInteger(), &TFont::Size, &TFont::SetSize),
         Published<TFont, std::uint64_t>("Style", TypeInfoTFontStyles(), &TFont::Style, &TFont::SetStyle)});
    return info;
}

// A new field must be added here and in operator==, or copies and comparisons will miss it.
void TFont::Assign(const TFont& other) {
    charset_ = other.charset_;
    color_ = other.color_;
    height_ = other.height_;
    name_ = other.name_;
    pitch_ = other.pitch_;
    style_ = other.style_;
}

bool TFont::operator==(const TFont& other) const {
    return charset_ == other.charset_ && color_ == other.color_ && height_ == other.height_ && name_ == other.name_ &&
           pitch_ == other.pitch_ && style_ == other.style_;
}

// The sign of the height is dropped: -11 and 11 both give 8 (11 * 72 / 96 = 8.25).
int TFont::Size() const {
    return height_ < 0 ? -MulDiv(height_, 72, kPixelsPerInch) : MulDiv(height_, 72, kPixelsPerInch);
}

// Stores a character height, hence the minus: 8 points give 10.67, rounded to 11 and stored as
// -11.
void TFont::SetSize(int points) { height_ = -MulDiv(points, kPixelsPerInch, 72); }
