#pragma once
// A component that keeps an SQL text in a form.
#include <QObject>
#include <QStringList>

class TOrvoSqlText : public QObject {
    Q_OBJECT
public:
    explicit TOrvoSqlText(QObject* parent = nullptr) : QObject(parent) {}

    const QStringList& Sql() const { return sql_; }
    QStringList& Sql() { return sql_; }
    // Copies the lines.
    void SetSql(const QStringList& lines) { sql_ = lines; }

    // The lines as one text, each line ended by CR LF.
    QString Text() const;

private:
    QStringList sql_;
};
