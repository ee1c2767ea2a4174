#pragma once
// Fonts of text items. Items name Windows faces (宋体, SimSun, Arial...) that a Linux
// machine rarely has: a missing face is replaced by installed families that keep its
// widths as far as possible (the Song and Hei faces have half-width ASCII, so the
// monospaced Noto CJK face keeps their advances), with a CJK family behind every
// choice for the Chinese glyphs. A replaced face keeps the cell metrics (ascent and
// descent) of the face it stands for, so that texts sit in their boxes as designed.
#include "elements/printitems/PrintItem.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;

struct TFontChoice {
    QStringList Families;      // installed families, in the order asked for
    bool Substituted = false;  // the named face is not installed
    double AscentEm = 0;       // cell metrics of the named face, in em; 0: the font's own
    double DescentEm = 0;
};

// The families for a face name (the result is remembered per name).
TFontChoice ChooseFontFamilies(const QString& faceName);

// Font size in points to the pixel height of the em at a resolution, as Windows does
// (rounded to the nearest, halves away from zero). Size 0 gives the 9-point default;
// a negative size is taken as its magnitude.
int FontPixelHeight(int pointSize, int dpi);

// The characters of a text, a surrogate pair kept together.
std::vector<QString> TextCharacters(const QString& text);

// The font of one text item as it is drawn: a font at the 96-dpi design reference,
// measured there, and scaled by ItemDpi / 96 into item coordinates. Text is laid out
// as on a 96-dpi page: every character advances by a whole number of reference
// pixels, without kerning, so widths add up, and the glyphs are drawn at exactly the
// measured places on every device. The font and what was measured in it are shared
// (per thread) by the items of every page that name the same face, size and style.
class TItemTextFont {
public:
    static constexpr int ReferenceDpi = 96;

    // styled: the item's bold, italic, underline and strike-out bits apply.
    TItemTextFont(const TPrintItem& item, bool styled, double itemDpi);

    const QFont& Font() const { return face_->Font; }
    const QColor& Color() const { return color_; }
    // Item units per reference pixel.
    double Scale() const { return scale_; }
    // Advance of one character in whole reference pixels.
    int CharAdvanceRef(const QString& character) const;
    // Advance of a text in reference pixels: the sum over its characters.
    qint64 TextWidthRef(const QString& text) const;
    // Advance of a text in item units, rounded to whole units.
    int TextWidth(const QString& text) const;
    // Height of the text cell (ascent + descent) in item units, rounded.
    int TextHeight() const;
    // Reference pixels from the top of the cell to the baseline.
    double AscentRef() const { return face_->Ascent; }

    // Draws text with its cell's top-left corner at the painter's origin (painter in
    // reference pixels), character i starting at xs[i] reference pixels.
    void DrawAt(QPainter& painter, const QString& text, const std::vector<QString>& chars,
                const std::vector<double>& xs) const;
    // The same with the characters at their own advances.
    void Draw(QPainter& painter, const QString& text) const;
    // DrawAt through a layout of the whole text by Qt, as DrawAt draws a text with
    // a character whose glyph may depend on the others (marks, controls, right-to-left
    // text); DrawAt draws any other text with the glyphs this gives, kept per face.
    void DrawLaidOut(QPainter& painter, const QString& text, const std::vector<QString>& chars,
                     const std::vector<double>& xs) const;

    // A character's glyph: the font it comes from (an index into Face::RawFonts; -1
    // when the text is laid out whole) and its index there.
    struct Glyph {
        int Font = -1;
        quint32 Index = 0;
    };
    // The face of a font name, pixel size and style, as the items share it.
    struct Face {
        explicit Face(const QFont& font) : Font(font), Metrics(font) {}
        QFont Font;
        QFontMetricsF Metrics;
        double Ascent = 0;  // reference pixels
        double Descent = 0;
        QHash<QString, int> Advances;  // whole reference pixels per character
        QHash<QString, Glyph> Glyphs;
        std::vector<QRawFont> RawFonts;
    };

private:
    Glyph GlyphOf(const QString& character) const;
    // Underline and strike-out across the text.
    void DrawRules(QPainter& painter, const std::vector<QString>& chars, const std::vector<double>& xs) const;

    std::shared_ptr<Face> face_;
    QColor color_;
    double scale_ = 1;
};
