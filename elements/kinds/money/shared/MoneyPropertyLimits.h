#pragma once
// The ranges the money elements' property setters accept. Templates come from files and
// database rows: a value outside these ranges is refused by its setter, so the property
// keeps what it had (its default in a freshly created element) and the rest still loads.
#include <QString>

namespace money_limits {

// Positions may be negative (an element dragged partly off the page); sizes may not.
inline constexpr int kMaxCoordinate = 32767;
inline constexpr int kMaxExtent = 32767;
// Point sizes above this draw nothing sensible and only cost memory.
inline constexpr int kMaxFontSize = 500;
// Rotation in tenths of a degree: one full turn.
inline constexpr int kMaxRotation = 3599;
// Font names, component names and element ids are short; prefix and suffix texts are
// printed on one line.
inline constexpr qsizetype kMaxNameLength = 255;
inline constexpr qsizetype kMaxIdLength = 72;
inline constexpr qsizetype kMaxTextLength = 4096;

inline bool FitsCoordinate(int v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }
inline bool FitsExtent(int v) { return v >= 0 && v <= kMaxExtent; }
inline bool FitsOffset(int v) { return FitsCoordinate(v); }
inline bool FitsFontSize(int v) { return v <= kMaxFontSize; }
inline bool FitsRotation(int v) { return v >= 0 && v <= kMaxRotation; }
inline bool FitsName(const QString& s) { return s.size() <= kMaxNameLength; }
inline bool FitsId(const QString& s) { return !s.trimmed().isEmpty() && s.size() <= kMaxIdLength; }
inline bool FitsText(const QString& s) { return s.size() <= kMaxTextLength; }

// Says in the error log that a value was refused and the property kept its own; returns
// false, so that a setter can end with `return Refused(...)`.
bool Refused(const char* property, const QString& value);
inline bool Refused(const char* property, qint64 value) { return Refused(property, QString::number(value)); }

}  // namespace money_limits
