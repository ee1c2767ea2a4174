/*
 * Decides from a cell's number format whether its number is a date or a time, and converts the
 * number accordingly. The format is classified either by its built-in number or by scanning its
 * code, and the resulting kind steers SheetSerialToDate. Both classifiers answer None for a format
 * without date or time parts, and for None the conversion gives an invalid value.
 */
#include "foundation/sheets/SheetDates.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>

SheetDateKind DateKindOfBuiltinFormat(int id) {
    if ((id >= 14 && id <= 17) || id == 22) return SheetDateKind::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) return SheetDateKind::Time;
    if ((id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 54) || id == 57 || id == 58)
        return SheetDateKind::Date;
    if ((id >= 32 && id <= 35) || id == 55 || id == 56) return SheetDateKind::Time;
    return SheetDateKind::None;
}

SheetDateKind DateKindOfFormatCode(const QString& code) {
    bool date = false;
    bool month = false;
    bool time = false;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = code.at(i);
        const char16_t u = c.unicode();
        if (u == ';') break;  // later sections are for negatives, zero and text
        if (u == '"') {
            const qsizetype close = code.indexOf('"', i + 1);
            if (close < 0) break;
            // Continues after the closing quote, so letters in literal text such as "days" are not
            // taken for date parts.
            i = close;
            continue;
        }
        if (u == '\\' || u == '_' || u == '*') {
            ++i;  // the next character is literal, a width or a fill
            continue;
        }
        if (u == '[') {
            const qsizetype close = code.indexOf(']', i + 1);
            if (close < 0) break;
            // [h], [mm], [ss]: elapsed time; anything else is a colour, locale or condition.
            const QString inner = code.mid(i + 1, close - i - 1).toLower();
            // The bracket must hold one letter repeated: "[hh]" counts as elapsed time, while
            // "[Red]" or "[$-804]" does not.
            if (!inner.isEmpty() && (inner.count('h') == inner.size() || inner.count('m') == inner.size() ||
                                     inner.count('s') == inner.size()))
                time = true;
            i = close;
            continue;
        }
        if (code.mid(i, 7).compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) {
            i += 6;
            continue;
        }
        if (code.mid(i, 5).compare(QLatin1String("AM/PM"), Qt::CaseInsensitive) == 0) {
            time = true;
            i += 4;
            continue;
        }
        if (code.mid(i, 3).compare(QLatin1String("A/P"), Qt::CaseInsensitive) == 0) {
            time = true;
            i += 2;
            continue;
        }
        switch (u) {
        case 'y':
        case 'Y':
        case 'd':
        case 'D': date = true; break;
        case 'm':
        case 'M': month = true; break;
        case 'h':
        case 'H':
        case 's':
        case 'S': time = true; break;
        default: break;
        }
    }
    // An "m" is settled only here, once the whole section is known: "mm:ss" is a time because of
    // the seconds, "mmm" alone is a date, and "yyyy-mm-dd hh:mm" is a date because a year or day
    // outweighs the time parts.
    if (date || (month && !time)) return SheetDateKind::Date;
    if (time) return SheetDateKind::Time;
    return SheetDateKind::None;
}

QVariant SheetSerialToDate(double serial, bool date1904, SheetDateKind kind) {
    // 2958465 is 9999-12-31 in the 1900 system, so the limit is the day after it. The finite check
    // comes before any conversion to an integer.
    if (kind == SheetDateKind::None || !std::isfinite(serial) || serial < 0 || serial >= 2958466.0) return {};
    double days = std::floor(serial);
    qint64 ms = qint64(std::nearbyint((serial - days) * 86400000.0));
    // Rounding can reach a full day: 1.999999999 gives 86400000 ms, which is carried over to day 2
    // at midnight. QTime accepts only values below that.
    if (ms >= 86400000) {
        days += 1;
        ms -= 86400000;
    }
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(ms));
    // Only day 0 gives a bare time. 1.5 in a time format still becomes a date with a time, so the
    // day is not lost.
    if (kind == SheetDateKind::Time && days == 0) return time;

    QDate date;
    if (date1904) {
        // In this system day 0 is 1904-01-01 itself.
        date = QDate(1904, 1, 1).addDays(qint64(days));
    } else if (days < 60) {
        // Day 1 is 1900-01-01; the workbook's day 60 is a 29 February 1900 that never was.
        date = QDate(1899, 12, 31).addDays(qint64(days));
    } else if (days == 60) {
        // Shares its date with day 59. From day 61 on, the base one day earlier makes up for the
        // extra day, so 61 is 1900-03-01.
        date = QDate(1900, 2, 28);
    } else {
        date = QDate(1899, 12, 30).addDays(qint64(days));
    }
    // Needed for the 1904 system, where a number below the limit above can still run past 9999.
    if (!date.isValid() || date.year() > 9999) return {};
    if (ms == 0) return date;
    return QDateTime(date, time, Qt::UTC);
}
