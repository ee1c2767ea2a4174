#pragma once
// The enumerations the text entries publish, and the limits their stored properties keep.
//
// Limits: a template may carry any value, but one that no entry can take (a negative
// size, a text far longer than an edit holds) is refused by the setter, so the entry
// keeps what it had (its default while a template loads) and the rest still loads.
#include "elements/reflection/TypeInfo.h"

// Whether an entry follows another one: reads CLOne while it follows a text entry;
// writing it does nothing.
enum class TKIVOEditLink { CLNone, CLOne };
// The area edit's waybill company.
enum class TKIVOLETTERID { LI_Common, LI_ZT };

const TTypeInfo& TypeInfoTKIVOEditLink();
const TTypeInfo& TypeInfoTKIVOLETTERID();

namespace edit_limits {

// Positions and sizes in design pixels.
inline constexpr int MinPosition = -32768;
inline constexpr int MaxPosition = 32767;
inline constexpr int MaxSize = 32767;
// Font sizes in points: the largest that text programs offer.
inline constexpr int MaxFontSize = 1638;
// Rotation in tenths of a degree: less than a full turn.
inline constexpr int MaxRotation = 3599;
// Prefix, suffix, formula and the other free texts: what a single-line edit holds.
inline constexpr int MaxTextLength = 32767;
// Names, ids and font names.
inline constexpr int MaxNameLength = 255;

}  // namespace edit_limits
