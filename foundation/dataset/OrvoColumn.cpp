/*
 * Holds one field's cells in a single typed vector chosen by storage_, next to nulls_, whose size
 * is the slot count. Grow extends both, Set converts a normalized variant into the compact form
 * and Get converts it back according to type_. The Raw readers skip that conversion and the bounds
 * check, so slots must be below Size(). Pinyin initials are built on demand by Initials and
 * invalidated by Set.
 */
#include "foundation/dataset/OrvoColumn.h"

#include "foundation/dataset/OrvoFieldValue.h"
#include "foundation/text/Pinyin.h"

#include <cmath>

TOrvoColumn::TOrvoColumn(TFieldType type) : type_(type), storage_(FieldStorageOf(type)) {}

void TOrvoColumn::Grow(size_t count) {
    // New cells start as null, and Set is what clears the flag. The vectors of other storages stay
    // empty, which the Raw readers rely on.
    nulls_.resize(count, 1);
    switch (storage_) {
    case TFieldStorage::Integer:
    case TFieldStorage::Boolean:
    case TFieldStorage::Currency:
    case TFieldStorage::DateTime: integers_.resize(count, 0); break;
    case TFieldStorage::Real: reals_.resize(count, 0.0); break;
    case TFieldStorage::Text: texts_.resize(count); break;
    case TFieldStorage::Bytes: bytes_.resize(count); break;
    case TFieldStorage::Other: others_.resize(count); break;
    }
    // The initials cache only grows when someone searches or sorts.
    if (!initialsReady_.empty()) {
        // Once the cache is in use it must keep pace with the slots, with new entries marked as
        // not computed.
        initialsReady_.resize(count, 0);
        initials_.resize(count);
    }
}

void TOrvoColumn::Clear() {
    nulls_ = {};
    integers_ = {};
    reals_ = {};
    texts_ = {};
    bytes_ = {};
    others_ = {};
    initials_ = {};
    initialsReady_ = {};
}

QVariant TOrvoColumn::Get(size_t slot) const {
    if (nulls_[slot]) return {};
    switch (storage_) {
    case TFieldStorage::Integer:
        // These two types can exceed the int range, so 3000000000 must leave as a 64-bit value.
        if (type_ == ftLargeint || type_ == ftLongWord) return QVariant(static_cast<qlonglong>(integers_[slot]));
        return QVariant(static_cast<int>(integers_[slot]));
    case TFieldStorage::Boolean: return QVariant(integers_[slot] != 0);
    case TFieldStorage::Currency: return QVariant(static_cast<double>(integers_[slot]) / 10000.0);
    case TFieldStorage::DateTime: {
        const QDateTime dt = MsecsToDateTime(integers_[slot]);
        if (type_ == ftDate) return QVariant(dt.date());
        if (type_ == ftTime) return QVariant(dt.time());
        return QVariant(dt);
    }
    case TFieldStorage::Real: return QVariant(reals_[slot]);
    case TFieldStorage::Text: return QVariant(texts_[slot]);
    case TFieldStorage::Bytes: return QVariant(bytes_[slot]);
    case TFieldStorage::Other: return others_[slot];
    }
    return {};
}

void TOrvoColumn::Set(size_t slot, const QVariant& normalized) {
    // The cache may be empty or shorter than the column, hence the bound instead of a plain index.
    if (slot < initialsReady_.size()) {
        initialsReady_[slot] = 0;
        initials_[slot] = QString();
    }
    const bool isNull = !normalized.isValid() || normalized.isNull();
    nulls_[slot] = isNull ? 1 : 0;
    switch (storage_) {
    case TFieldStorage::Integer: integers_[slot] = isNull ? 0 : normalized.toLongLong(); break;
    case TFieldStorage::Boolean: integers_[slot] = isNull ? 0 : (normalized.toBool() ? 1 : 0); break;
    case TFieldStorage::Currency:
        // Currency is kept as whole ten-thousandths: 12.34 is stored as 123400, and Get divides it
        // back. Rounding is needed because the floating-point product can land just below the
        // whole number, which a bare cast would cut down by one unit.
        integers_[slot] = isNull ? 0 : static_cast<qint64>(std::nearbyint(normalized.toDouble() * 10000.0));
        break;
    case TFieldStorage::DateTime:
        if (isNull) {
            integers_[slot] = 0;
        } else if (type_ == ftDate) {
            integers_[slot] = DateTimeToMsecs(normalized.toDate(), QTime(0, 0));
        } else if (type_ == ftTime) {
            // Every time value gets the same date, so raw integers of two cells differ by time of
            // day alone.
            integers_[slot] = DateTimeToMsecs(QDate(1899, 12, 30), normalized.toTime());
        } else {
            const QDateTime dt = normalized.toDateTime();
            integers_[slot] = DateTimeToMsecs(dt.date(), dt.time());
        }
        break;
    case TFieldStorage::Real: reals_[slot] = isNull ? 0.0 : normalized.toDouble(); break;
    case TFieldStorage::Text: texts_[slot] = isNull ? QString() : normalized.toString(); break;
    case TFieldStorage::Bytes: bytes_[slot] = isNull ? QByteArray() : normalized.toByteArray(); break;
    case TFieldStorage::Other: others_[slot] = isNull ? QVariant() : normalized; break;
    }
}

// An empty vector means another storage or no slots, and reads as 0.
qint64 TOrvoColumn::RawInteger(size_t slot) const { return integers_.empty() ? 0 : integers_[slot]; }

double TOrvoColumn::RawReal(size_t slot) const { return reals_.empty() ? 0.0 : reals_[slot]; }

const QString& TOrvoColumn::RawText(size_t slot) const {
    static const QString empty;
    return texts_.empty() ? empty : texts_[slot];
}

QString TOrvoColumn::Text(size_t slot) const {
    if (storage_ == TFieldStorage::Text) return texts_[slot];
    return FieldValueText(type_, Get(slot));
}

const QString& TOrvoColumn::Initials(size_t slot) const {
    // The first call sizes the cache for the whole column; the text is converted one cell at a
    // time below. The returned reference lasts until the cell is set or the column grows or is
    // cleared.
    if (initialsReady_.size() < nulls_.size()) {
        initialsReady_.resize(nulls_.size(), 0);
        initials_.resize(nulls_.size());
    }
    if (!initialsReady_[slot]) {
        initials_[slot] = GetPinyinInitials(Text(slot));
        initialsReady_[slot] = 1;
    }
    return initials_[slot];
}
