#pragma once
// The display styles of the date element, one row per style: where the year, month and
// day lists stand, their unit labels, how their entries are written and on which
// characters their widths are measured. The element asks the row, never the style.
#include "elements/reflection/TypeInfo.h"

#include <QString>

#include <array>

class QFont;

enum TKIVODS { DSCNNum, DSCNChar, DSENNum, DSENChar, DSCNSTDChar };
inline constexpr int KivoDateStyleCount = 5;

// Read by the link picker: DEOne while the element follows another date element.
enum TKIVODELink { DENone, DEOne };

const TTypeInfo& TypeInfoTKIVODS();
const TTypeInfo& TypeInfoTKIVODELink();

// The three lists, in this order wherever a per-part array is kept.
enum class TDatePart { Year, Month, Day };
inline constexpr int DatePartCount = 3;
inline constexpr std::array<TDatePart, DatePartCount> AllDateParts = {TDatePart::Year, TDatePart::Month,
                                                                      TDatePart::Day};
constexpr int PartIndex(TDatePart part) { return static_cast<int>(part); }

struct TDateStyleRow {
    TKIVODS Style;
    // Left edge of each list in percent of the element's width.
    std::array<int, DatePartCount> Position;
    // The unit shown beside each list.
    std::array<const char16_t*, DatePartCount> Unit;
    // The text of an entry of each list.
    std::array<QString (*)(int), DatePartCount> EntryText;
    // Widths are measured on two Chinese characters (half their width is one unit),
    // else on the ten digits (a ninth of their width is one unit).
    bool ChineseWidths;
    // The width of each list in units; 25 pixels are added for the drop-down button.
    std::array<int, DatePartCount> WidthUnits;
};

// The row of a style; the row of DSCNNum for a value outside the enumeration.
const TDateStyleRow& DateStyleRow(int style);

// The list width of one part for a style, in design pixels of the font.
int DateListWidth(const TDateStyleRow& row, TDatePart part, const QFont& font);
