/*
 * Converts typed cell values to the text that is stored and trims text at both ends. The type held
 * by the variant picks the format, and floating-point numbers go through their own formatter,
 * which builds the text from decimal digits and an exponent.
 */
#include "foundation/sheets/SheetCellText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

namespace {

// Up to 15 significant digits, trailing zeros dropped; fixed notation from 1E-5 up to
// below 1E15, scientific ("1.5E20", "1E-7") outside.
QString NumberText(double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Catches negative zero too, which would otherwise keep its sign.
    if (v == 0) return QStringLiteral("0");
    // "d.dddddddddddddde+XX": the value rounded to 15 significant digits.
    const QString e = QString::number(v, 'e', 14);
    const qsizetype ePos = e.indexOf('e');
    const bool negative = e.startsWith('-');
    // From here the number is a digit string and an exponent: 1234.5 gives "123450000000000" and
    // 3. Once the trailing zeros are gone, "12345" is split after exponent + 1 = 4 digits into
    // "1234.5".
    QString digits = e.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0));
    digits.remove('.');
    const int exponent = e.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith('0')) digits.chop(1);

    QString out = negative ? QStringLiteral("-") : QString();
    if (exponent >= 15 || exponent < -5) {
        out += digits.left(1);
        if (digits.size() > 1) out += '.' + digits.mid(1);
        out += 'E' + QString::number(exponent);
        return out;
    }
    if (exponent < 0) {
        // 0.00012 has the digits "12" and exponent -4, so three zeros follow the point.
        out += QStringLiteral("0.") + QString(-exponent - 1, '0') + digits;
        return out;
    }
    // All digits lie before the point. Zeros dropped earlier are put back: 1200 has the digits
    // "12" and exponent 3, so two are added.
    if (digits.size() <= exponent + 1) {
        out += digits + QString(exponent + 1 - digits.size(), '0');
    } else {
        out += digits.left(exponent + 1) + '.' + digits.mid(exponent + 1);
    }
    return out;
}

}  // namespace

QString SheetCellText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: return NumberText(value.toDouble());
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // A value at exactly midnight cannot be told from a plain date and is shown as one.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default: return value.toString();
    }
}

QString SheetTrim(const QString& text) {
    qsizetype begin = 0;
    // The end never moves below begin, so a text of blanks only gives an empty string.
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= ' ') ++begin;
    while (end > begin && text.at(end - 1).unicode() <= ' ') --end;
    return (begin == 0 && end == text.size()) ? text : text.mid(begin, end - begin);
}
