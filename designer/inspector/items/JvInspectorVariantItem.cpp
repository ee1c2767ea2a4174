/*
 * Turns a variant into text according to the type it holds, and hands an edit to the data as a
 * string variant, whatever type the value had before.
 */
#include "designer/inspector/items/JvInspectorVariantItem.h"

#include "designer/inspector/JvInspectorData.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

QString InspectorVariantText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    // Spelled out because QVariant's own text for a Boolean is in lower case.
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    // Fifteen digits hide binary rounding: 0.1 + 0.2 reads 0.3.
    case QMetaType::Float: return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    default: return value.toString();
    }
}

QString TJvInspectorVariantItem::GetDisplayValue() const { return InspectorVariantText(Data()->GetAsVariant()); }

void TJvInspectorVariantItem::SetDisplayValue(const QString& value) { Data()->SetAsVariant(QVariant(value)); }
