// The integer, float, string, character and 64-bit rows.
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorTextConversion.h"
#include "designer/inspector/items/JvInspectorCharItem.h"
#include "designer/inspector/items/JvInspectorFloatItem.h"
#include "designer/inspector/items/JvInspectorInt64Item.h"
#include "designer/inspector/items/JvInspectorIntegerItem.h"
#include "designer/inspector/items/JvInspectorStringItem.h"

// The type's identifier map is asked first, so a mapped value shows its name and the rest fall
// through to decimal digits.
QString TJvInspectorIntegerItem::GetDisplayValue() const {
    const std::int64_t v = Data()->GetAsOrdinal();
    if (const TTypeInfo* t = Data()->TypeInfo())
        if (auto ident = IntToIdent(*t, static_cast<std::int32_t>(v))) return *ident;
    return QString::number(v);
}

// A map entry is stored before the range check, so a named value need not lie within
// MinValue..MaxValue. Without type info there is neither a map nor a range, and the number is
// stored as parsed.
void TJvInspectorIntegerItem::SetDisplayValue(const QString& value) {
    const TTypeInfo* t = Data()->TypeInfo();
    if (t)
        if (auto mapped = IdentToInt(*t, value.trimmed())) {
            Data()->SetAsOrdinal(*mapped);
            return;
        }
    const std::int64_t v = InspectorTextToInt64(value);
    // Both bounds are inclusive: with a range of 0..255, 255 is stored and 256 raises before the
    // data is touched.
    if (t && (v < t->MinValue() || v > t->MaxValue()))
        throw EJvInspectorItem(QStringLiteral("Value %1 out of range %2..%3.")
                                   .arg(value, QString::number(t->MinValue()), QString::number(t->MaxValue())));
    Data()->SetAsOrdinal(v);
}

QString TJvInspectorFloatItem::GetDisplayValue() const { return InspectorFormatFloat(Format, Data()->GetAsFloat()); }

void TJvInspectorFloatItem::SetDisplayValue(const QString& value) { Data()->SetAsFloat(InspectorTextToFloat(value)); }

QString TJvInspectorStringItem::GetDisplayValue() const { return Data()->GetAsString(); }

void TJvInspectorStringItem::SetDisplayValue(const QString& value) { Data()->SetAsString(value); }

// Codes 33 to 126 show as the character; the rest, the space included, show as # and the decimal
// code, so 65 reads A and 32 reads #32.
QString TJvInspectorCharItem::GetDisplayValue() const {
    const std::int64_t code = Data()->GetAsOrdinal();
    if (code >= 33 && code <= 126) return QString(QChar(static_cast<char16_t>(code)));
    return QStringLiteral("#%1").arg(code);
}

// The length decides the reading: A stores 65, #65 also stores 65, a lone 5 stores its character
// code 53, and an empty text stores 0.
void TJvInspectorCharItem::SetDisplayValue(const QString& value) {
    std::int64_t code = 0;
    if (value.size() >= 2)
        code = InspectorTextToInt64(value.mid(1));  // the first character is skipped, whatever it is
    else if (value.size() == 1)
        code = value.at(0).unicode();
    Data()->SetAsOrdinal(code);
}

QString TJvInspectorInt64Item::GetDisplayValue() const { return QString::number(Data()->GetAsInt64()); }

void TJvInspectorInt64Item::SetDisplayValue(const QString& value) { Data()->SetAsInt64(InspectorTextToInt64(value)); }
