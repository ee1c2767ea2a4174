#pragma once
// The rows of date, time and date-time properties. A date row shows its value in a
// date pattern and keeps the time of day when a date is typed; a time row shows the
// time pattern built from ShowSeconds and ShowAMPM and keeps the day. A date-time row
// is a compound row with a date column and a time column on the same data, under the
// date column's name.
#include "designer/inspector/JvInspectorCompoundItem.h"
#include "designer/inspector/items/JvInspectorFloatItem.h"

class TJvInspectorDateItem : public TJvInspectorFloatItem {
public:
    // Format starts as the short date pattern.
    TJvInspectorDateItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorDateItem>("TJvInspectorDateItem");
    }
    const char* ClassName() const override { return "TJvInspectorDateItem"; }
    QString GetDisplayValue() const override;
    // Raises EJvInspectorItem "'%s' is not a valid date".
    void SetDisplayValue(const QString& value) override;
};

class TJvInspectorTimeItem : public TJvInspectorFloatItem {
public:
    TJvInspectorTimeItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorTimeItem>("TJvInspectorTimeItem");
    }
    const char* ClassName() const override { return "TJvInspectorTimeItem"; }
    QString GetDisplayValue() const override;
    // Raises EJvInspectorItem "'%s' is not a valid time".
    void SetDisplayValue(const QString& value) override;

    bool ShowAMPM() const { return showAMPM_; }
    void SetShowAMPM(bool value);
    bool ShowSeconds() const { return showSeconds_; }
    void SetShowSeconds(bool value);
    // "hh:nn", then ":ss" with ShowSeconds, then " ampm" with ShowAMPM.
    const QString& TimeFormat() const { return timeFormat_; }

private:
    void RebuildFormat();
    bool showAMPM_ = false;
    bool showSeconds_ = true;
    QString timeFormat_;
};

class TJvInspectorDateTimeItem : public TJvInspectorCustomCompoundItem {
public:
    TJvInspectorDateTimeItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorDateTimeItem>("TJvInspectorDateTimeItem");
    }
    const char* ClassName() const override { return "TJvInspectorDateTimeItem"; }

    TJvInspectorDateItem* DateItem() const { return date_; }
    TJvInspectorTimeItem* TimeItem() const { return time_; }
    QString DateFormat() const { return date_->Format; }
    void SetDateFormat(const QString& value);
    bool TimeShowAMPM() const { return time_->ShowAMPM(); }
    void SetTimeShowAMPM(bool value) { time_->SetShowAMPM(value); }
    bool TimeShowSeconds() const { return time_->ShowSeconds(); }
    void SetTimeShowSeconds(bool value) { time_->SetShowSeconds(value); }

private:
    TJvInspectorDateItem* date_;
    TJvInspectorTimeItem* time_;
};
