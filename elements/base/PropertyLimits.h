#pragma once
// The ranges element property setters accept. Templates come from files, packages and
// database rows: a value outside these ranges is refused by its setter, so the property
// keeps what it had (its default in a freshly created element), the refusal is written
// to the error log, and the rest of the element still loads.
#include <QString>

class QWidget;

namespace property_limits {

// Positions may be negative (an element dragged partly off the page); sizes may not.
inline constexpr int kMaxCoordinate = 32767;
inline constexpr int kMaxExtent = 32767;
// Pen widths the renderer draws; a wider pen is damage and would only fail at print time.
inline constexpr int kMaxPenWidth = 10000;
// Point sizes above this draw nothing sensible and only cost memory.
inline constexpr int kMaxFontSize = 500;
// Rotation in tenths of a degree: one full turn.
inline constexpr int kMaxRotation = 3599;
// Font names and component names are short; an element id is 32 digits, ids of older
// forms up to 72 characters.
inline constexpr qsizetype kMaxNameLength = 255;
inline constexpr qsizetype kMaxIdLength = 72;
// A caption printed on a page; far longer texts are damage, not content.
inline constexpr qsizetype kMaxCaptionLength = 32767;

inline bool FitsCoordinate(int v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }
inline bool FitsExtent(int v) { return v >= 0 && v <= kMaxExtent; }
inline bool FitsPenWidth(int v) { return v >= 0 && v <= kMaxPenWidth; }
inline bool FitsFontSize(int v) { return v <= kMaxFontSize; }
inline bool FitsRotation(int v) { return v >= 0 && v <= kMaxRotation; }
inline bool FitsName(const QString& s) { return s.size() <= kMaxNameLength; }
inline bool FitsId(const QString& s) { return !s.trimmed().isEmpty() && s.size() <= kMaxIdLength; }
inline bool FitsCaption(const QString& s) { return s.size() <= kMaxCaptionLength; }

// Writes "<owner> property value invalid, old value kept: name=value" (the value cut to
// 40 characters) to the error log; returns false, so that a setter can end with
// `return Refused(...)`.
bool Refused(const QString& owner, const char* property, const QString& value);
inline bool Refused(const QString& owner, const char* property, qint64 value) {
    return Refused(owner, property, QString::number(value));
}

// fits, or the refusal logged and false:
//   if (!Accepted(FitsExtent(width), owner, "Width", width)) return;
inline bool Accepted(bool fits, const QString& owner, const char* property, const QString& value) {
    return fits || Refused(owner, property, value);
}
inline bool Accepted(bool fits, const QString& owner, const char* property, qint64 value) {
    return fits || Refused(owner, property, value);
}

// The bounds a property object sets on its control, each refused (and logged under
// owner) when outside the ranges above.
void SetCheckedTop(QWidget& control, const QString& owner, int value);
void SetCheckedLeft(QWidget& control, const QString& owner, int value);
void SetCheckedHeight(QWidget& control, const QString& owner, int value);
void SetCheckedWidth(QWidget& control, const QString& owner, int value);

}  // namespace property_limits
