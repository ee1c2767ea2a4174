#pragma once
// Lists of text lines as published objects. The whole text puts a line break after
// every line; reading a whole text, "\r\n", "\n" and "\r" each end a line and a final
// break adds no empty line, so that a text read back gives the same lines.
#include "elements/reflection/ClassInfo.h"

#include <QString>
#include <QStringList>

// The lines of a text in the sense above ("" has none, "a\n" one).
QStringList SplitTextLines(const QString& text);

class TStrings : public TPersistent {
public:
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    int Count() const { return static_cast<int>(lines_.size()); }
    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& lines) { lines_ = lines; }
    void Add(const QString& line) { lines_.append(line); }
    void Clear() { lines_.clear(); }
    QString Text() const;
    void SetText(const QString& text) { lines_ = SplitTextLines(text); }
    void Assign(const TStrings& other) { lines_ = other.lines_; }

private:
    QStringList lines_;
};

class TStringList : public TStrings {
public:
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
