#pragma once
// A menu item that carries the name of the field it stands for (empty for the general
// items), as the search bar's menu builds them.
#include <QAction>

class TOrvoDbMunuItem : public QAction {
    Q_OBJECT
public:
    explicit TOrvoDbMunuItem(const QString& caption = QString(), QObject* parent = nullptr)
        : QAction(caption, parent) {}

    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name) { fieldName_ = name; }

private:
    QString fieldName_;
};
