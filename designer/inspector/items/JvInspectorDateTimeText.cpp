#include "designer/inspector/items/JvInspectorDateTimeText.h"

#include "designer/inspector/JvInspectorItem.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr double kMsPerDay = 86400000.0;
const QString kShortTime = QStringLiteral("hh:nn");
const QString kLongTime = QStringLiteral("hh:nn:ss");

QString Padded(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

bool StartsWithCI(const QString& s, qsizetype at, QLatin1StringView what) {
    return s.mid(at, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// An "am/pm" or "a/p" marker keeps the case of the pattern's own letters.
QString CaseOfPattern(const QString& patternLetters, const QString& text) {
    return patternLetters.at(0).isUpper() ? text.toUpper() : text.toLower();
}

bool HasTwelveHourMarker(const QString& pattern) {
    const QString p = pattern.toLower();
    return p.contains(QLatin1String("am/pm")) || p.contains(QLatin1String("a/p")) || p.contains(QLatin1String("ampm"));
}

void FormatInto(QString& out, const QString& pattern, const QDateTime& moment, int depth) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    const QLocale c = QLocale::c();
    const bool twelve = HasTwelveHourMarker(pattern);
    bool afterHour = false;
    const qsizetype n = pattern.size();
    qsizetype i = 0;
    auto run = [&](QChar letter) {
        qsizetype k = i;
        while (k < n && pattern.at(k).toLower() == letter) ++k;
        const int count = static_cast<int>(k - i);
        i = k;
        return count;
    };
    while (i < n) {
        const QChar ch = pattern.at(i);
        const QChar lower = ch.toLower();
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            const qsizetype end = pattern.indexOf(ch, i + 1);
            const qsizetype stop = end < 0 ? n : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (lower == QLatin1Char('y')) {
            const int count = run(lower);
            out += count <= 2 ? Padded(date.year() % 100, 2) : Padded(date.year(), 4);
            afterHour = false;
        } else if (lower == QLatin1Char('m')) {
            const int count = run(lower);
            if (afterHour && count <= 2)
                out += count == 1 ? QString::number(time.minute()) : Padded(time.minute(), 2);
            else if (count == 1)
                out += QString::number(date.month());
            else if (count == 2)
                out += Padded(date.month(), 2);
            else
                out += c.monthName(date.month(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            afterHour = false;
        } else if (lower == QLatin1Char('d')) {
            const int count = run(lower);
            if (count <= 2)
                out += count == 1 ? QString::number(date.day()) : Padded(date.day(), 2);
            else if (count <= 4)
                out += c.dayName(date.dayOfWeek(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            else if (depth == 0)
                FormatInto(out, InspectorShortDateFormat(), moment, depth + 1);
            afterHour = false;
        } else if (lower == QLatin1Char('h')) {
            const int count = run(lower);
            int hour = time.hour();
            if (twelve) hour = hour % 12 == 0 ? 12 : hour % 12;
            out += count == 1 ? QString::number(hour) : Padded(hour, 2);
            afterHour = true;
        } else if (lower == QLatin1Char('n')) {
            const int count = run(lower);
            out += count == 1 ? QString::number(time.minute()) : Padded(time.minute(), 2);
            afterHour = false;
        } else if (lower == QLatin1Char('s')) {
            const int count = run(lower);
            out += count == 1 ? QString::number(time.second()) : Padded(time.second(), 2);
            afterHour = false;
        } else if (lower == QLatin1Char('z')) {
            const int count = run(lower);
            out += count >= 3 ? Padded(time.msec(), 3) : QString::number(time.msec());
            afterHour = false;
        } else if (lower == QLatin1Char('t')) {
            const int count = run(lower);
            if (depth == 0) FormatInto(out, count == 1 ? kShortTime : kLongTime, moment, depth + 1);
            afterHour = false;
        } else if (lower == QLatin1Char('c')) {
            ++i;
            if (depth == 0) {
                FormatInto(out, InspectorShortDateFormat(), moment, depth + 1);
                if (time.msecsSinceStartOfDay() != 0) {
                    out += QLatin1Char(' ');
                    FormatInto(out, kLongTime, moment, depth + 1);
                }
            }
            afterHour = false;
        } else if (lower == QLatin1Char('a') && StartsWithCI(pattern, i, QLatin1String("am/pm"))) {
            out += CaseOfPattern(pattern.mid(i, 1), time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
            i += 5;
        } else if (lower == QLatin1Char('a') && StartsWithCI(pattern, i, QLatin1String("a/p"))) {
            out += CaseOfPattern(pattern.mid(i, 1), time.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p"));
            i += 3;
        } else if (lower == QLatin1Char('a') && StartsWithCI(pattern, i, QLatin1String("ampm"))) {
            out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 4;
        } else if (ch == QLatin1Char('/')) {
            out += QLatin1Char('-');
            ++i;
        } else {
            out += ch;  // ':' is already the time separator
            ++i;
        }
    }
}

}  // namespace

QString InspectorFormatDateTime(const QString& pattern, TDateTime value) {
    const QDateTime moment = QDateTimeOfDateTime(value);
    if (!moment.isValid()) throw EJvInspectorItem(QStringLiteral("Invalid date-time value %1").arg(value));
    QString out;
    FormatInto(out, pattern, moment, 0);
    return out;
}

double InspectorTextToDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*(\\d{1,4})\\s*[-/.]\\s*(\\d{1,2})(?:\\s*[-/.]\\s*(\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    auto refuse = [&] { return EJvInspectorItem(QStringLiteral("'%1' is not a valid date").arg(text)); };
    if (!m.hasMatch()) throw refuse();
    int year, month, day;
    if (m.captured(3).isEmpty()) {
        if (m.captured(1).size() > 2) throw refuse();
        year = QDate::currentDate().year();
        month = m.captured(1).toInt();
        day = m.captured(2).toInt();
    } else {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        if (m.captured(1).size() <= 2) {
            // Two-digit years fall within fifty years either side of this year.
            const int now = QDate::currentDate().year();
            year += now / 100 * 100;
            if (year > now + 50)
                year -= 100;
            else if (year <= now - 50)
                year += 100;
        }
    }
    const QDate date(year, month, day);
    if (!date.isValid()) throw refuse();
    return DateTimeOfQDate(date);
}

double InspectorTextToTime(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(
            "^\\s*(?:(am|pm)\\s*)?(\\d{1,2})(?::(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{1,3}))?)?)?\\s*(am|pm)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(text);
    auto refuse = [&] { return EJvInspectorItem(QStringLiteral("'%1' is not a valid time").arg(text)); };
    if (!m.hasMatch()) throw refuse();
    const QString marker = (m.captured(1).isEmpty() ? m.captured(6) : m.captured(1)).toLower();
    if (!m.captured(1).isEmpty() && !m.captured(6).isEmpty()) throw refuse();
    if (m.captured(3).isEmpty() && marker.isEmpty()) throw refuse();
    int hour = m.captured(2).toInt();
    const int minute = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const int second = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int msec = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    if (!marker.isEmpty()) {
        if (hour < 1 || hour > 12) throw refuse();
        hour = hour % 12 + (marker == QLatin1String("pm") ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59) throw refuse();
    return (((hour * 60 + minute) * 60 + second) * 1000.0 + msec) / kMsPerDay;
}

double DateTimeDatePart(TDateTime value) { return std::trunc(value); }

double DateTimeTimePart(TDateTime value) { return std::fabs(value - std::trunc(value)); }

TDateTime CombineDateTime(double days, double time) { return days >= 0 ? days + time : days - time; }
