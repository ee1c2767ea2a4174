/*
 * Converts loosely typed variants into the form a field type calls for, and such values into text.
 * NormalizeFieldValue picks a converter by storage kind; each returns a value of the fitting type
 * or raises TOrvoDataError. FieldValueText goes the other way and expects a value already
 * normalized for the same type. The day-zero functions translate between calendar values,
 * milliseconds and fractional day numbers. Nothing here keeps state between calls.
 */
#include "foundation/dataset/OrvoFieldValue.h"

#include "foundation/dataset/OrvoDataError.h"
#include "foundation/encoding/AnsiCodec.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;
// Julian day of 1899-12-30, the day zero of Delphi date-times.
constexpr qint64 kDayZeroJulian = 2415019;

bool IsNullValue(const QVariant& value) { return !value.isValid() || value.isNull(); }

bool IsStringLike(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QChar;
}

bool IsNumberLike(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool: return true;
    default: return false;
    }
}

bool IsFloating(const QVariant& value) {
    const int id = value.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

// Never returns, which is why BooleanValue can end on a call to it without a return value.
[[noreturn]] void Invalid(const QVariant& value, const char* what) {
    throw TOrvoDataError(QStringLiteral("'%1' is not a valid %2").arg(value.toString(), QString::fromLatin1(what)));
}

// Number text in the C locale; "," is accepted as the decimal point as well.
bool ParseNumber(QString text, double& out) {
    text = text.trimmed();
    // The comma is replaced only when there is no point: "1,5" becomes 1.5, and "1,234" reads as
    // 1.234, not as a thousand.
    if (!text.contains(u'.')) text.replace(u',', u'.');
    bool ok = false;
    out = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(out);
}

// Both bounds are inclusive. Types without a case of their own, such as ftInteger and ftAutoInc,
// get the 32-bit signed range.
void IntegerRange(TFieldType type, qint64& low, qint64& high) {
    switch (type) {
    case ftSmallint:
        low = -32768;
        high = 32767;
        break;
    case ftWord:
        low = 0;
        high = 65535;
        break;
    case ftShortint:
        low = -128;
        high = 127;
        break;
    case ftByte:
        low = 0;
        high = 255;
        break;
    case ftLongWord:
        low = 0;
        high = 4294967295LL;
        break;
    case ftLargeint:
        low = std::numeric_limits<qint64>::min();
        high = std::numeric_limits<qint64>::max();
        break;
    default:
        low = std::numeric_limits<qint32>::min();
        high = std::numeric_limits<qint32>::max();
        break;
    }
}

QVariant IntegerValue(TFieldType type, const QVariant& value) {
    qint64 v = 0;
    if (IsFloating(value)) {
        // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
        // gives 4. The limit lies just below 2^63, about 9.223e18, so the cast cannot overflow.
        const double d = std::nearbyint(value.toDouble());
        if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) Invalid(value, "integer value");
        v = static_cast<qint64>(d);
    } else if (value.metaType().id() == QMetaType::ULongLong) {
        const qulonglong u = value.toULongLong();
        // Tested while still unsigned, since a value above the signed maximum would turn negative
        // in the cast and could then pass the range check.
        if (u > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) Invalid(value, "integer value");
        v = static_cast<qint64>(u);
    } else if (IsNumberLike(value)) {
        v = value.toLongLong();
    } else {
        bool ok = false;
        // Text must be a whole decimal number: "2.5" raises here although the double 2.5 is
        // rounded.
        v = value.toString().trimmed().toLongLong(&ok, 10);
        if (!ok) Invalid(value, "integer value");
    }
    qint64 low = 0, high = 0;
    IntegerRange(type, low, high);
    if (v < low || v > high)
        throw TOrvoDataError(
            QStringLiteral("%1 is not a valid value for %2").arg(QString::number(v), FieldTypeName(type)));
    // These two types can exceed 32 bits, ftLongWord reaching 4294967295, so they stay 64-bit; the
    // others fit an int once the range check has passed.
    if (type == ftLargeint || type == ftLongWord) return QVariant(static_cast<qlonglong>(v));
    return QVariant(static_cast<int>(v));
}

// Any non-zero number is true, but as text only "1" and "0" count among numbers, so the text "2"
// raises while the integer 2 gives true.
QVariant BooleanValue(const QVariant& value) {
    if (IsNumberLike(value)) return QVariant(IsFloating(value) ? value.toDouble() != 0 : value.toLongLong() != 0);
    const QString t = value.toString().trimmed().toUpper();
    if (t == u"TRUE" || t == u"T" || t == u"YES" || t == u"Y" || t == u"1") return QVariant(true);
    if (t == u"FALSE" || t == u"F" || t == u"NO" || t == u"N" || t == u"0") return QVariant(false);
    Invalid(value, "boolean value");
}

// Infinity and NaN raise on both paths, so callers can round and scale the result without testing
// for them.
double RealOf(const QVariant& value) {
    if (IsNumberLike(value)) {
        const double d = value.toDouble();
        if (!std::isfinite(d)) Invalid(value, "floating point value");
        return d;
    }
    double d = 0;
    if (!ParseNumber(value.toString(), d)) Invalid(value, "floating point value");
    return d;
}

// Tries date with time, then date alone, then time alone; the first form that matches wins. A lone
// date gets midnight and a lone time gets day zero, so "07:30" becomes 1899-12-30 07:30. The
// outputs are written only on success.
bool ParseDateTimeText(const QString& raw, QDate& date, QTime& time) {
    const QString text = raw.trimmed();
    static const char* const dateTimeForms[] = {
        "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss.zzz",
        "yyyy-MM-ddTHH:mm:ss",     "yyyy/MM/dd HH:mm:ss", "yyyy/M/d H:mm:ss", "yyyy-M-d H:mm:ss",
        "yyyy/MM/dd HH:mm",        "yyyy/M/d H:mm"};
    for (const char* form : dateTimeForms) {
        const QDateTime dt = QDateTime::fromString(text, QString::fromLatin1(form));
        if (dt.isValid()) {
            date = dt.date();
            time = dt.time();
            return true;
        }
    }
    static const char* const dateForms[] = {"yyyy-MM-dd", "yyyy/MM/dd", "yyyy-M-d", "yyyy/M/d", "yyyyMMdd"};
    for (const char* form : dateForms) {
        const QDate d = QDate::fromString(text, QString::fromLatin1(form));
        if (d.isValid()) {
            date = d;
            time = QTime(0, 0);
            return true;
        }
    }
    static const char* const timeForms[] = {"HH:mm:ss.zzz", "HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"};
    for (const char* form : timeForms) {
        const QTime t = QTime::fromString(text, QString::fromLatin1(form));
        if (t.isValid()) {
            date = QDate(1899, 12, 30);
            time = t;
            return true;
        }
    }
    return false;
}

QVariant DateTimeValue(TFieldType type, const QVariant& value) {
    QDate date;
    QTime time(0, 0);
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid()) Invalid(value, "date and time");
        // The date and clock time are taken as they stand in the value's own zone, without
        // conversion: 10:00 in any zone remains 10:00. The UTC mark set at the end only keeps
        // daylight saving gaps from shifting it.
        date = dt.date();
        time = dt.time();
        break;
    }
    case QMetaType::QDate:
        date = value.toDate();
        if (!date.isValid()) Invalid(value, "date");
        break;
    case QMetaType::QTime:
        time = value.toTime();
        if (!time.isValid()) Invalid(value, "time");
        date = QDate(1899, 12, 30);
        break;
    default:
        if (IsNumberLike(value)) {
            const double d = value.toDouble();
            // A number counts days from day zero, so 1.5 is 1899-12-31 12:00. The bound also keeps
            // the later multiplication by 86400000 far inside 64 bits.
            if (!std::isfinite(d) || std::fabs(d) > 3.0e6) Invalid(value, "date and time");
            const QDateTime dt = MsecsToDateTime(DelphiDateToMsecs(d));
            date = dt.date();
            time = dt.time();
        } else if (!ParseDateTimeText(value.toString(), date, time)) {
            Invalid(value, "date and time");
        }
        break;
    }
    // The part the type does not hold is dropped here: ftDate loses the time, ftTime the date.
    if (type == ftDate) return QVariant(date);
    if (type == ftTime) return QVariant(time);
    return QVariant(QDateTime(date, time, Qt::UTC));
}

// Numbers and dates go through FieldValueText, so a value put into a text field reads the same as
// in a field of its own type. FieldValueText must not call back here, or the two would recurse
// without end.
QString TextOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QByteArray: return AnsiDecode(value.toByteArray());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return FieldValueText(ftFloat, value);
    case QMetaType::QDateTime: return FieldValueText(ftDateTime, DateTimeValue(ftDateTime, value));
    case QMetaType::QDate: return FieldValueText(ftDate, value);
    case QMetaType::QTime: return FieldValueText(ftTime, value);
    default: return value.toString();
    }
}

// Float text as Delphi's FloatToStr writes it: 15 significant digits, exponent form
// "1E20" / "1E-5" only where a plain form would be too long.
QString FloatText(double value) {
    // Fifteen digits hide binary noise, so 0.1 + 0.2 prints as 0.3. Qt writes exponents as "1e+20"
    // and "1e-05"; the steps below drop the plus sign and leading zeros to give "1E20" and "1E-5".
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    if (e < 0) return text;
    QString mantissa = text.left(e);
    QString exponent = text.mid(e + 1);
    bool negative = exponent.startsWith(u'-');
    if (exponent.startsWith(u'+') || negative) exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(u'0')) exponent.remove(0, 1);
    return mantissa + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
}

}  // namespace

// An invalid time counts as midnight. 1899-12-31 01:00 gives 86400000 + 3600000 = 90000000.
qint64 DateTimeToMsecs(const QDate& date, const QTime& time) {
    const qint64 days = date.toJulianDay() - kDayZeroJulian;
    const qint64 tod = time.isValid() ? time.msecsSinceStartOfDay() : 0;
    return days * kMsecsPerDay + tod;
}

QDateTime MsecsToDateTime(qint64 msecs) {
    qint64 days = msecs / kMsecsPerDay;
    qint64 tod = msecs % kMsecsPerDay;
    // C++ division truncates toward zero, so a moment before day zero leaves a negative remainder.
    // Borrowing a day makes it a time of day: -1 becomes day -1 with 86399999 ms, or 1899-12-29
    // 23:59:59.999.
    if (tod < 0) {
        tod += kMsecsPerDay;
        --days;
    }
    return QDateTime(QDate::fromJulianDay(days + kDayZeroJulian),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(tod)), Qt::UTC);
}

double MsecsToDelphiDate(qint64 msecs) {
    qint64 days = msecs / kMsecsPerDay;
    qint64 tod = msecs % kMsecsPerDay;
    if (tod < 0) {
        tod += kMsecsPerDay;
        --days;
    }
    const double fraction = static_cast<double>(tod) / kMsecsPerDay;
    // Before day zero the integral part counts days back and the fraction still adds time.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

qint64 DelphiDateToMsecs(double value) {
    const double days = std::trunc(value);
    // The sign belongs to the day part alone, so the fraction is taken as positive: -1.25 is day
    // -1 plus 21600000 ms, that is -64800000.
    const double fraction = std::fabs(value - days);
    // Rounds to the nearest millisecond, because most times of day have no exact binary fraction
    // and truncation could lose one.
    return static_cast<qint64>(days) * kMsecsPerDay + static_cast<qint64>(std::nearbyint(fraction * kMsecsPerDay));
}

// The order of the tests matters. Text, bytes and other storage are settled first, so a text field
// keeps "  " as it is, while the blank test further down turns the same input into null for
// integers, booleans, reals, currency and dates.
QVariant NormalizeFieldValue(TFieldType type, const QVariant& value) {
    if (IsNullValue(value)) return {};
    const TFieldStorage storage = FieldStorageOf(type);
    if (storage == TFieldStorage::Text) return QVariant(TextOf(value));
    if (storage == TFieldStorage::Bytes) {
        if (value.metaType().id() == QMetaType::QByteArray) return QVariant(value.toByteArray());
        return QVariant(AnsiEncode(TextOf(value)));
    }
    if (storage == TFieldStorage::Other) return value;
    if (IsStringLike(value) && value.toString().trimmed().isEmpty()) return {};
    switch (storage) {
    case TFieldStorage::Integer: return IntegerValue(type, value);
    case TFieldStorage::Boolean: return BooleanValue(value);
    case TFieldStorage::Real: return QVariant(RealOf(value));
    case TFieldStorage::Currency: {
        // Rounds to the ten-thousandths that currency storage holds: 1.23456 gives 12345.6, then
        // 12346, and returns 1.2346. The limit applies to the scaled number, so that it fits a
        // 64-bit integer.
        const double units = std::nearbyint(RealOf(value) * 10000.0);
        if (std::fabs(units) > 9.2e18) Invalid(value, "currency value");
        return QVariant(units / 10000.0);
    }
    case TFieldStorage::DateTime: return DateTimeValue(type, value);
    default: return value;
    }
}

// Null gives an empty string. Text is not a full copy of the value: times are cut to whole
// seconds, so milliseconds are lost on a round trip through text.
QString FieldValueText(TFieldType type, const QVariant& normalized) {
    if (IsNullValue(normalized)) return {};
    switch (FieldStorageOf(type)) {
    case TFieldStorage::Integer: return QString::number(normalized.toLongLong());
    case TFieldStorage::Boolean: return normalized.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TFieldStorage::Real:
    case TFieldStorage::Currency: return FloatText(normalized.toDouble());
    case TFieldStorage::DateTime: {
        if (type == ftDate) return normalized.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        if (type == ftTime) return normalized.toTime().toString(QStringLiteral("HH:mm:ss"));
        const QDateTime dt = normalized.toDateTime();
        // A date-time at exact midnight prints as a date alone; ParseDateTimeText reads that back
        // as midnight, so nothing is lost.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case TFieldStorage::Text: return normalized.toString();
    case TFieldStorage::Bytes: return AnsiDecode(normalized.toByteArray());
    default: return normalized.toString();
    }
}
