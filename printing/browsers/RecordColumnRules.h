#pragma once
// How a record browser lays out its grid after every open: a table of rules by field
// name (title, width, visibility, alignment). Every column starts at width 70 with
// centred text and title and an 11-point title; a field without a rule is hidden.
#include "foundation/grid/OrvoGridColumn.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

struct TRecordColumnRule {
    QString Field;  // compared without regard to letter case
    QString Title;  // empty keeps the field name
    int Width = 70;
    bool Visible = true;
    TAlignment Alignment = taCenter;
};

class TRecordColumnRules {
public:
    static constexpr int kDefaultWidth = 70;
    static constexpr int kCellFontSize = 10;
    static constexpr int kTitleFontSize = 11;

    TRecordColumnRules() = default;
    TRecordColumnRules(std::initializer_list<TRecordColumnRule> rules);

    // A later rule for the same field replaces the earlier one.
    void Add(const TRecordColumnRule& rule);
    // Hidden columns for the fields.
    void Hide(std::initializer_list<const char*> fields);
    // The rule of a field; nullptr when it has none.
    const TRecordColumnRule* Find(const QString& field) const;

    // One grid column per field, in field order.
    QList<TOrvoGridColumn> Arrange(const QStringList& fieldNames) const;

private:
    QHash<QString, TRecordColumnRule> rules_;
};
