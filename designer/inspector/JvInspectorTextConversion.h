#pragma once
// Number texts of the property grid's rows: C-locale output, "." or "," accepted on
// input, and the conversion errors an applied text raises.
#include <QString>

#include <cstdint>

// Decimal, or hexadecimal after "$"; raises EJvInspectorItem "'%s' is not a valid
// integer value".
std::int64_t InspectorTextToInt64(const QString& text);
// Raises EJvInspectorItem "'%s' is not a valid floating point value".
double InspectorTextToFloat(const QString& text);
// A float in a number pattern ("0.00", "#,##0.0"): the digits after the point follow
// the pattern; an empty pattern gives the shortest general form.
QString InspectorFormatFloat(const QString& pattern, double value);
