#pragma once
// The 96-dpi design reference and the measuring of text against it. Stored geometry is
// in pixels of a 96-dpi screen whatever the screen this runs on, so elements wrap and
// lay out their texts by widths measured there, never at the screen's resolution. The
// measuring function can be replaced: the print engine installs the one it draws with,
// so that lines break where the printed text ends, and tests install fixed widths.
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

// Installs a measurer (an empty one: back to Qt's metrics on the design reference) and
// returns the one it replaces. Main thread only.
TTextWidthMeasurer SetTextWidthMeasurer(TTextWidthMeasurer measurer);
