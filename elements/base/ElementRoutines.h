#pragma once
// Routines every element family shares: font style flags, the fixed part of a print
// item from a design object, an element's rectangles for printing, the page-index
// stubs, the display caption, an English date text.
#include "elements/faces/KivoInterface.h"
#include "elements/printitems/PrintItem.h"
#include "elements/values/RectValue.h"

#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

// Each sets or clears one style of the font, leaving the font untouched when it
// already has the wanted state.
void SetFontBoldFlag(QFont& font, bool flag);
void SetFontItalicFlag(QFont& font, bool flag);
void SetFontUnderlineFlag(QFont& font, bool flag);
void SetFontStrikeOutFlag(QFont& font, bool flag);

// Zero-fills the fixed part, sets HeaderSize 213 and format 1.0; when the design
// object answers IKIVOTextDesign, the font fields from its getters (name cut to 64
// bytes) and the colour, stored as 0 when it is the system window-text colour or 0.
// Nothing for a null item.
void FillPrintItemHeader(TPrintItem* item, IKIVODesign* design);

// Where the element prints: its bounds in its parent moved by (dx, dy); unless
// noRotate is set, turned with the page when its design object's rotation
// (IKIVOFontDesign) is a quarter turn:
//   900:  (Top + dy, P.Width - Left - Width, Top + Height + dy, that + Width)
//   1800: (Left, P.Height - Top - Height, Left + Width, that + Height)
//   2700: (P.Height - Top - Height, Left, that + Height, Left + Width)
// where P is the parent. All zero for a null control or one without a parent.
TRect ElementPageRect(const QWidget* control, bool noRotate, int dx, int dy);
// (Left, Top, Left + Width, Top + Height) in the parent; all zero for null.
TRect ElementControlRect(const QWidget* control);

// The steps every adapter shares: an item of 213 + payloadSize bytes with the header
// from the element's design object, ControlRect, Rotated 1, Angle from the font face,
// the kind, PlacedRect from ElementPageRect (no offsets), HasHAlign 1 and HAlign the
// design object's text style. nullptr when the control is not an element.
std::unique_ptr<TPrintItem> NewElementPrintItem(QWidget* control, int kind, qsizetype payloadSize = 0);

// Every element's published PaperIndex: writing does nothing, reading gives page 0.
void SetPaperIndexStub(TPersistent* design, int value);
int GetPaperIndexStub(const TPersistent* design);

// A display caption: the kind's caption followed by the element's component name from
// the character position equal to the length of its class name on (counting from 1),
// i.e. the number the design surface appended to the class-derived name.
QString ElementCaption(const QString& kindCaption, const QWidget* control);

// "January" .. "December".
const QStringList& EnglishMonthNames();
// The fallback date text.
inline constexpr char EnglishDateFallback[] = "1900-January-01";
// Year, English month name and day without padding, joined by "-"
// (2015-September-3); the fallback text when the flag is clear or the date invalid.
QString FormatEnglishDate(bool flag, const QDate& date);
QString FormatEnglishDate(bool flag, const QDateTime& moment);
