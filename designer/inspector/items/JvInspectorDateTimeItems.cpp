#include "designer/inspector/items/JvInspectorDateTimeItems.h"

#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/items/JvInspectorDateTimeText.h"

// ---- date ------------------------------------------------------------------------------

TJvInspectorDateItem::TJvInspectorDateItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvInspectorFloatItem(parent, data) {
    Format = InspectorShortDateFormat();
}

QString TJvInspectorDateItem::GetDisplayValue() const { return InspectorFormatDateTime(Format, Data()->GetAsFloat()); }

void TJvInspectorDateItem::SetDisplayValue(const QString& value) {
    const double days = InspectorTextToDate(value);
    const double time = Data()->IsAssigned() ? DateTimeTimePart(Data()->GetAsFloat()) : 0.0;
    Data()->SetAsFloat(CombineDateTime(days, time));
}

// ---- time ------------------------------------------------------------------------------

TJvInspectorTimeItem::TJvInspectorTimeItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvInspectorFloatItem(parent, data) {
    RebuildFormat();
}

void TJvInspectorTimeItem::RebuildFormat() {
    QString format = QStringLiteral("hh:nn");
    if (showSeconds_) format += QStringLiteral(":ss");
    if (showAMPM_) format += QStringLiteral(" ampm");
    timeFormat_ = format;
}

void TJvInspectorTimeItem::SetShowAMPM(bool value) {
    if (value == showAMPM_) return;
    showAMPM_ = value;
    RebuildFormat();
    InvalidateItem();
}

void TJvInspectorTimeItem::SetShowSeconds(bool value) {
    if (value == showSeconds_) return;
    showSeconds_ = value;
    RebuildFormat();
    InvalidateItem();
}

QString TJvInspectorTimeItem::GetDisplayValue() const {
    return InspectorFormatDateTime(timeFormat_, Data()->GetAsFloat());
}

void TJvInspectorTimeItem::SetDisplayValue(const QString& value) {
    const double time = InspectorTextToTime(value);
    const double days = Data()->IsAssigned() ? DateTimeDatePart(Data()->GetAsFloat()) : 0.0;
    Data()->SetAsFloat(CombineDateTime(days, time));
}

// ---- date and time ---------------------------------------------------------------------

TJvInspectorDateTimeItem::TJvInspectorDateTimeItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvInspectorCustomCompoundItem(parent, data),
      date_(new TJvInspectorDateItem(this, data)),
      time_(new TJvInspectorTimeItem(this, data)) {
    AddColumn(date_);
    AddColumn(time_);
    SetSingleNameUseFirstCol(true);
}

void TJvInspectorDateTimeItem::SetDateFormat(const QString& value) {
    if (value == date_->Format) return;
    date_->Format = value;
    InvalidateItem();
}
