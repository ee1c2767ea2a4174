#pragma once
// The cells of one field of an in-memory dataset, one per record slot, kept in the
// compact form of the field's type (integers, doubles, texts...) rather than as
// variants. Text and pinyin-initial forms are cached per cell for searching and sorting;
// writing a cell drops its cached forms.
#include "foundation/dataset/OrvoFieldType.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

class TOrvoColumn {
public:
    explicit TOrvoColumn(TFieldType type);

    TFieldType Type() const { return type_; }
    TFieldStorage Storage() const { return storage_; }

    // Slots are added at the end (as null cells) and never move.
    void Grow(size_t count);
    void Clear();
    size_t Size() const { return nulls_.size(); }

    bool IsNull(size_t slot) const { return nulls_[slot] != 0; }
    // The cell as a normalized value (see NormalizeFieldValue); null when empty.
    QVariant Get(size_t slot) const;
    // Stores an already normalized value; a null variant empties the cell.
    void Set(size_t slot, const QVariant& normalized);

    // Fast reads of the raw representation (null cells read as 0 / empty).
    qint64 RawInteger(size_t slot) const;       // Integer, Boolean, Currency units, DateTime ms
    double RawReal(size_t slot) const;          // Real only
    const QString& RawText(size_t slot) const;  // Text only

    // The cell's text as a field's AsString gives it.
    QString Text(size_t slot) const;
    // GetPinyinInitials of the cell's text, computed once per cell.
    const QString& Initials(size_t slot) const;

private:
    TFieldType type_;
    TFieldStorage storage_;
    std::vector<uint8_t> nulls_;
    std::vector<qint64> integers_;
    std::vector<double> reals_;
    std::vector<QString> texts_;
    std::vector<QByteArray> bytes_;
    std::vector<QVariant> others_;
    mutable std::vector<QString> initials_;
    mutable std::vector<uint8_t> initialsReady_;
};
