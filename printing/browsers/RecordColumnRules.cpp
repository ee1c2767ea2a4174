#include "printing/browsers/RecordColumnRules.h"

TRecordColumnRules::TRecordColumnRules(std::initializer_list<TRecordColumnRule> rules) {
    for (const auto& rule : rules) Add(rule);
}

void TRecordColumnRules::Add(const TRecordColumnRule& rule) { rules_.insert(rule.Field.toUpper(), rule); }

void TRecordColumnRules::Hide(std::initializer_list<const char*> fields) {
    for (const char* field : fields) Add({QString::fromLatin1(field), QString(), kDefaultWidth, false});
}

const TRecordColumnRule* TRecordColumnRules::Find(const QString& field) const {
    const auto it = rules_.constFind(field.toUpper());
    return it == rules_.constEnd() ? nullptr : &it.value();
}

QList<TOrvoGridColumn> TRecordColumnRules::Arrange(const QStringList& fieldNames) const {
    QList<TOrvoGridColumn> columns;
    columns.reserve(fieldNames.size());
    for (const QString& name : fieldNames) {
        TOrvoGridColumn column;
        column.FieldName = name;
        column.Title = name;
        column.Width = kDefaultWidth;
        column.Alignment = taCenter;
        column.TitleAlignment = taCenter;
        column.TitleFontSize = kTitleFontSize;
        column.Visible = false;
        if (const TRecordColumnRule* rule = Find(name)) {
            if (!rule->Title.isEmpty()) column.Title = rule->Title;
            column.Width = rule->Width;
            column.Visible = rule->Visible;
            column.Alignment = rule->Alignment;
        }
        columns.push_back(column);
    }
    return columns;
}
