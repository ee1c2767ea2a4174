#pragma once
// The 96-dpi design reference and the measuring of text against it. Stored geometry is
// in pixels of a 96-dpi screen whatever the screen this runs on, so elements wrap and
// lay out their texts by widths measured there, never at the screen's resolution.
//
// Widths follow the rule the renderer draws by: every character advances by a whole
// number of reference pixels, without kerning, so the width of a text is the sum of its
// characters' advances and a line breaks exactly where the printed line ends. Advances
// are kept per font and character, so measuring a text costs a few table look-ups.
// The print engine installs the font choice it draws with (installed substitutes for
// Windows faces); tests may replace the whole measurer with fixed widths.
#include <QFont>
#include <QString>

#include <functional>

class QPaintDevice;

// Stored geometry is in pixels of a 96-dpi screen.
inline constexpr int DesignDpi = 96;

// A paint device of DesignDpi on both axes: the canvas a page was designed against.
const QPaintDevice& DesignReferenceDevice();

// Width in design pixels of text drawn in font (a font whose point size or pixel size
// is taken at 96 dpi).
using TTextWidthMeasurer = std::function<int(const QFont& font, const QString& text)>;

// The width of text through the installed measurer.
int DesignTextWidth(const QFont& font, const QString& text);
// The height of a text line (ascent + descent) in design pixels.
int DesignTextHeight(const QFont& font);

// Installs a measurer (an empty one: back to the advances rule above) and returns the
// one it replaces. Main thread only.
TTextWidthMeasurer SetTextWidthMeasurer(TTextWidthMeasurer measurer);

// Turns an element's font into the font that is drawn (families that are installed);
// empty: the font as it is. Clears the remembered advances. Main thread only.
using TDesignFontResolver = std::function<QFont(const QFont& font)>;
void SetDesignFontResolver(TDesignFontResolver resolver);
