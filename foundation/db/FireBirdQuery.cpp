/*
 * Runs SQL through Qt's Firebird driver and keeps the whole result in memory, where a cursor walks
 * it and field objects read the current row. Running a statement turns named marks into positional
 * ones, prepares it, converts text parameters to the types the statement reports, binds and
 * executes. Opening then copies the rows into one flat cell array, so later moves never touch the
 * database. Parameter types and blob sub-types are asked of the client library directly, through
 * the driver's statement handle. Failures are raised as EFireBirdError, and an open that fails
 * leaves the query closed.
 */
#include "foundation/db/FireBirdQuery.h"

#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdError.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <ibase.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Firebird's SQL type numbers of the two CHAR forms (not null, nullable).
constexpr int kSqlText = 452;
// MakeDef compares these with the raw type number the driver puts in the field's typeID.
constexpr int kSqlTextNullable = 453;

// The first text that is not empty wins: the engine's own message, then the driver's, then Qt's
// combined one.
QString DriverMessage(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) text = error.driverText().trimmed();
    if (text.isEmpty()) text = error.text().trimmed();
    return text;
}

bool IsNameChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '$';
}

// Turns ":name" marks into "?" and gives the values in text order; quoted texts and
// comments are left alone.
QString ToPositional(const QString& sql, const QVariantList& positional, const QVariantMap& named,
                     QVariantList& values) {
    // With named id = 7 and positional 5, "A = :ID and B = ?" becomes "A = ? and B = ?" with the
    // values 7, 5. A name used twice adds its value twice, since each mark needs its own.
    QString out;
    out.reserve(sql.size());
    qsizetype nextPositional = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == '\'' || c == '"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql.at(j) == c) {
                    // A doubled quote stands for one quote inside the text, so 'it''s :x' is
                    // skipped as a single piece and its :x is not taken for a parameter.
                    if (j + 1 < n && sql.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // When the closing quote is missing, j equals n and mid stops at the end of the text.
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == '-' && i + 1 < n && sql.at(i + 1) == '-') {
            qsizetype j = i;
            while (j < n && sql.at(j) != '\n') ++j;
            out += sql.mid(i, j - i);
            // The loop adds one to i afterwards, so the line break itself is copied by the next
            // pass.
            i = j - 1;
        } else if (c == '/' && i + 1 < n && sql.at(i + 1) == '*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            // A comment that is never closed runs to the end of the text.
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j - 1;
        } else if (c == '?') {
            if (nextPositional >= positional.size())
                throw EFireBirdError(QStringLiteral("参数不足: 第%1个 ? 没有值").arg(nextPositional + 1));
            values.append(positional.at(nextPositional++));
            out += c;
        } else if (c == ':' && i + 1 < n && IsNameChar(sql.at(i + 1)) && (i == 0 || !IsNameChar(sql.at(i - 1)))) {
            // A colon directly after a name character, as in 1:5, does not get here and is copied
            // as it stands.
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql.at(j))) ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            // The map's own lookup is case-sensitive, so the names are compared one by one.
            auto it = named.constBegin();
            for (; it != named.constEnd(); ++it)
                if (it.key().compare(name, Qt::CaseInsensitive) == 0) break;
            if (it == named.constEnd()) throw EFireBirdError(QStringLiteral("参数 :%1 没有值").arg(name));
            values.append(it.value());
            out += QChar('?');
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

TFireBirdFieldDef MakeDef(const QSqlField& f) {
    TFireBirdFieldDef def;
    def.Name = f.name();
    const int id = f.metaType().id();
    switch (id) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt: def.Kind = TFireBirdFieldKind::Integer; break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong: def.Kind = TFireBirdFieldKind::Int64; break;
    case QMetaType::Double:
    case QMetaType::Float:
        def.Kind = TFireBirdFieldKind::Float;
        // For a NUMERIC(10,2) column the driver's precision holds the number of decimals, here 2.
        def.Scale = f.precision();
        break;
    case QMetaType::QString:
        // The driver gives CHAR and VARCHAR the same Qt type; just the raw type number tells them
        // apart. FixedText matters later, when Run cuts the padding off.
        def.Kind = (f.typeID() == kSqlText || f.typeID() == kSqlTextNullable) ? TFireBirdFieldKind::FixedText
                                                                              : TFireBirdFieldKind::Text;
        // The driver gives byte lengths; a UTF8 character takes at most four.
        def.Size = f.length() > 0 ? f.length() / 4 : 0;
        break;
    case QMetaType::QByteArray: def.Kind = TFireBirdFieldKind::Blob; break;
    case QMetaType::QDateTime: def.Kind = TFireBirdFieldKind::DateTime; break;
    case QMetaType::QDate: def.Kind = TFireBirdFieldKind::Date; break;
    case QMetaType::QTime: def.Kind = TFireBirdFieldKind::Time; break;
    case QMetaType::Bool: def.Kind = TFireBirdFieldKind::Boolean; break;
    default: def.Kind = TFireBirdFieldKind::Other; break;
    }
    // Other kinds keep the byte length, which OrvoFieldDefOf needs to tell a two-byte SMALLINT
    // from an INTEGER.
    if (def.Kind != TFireBirdFieldKind::Text && def.Kind != TFireBirdFieldKind::FixedText) def.Size = f.length();
    def.Precision = f.precision();
    return def;
}

// Gives the shortest digits that read back as the same number, with a point as decimal sign
// whatever the system locale, so 0.1 stays "0.1".
QString NumberText(double v) {
    if (std::isnan(v) || std::isinf(v)) return QString::number(v);
    return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest);
}

// ---- parameter values ---------------------------------------------------------------
//
// The driver turns a text bound to a number or date parameter into 0 or 1858-11-17
// when it cannot read it. The parameters' types are asked of the prepared statement,
// and such texts are converted here, or refused with a message.

QDateTime ParseDateTime(const QString& text, bool* ok) {
    static const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                          "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    // The fixed forms are tried before the month-name form and the first that fits wins. When none
    // fits, ok is false and the result is an invalid date.
    const QString t = text.trimmed();
    *ok = true;
    for (const char* f : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm",
                          "yyyy/MM/dd HH:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid()) return d;
    }
    for (const char* f : {"yyyy-MM-dd", "yyyy-M-d", "yyyy/MM/dd", "yyyy/M/d"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        // A date without a time counts as the start of that day.
        if (d.isValid()) return d.startOfDay();
    }
    // The program's own form: year, English month name (or its first three letters), day.
    static const QRegularExpression named(
        QStringLiteral("^(\\d{1,4})-([A-Za-z]+)-(\\d{1,2})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = named.match(t);
    if (m.hasMatch()) {
        const QString month = m.captured(2).toUpper();
        for (int i = 0; i < 12; ++i) {
            const QString full = QLatin1String(kMonths[i]);
            // Accepts the full name or exactly three letters in any case: "Mar" and "MARCH" match,
            // "Ma" does not. "2015-March-5 8:30" gives 2015-03-05 08:30:00.
            if (month == full || (month.size() == 3 && full.startsWith(month))) {
                const QDate d(m.captured(1).toInt(), i + 1, m.captured(3).toInt());
                const QTime time(m.captured(4).isEmpty() ? 0 : m.captured(4).toInt(),
                                 m.captured(5).isEmpty() ? 0 : m.captured(5).toInt(),
                                 m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
                // The pattern lets a day such as 2015-Feb-30 through; the validity test catches
                // it, and the text is then refused.
                if (d.isValid() && time.isValid()) return QDateTime(d, time);
            }
        }
    }
    *ok = false;
    return {};
}

QVariant ConvertParam(const QVariant& value, int sqlType, int scale, int index) {
    // Values that already have a type, and nulls, are left to the driver.
    if (value.isNull() || value.metaType().id() != QMetaType::QString) return value;
    const QString text = value.toString();
    auto refuse = [&](const char* what) {
        return EFireBirdError(
            QStringLiteral("第%1个参数 '%2' 不是有效的%3").arg(index + 1).arg(text.left(100), QString::fromUtf8(what)));
    };
    switch (sqlType) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        bool ok = false;
        // Whole-number columns are first read as integers, because a double holds only about 15 to
        // 17 digits and would change large 64-bit keys.
        if (scale == 0) {
            const qlonglong v = text.trimmed().toLongLong(&ok);
            if (ok) return v;
        }
        const double d = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok) throw refuse("数字");
        // A whole-number column gets the nearest integer, with halves going to the even one in the
        // default rounding mode: "12.7" binds 13 and "2.5" binds 2. A NUMERIC column, whose scale
        // is not 0, gets 12.7 unchanged.
        return scale == 0 ? QVariant(static_cast<qlonglong>(std::nearbyint(d))) : QVariant(d);
    }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        bool ok = false;
        const double d = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok) throw refuse("数字");
        return d;
    }
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE: {
        bool ok = false;
        const QDateTime d = ParseDateTime(text, &ok);
        if (!ok) throw refuse("日期");
        // A DATE column takes the day alone, so a time in the text is dropped.
        return sqlType == SQL_TYPE_DATE ? QVariant(d.date()) : QVariant(d);
    }
    case SQL_TYPE_TIME: {
        for (const char* f : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"}) {
            const QTime t = QTime::fromString(text.trimmed(), QLatin1String(f));
            if (t.isValid()) return t;
        }
        throw refuse("时间");
    }
    // CHAR, VARCHAR, blob and other parameters take the text as it is.
    default: return value;
    }
}

// The blob sub-types of the result columns, asked of the prepared statement (the
// driver's record does not tell a text blob from a binary one).
void DescribeBlobSubTypes(const QSqlQuery& q, std::vector<TFireBirdFieldDef>& fields) {
    // Results without a blob need no extra call to the client library.
    bool blobSeen = false;
    for (const TFireBirdFieldDef& f : fields) blobSeen = blobSeen || f.Kind == TFireBirdFieldKind::Blob;
    if (!blobSeen) return;
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    // The handle is used only when the driver really holds a Firebird statement; otherwise the
    // sub-types keep their defaults.
    if (!h.isValid() || h.metaType() != QMetaType::fromType<isc_stmt_handle>()) return;
    isc_stmt_handle stmt = h.value<isc_stmt_handle>();
    if (!stmt) return;
    const int n = static_cast<int>(fields.size());
    // XSQLDA is a C structure with a trailing array, so it is allocated by size for n columns. It
    // is zeroed, and the unique_ptr frees it on each way out.
    std::unique_ptr<XSQLDA, decltype(&std::free)> da(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n))),
                                                     &std::free);
    if (!da) return;
    da->version = SQLDA_VERSION1;
    da->sqln = static_cast<ISC_SHORT>(n);
    ISC_STATUS_ARRAY status{};
    // Columns are matched by position, so a different count means the description cannot be used.
    if (isc_dsql_describe(status, &stmt, SQL_DIALECT_V6, da.get()) || da->sqld != n) return;
    // The lowest bit of sqltype only says that the column may be null, so it is masked off before
    // comparing.
    for (int i = 0; i < n; ++i)
        if ((da->sqlvar[i].sqltype & ~1) == SQL_BLOB) fields[static_cast<size_t>(i)].SubType = da->sqlvar[i].sqlsubtype;
}

// Must run after prepare, which makes the statement handle, and before the values are bound. If
// the description cannot be had, the values stay as they were.
void ConvertParams(QSqlQuery& q, QVariantList& values) {
    bool textSeen = false;
    for (const QVariant& v : values) textSeen = textSeen || v.metaType().id() == QMetaType::QString;
    if (!textSeen) return;
    const QVariant h = q.result() ? q.result()->handle() : QVariant();
    if (!h.isValid() || h.metaType() != QMetaType::fromType<isc_stmt_handle>()) return;
    isc_stmt_handle stmt = h.value<isc_stmt_handle>();
    if (!stmt) return;
    const int n = static_cast<int>(values.size());
    // The structure has room for at least one entry, even when there are no values.
    std::unique_ptr<XSQLDA, decltype(&std::free)> da(static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n > 0 ? n : 1))),
                                                     &std::free);
    if (!da) return;
    da->version = SQLDA_VERSION1;
    da->sqln = static_cast<ISC_SHORT>(n > 0 ? n : 1);
    ISC_STATUS_ARRAY status{};
    // sqld above sqln means the statement has more parameters than were described here, so nothing
    // is converted.
    if (isc_dsql_describe_bind(status, &stmt, SQL_DIALECT_V6, da.get()) || da->sqld > da->sqln) return;
    // The nullable bit is masked off so that ConvertParam can compare plain type numbers.
    for (int i = 0; i < da->sqld && i < n; ++i)
        values[i] = ConvertParam(values.at(i), da->sqlvar[i].sqltype & ~1, da->sqlvar[i].sqlscale, i);
}

}  // namespace

// Translates a column description into the field types of the Orvo side. Size carries characters
// for text and decimals for scaled numbers; the other kinds leave it at its default.
TOrvoFieldDef OrvoFieldDefOf(const TFireBirdFieldDef& def) {
    TOrvoFieldDef out;
    out.Name = def.Name;
    switch (def.Kind) {
    // Size is the byte length here, 2 for SMALLINT and 4 for INTEGER.
    case TFireBirdFieldKind::Integer: out.DataType = def.Size == 2 ? ftSmallint : ftInteger; break;
    case TFireBirdFieldKind::Int64: out.DataType = ftLargeint; break;
    case TFireBirdFieldKind::Float:
        // A scaled integer (NUMERIC, DECIMAL) has decimals; the floating types have none.
        if (def.Scale > 0) {
            // Up to four decimals go to ftBCD, more to ftFMTBcd: NUMERIC(10,2) becomes ftBCD with
            // size 2, NUMERIC(18,6) becomes ftFMTBcd with size 6.
            out.DataType = def.Scale <= 4 ? ftBCD : ftFMTBcd;
            out.Size = def.Scale;
        } else {
            out.DataType = ftFloat;
        }
        break;
    case TFireBirdFieldKind::Text:
    case TFireBirdFieldKind::FixedText:
        out.DataType = ftWideString;
        out.Size = def.Size;
        break;
    // Sub-type 1 is Firebird's text blob; the others stay bytes.
    case TFireBirdFieldKind::Blob: out.DataType = def.SubType == 1 ? ftWideMemo : ftBlob; break;
    case TFireBirdFieldKind::DateTime: out.DataType = ftDateTime; break;
    case TFireBirdFieldKind::Date: out.DataType = ftDate; break;
    case TFireBirdFieldKind::Time: out.DataType = ftTime; break;
    case TFireBirdFieldKind::Boolean: out.DataType = ftBoolean; break;
    case TFireBirdFieldKind::Other: out.DataType = ftVariant; break;
    }
    return out;
}

// ---- TFireBirdField --------------------------------------------------------------

const QString& TFireBirdField::FieldName() const { return Def().Name; }
// A field holds just its query and a column number. It therefore follows the cursor from row to
// row, and it must not be used after the query is gone.
const TFireBirdFieldDef& TFireBirdField::Def() const { return query_->FieldDef(column_); }

QVariant TFireBirdField::Value() const {
    // Without a current row the value is null, so the readers below answer empty, zero or false
    // instead of raising.
    if (query_->RecNo() < 0) return {};
    return query_->Value(query_->RecNo(), column_);
}

bool TFireBirdField::IsNull() const { return Value().isNull(); }

// Null and empty text both give an empty string; callers that must tell them apart use IsNull.
QString TFireBirdField::AsString() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    switch (v.metaType().id()) {
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    case QMetaType::Double:
    case QMetaType::Float: return NumberText(v.toDouble());
    // Milliseconds are left out of the text.
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

qint64 TFireBirdField::AsInt64() const {
    const QVariant v = Value();
    if (v.isNull()) return 0;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULongLong: return v.toLongLong();
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        // Fractions are rounded to the nearest integer, so 7.6 reads as 8.
        const double d = std::nearbyint(v.toDouble());
        // Casting a double outside the 64-bit range is undefined in C++. The limit 9.2e18 lies
        // just inside 2^63, about 9.223e18, and larger values end in the exception below.
        if (std::isnan(d) || d < -9.2e18 || d > 9.2e18) break;
        return static_cast<qint64>(d);
    }
    default: {
        bool ok = false;
        // Text must be a whole number apart from blanks around it: " 42 " gives 42, while "42.0"
        // is refused although the double 42.0 is accepted.
        const qint64 r = AsString().trimmed().toLongLong(&ok);
        if (ok) return r;
        break;
    }
    }
    throw EFireBirdError(QStringLiteral("'%1' 不是有效的整数 (%2)").arg(AsString(), FieldName()));
}

int TFireBirdField::AsInteger() const {
    const qint64 v = AsInt64();
    // Raises instead of cutting off the upper bits of a 64-bit value.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EFireBirdError(QStringLiteral("%1 超出整数范围 (%2)").arg(v).arg(FieldName()));
    return static_cast<int>(v);
}

double TFireBirdField::AsFloat() const {
    const QVariant v = Value();
    if (v.isNull()) return 0;
    switch (v.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        // Text is read with a decimal point whatever the system locale; null gave 0 above, but
        // empty text raises.
        const double d = QLocale::c().toDouble(AsString().trimmed(), &ok);
        if (ok) return d;
        throw EFireBirdError(QStringLiteral("'%1' 不是有效的数字 (%2)").arg(AsString(), FieldName()));
    }
    default: return v.toDouble();
    }
}

bool TFireBirdField::AsBoolean() const {
    const QVariant v = Value();
    if (v.isNull()) return false;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    // Kinds other than Boolean count as true when their integer value is not 0, so text that is no
    // number raises.
    return AsInt64() != 0;
}

QDateTime TFireBirdField::AsDateTime() const {
    const QVariant v = Value();
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return v.toDate().startOfDay();
    default: return v.toDateTime();
    }
}

QByteArray TFireBirdField::AsBytes() const {
    const QVariant v = Value();
    if (v.metaType().id() == QMetaType::QByteArray) return v.toByteArray();
    // Values that are not bytes give the UTF-8 form of AsString.
    return AsString().toUtf8();
}

// ---- TFireBirdQuery --------------------------------------------------------------

TFireBirdQuery::TFireBirdQuery(TFireBirdConnect* database, TFireBirdTransaction* transaction)
    : database_(database), transaction_(transaction) {}

TFireBirdQuery::~TFireBirdQuery() {
    // No events from a query that is going away.
    AfterClose = nullptr;
    AfterScroll = nullptr;
}

void TFireBirdQuery::SetSql(const QString& text) {
    sql_ = text;
    // Parameters belong to one text, so they have to be added after SetSql, not before.
    ClearParams();
}

void TFireBirdQuery::ClearParams() {
    positional_.clear();
    named_.clear();
}

void TFireBirdQuery::AddParam(const QVariant& value) { positional_.append(value); }
void TFireBirdQuery::AddParams(const QVariantList& values) { positional_.append(values); }

void TFireBirdQuery::SetParam(const QString& name, const QVariant& value) {
    // ":Id", "Id" and "ID" name the same parameter; setting it again replaces the value.
    QString key = name.trimmed();
    if (key.startsWith(':')) key.remove(0, 1);
    for (auto it = named_.begin(); it != named_.end(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0) {
            it.value() = value;
            return;
        }
    named_.insert(key, value);
}

void TFireBirdQuery::SetParams(const QVariantMap& values) {
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) SetParam(it.key(), it.value());
}

// Does the work for OpenQuery (keepRows true) and ExecQuery (false). Both close the query first,
// so the result fields start out empty here.
void TFireBirdQuery::Run(bool keepRows) {
    if (!database_ || !database_->Connected()) throw EFireBirdError(QStringLiteral("数据库没有打开"));
    if (sql_.trimmed().isEmpty()) throw EFireBirdError(QStringLiteral("SQL 语句为空"));
    // A commit ends the transaction, and the next statement needs a running one.
    if (transaction_) transaction_->EnsureStarted();

    // The statement lives either in local, freed on return, or in kept_, which outlasts the call;
    // statement points to whichever is used.
    std::optional<QSqlQuery> local;
    QSqlQuery* statement = nullptr;
    bool ok;
    if (HasParams()) {
        QVariantList values;
        const QString text = ToPositional(sql_, positional_, named_, values);
        // Compares the text after conversion. A loop that changes only the values prepares once
        // and then just binds and executes.
        if (keepPrepared_ && kept_ && keptText_ == text) {
            statement = kept_.get();
            ok = true;
        } else {
            if (keepPrepared_) {
                kept_ = std::make_unique<QSqlQuery>(database_->Database());
                statement = kept_.get();
            } else {
                statement = &local.emplace(database_->Database());
            }
            // The rows are copied into cells_ below, so the driver need not buffer them for moving
            // backwards.
            statement->setForwardOnly(true);
            ok = statement->prepare(text);
            // The text is remembered only after a successful prepare, so a statement that failed
            // to prepare is not taken for a usable one next time.
            keptText_ = ok && keepPrepared_ ? text : QString();
        }
        if (ok) {
            ConvertParams(*statement, values);
            for (int i = 0; i < values.size(); ++i) statement->bindValue(i, values.at(i));
            ok = statement->exec();
        }
    } else {
        // This branch does not scan the text, so colon names in a procedure or trigger body reach
        // the engine as written.
        statement = &local.emplace(database_->Database());
        statement->setForwardOnly(true);
        ok = statement->exec(sql_);
    }
    QSqlQuery& q = *statement;
    if (!ok) throw EFireBirdError(DriverMessage(q.lastError()));
    // The driver counts rows only for data statements (and warns for others).
    static const QRegularExpression dml(QStringLiteral("^\\s*(insert|update|delete|merge)\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    // -1 stands for "not counted": selects, schema statements and texts that begin with something
    // else, such as a comment.
    rowsAffected_ = dml.match(sql_).hasMatch() ? q.numRowsAffected() : -1;
    // The driver also calls a procedure call a select; without output columns there
    // is nothing to fetch (and fetching would fail inside the driver).
    if (!q.isSelect() || q.record().isEmpty()) return;
    if (!keepRows) {
        // A select run as a statement still fetches its first row, so that what the
        // row computes (a generator step, a context variable) happens.
        if (!q.next() && q.lastError().isValid()) throw EFireBirdError(DriverMessage(q.lastError()));
        return;
    }

    const QSqlRecord record = q.record();
    std::vector<TFireBirdFieldDef> fields;
    fields.reserve(static_cast<size_t>(record.count()));
    for (int i = 0; i < record.count(); ++i) fields.push_back(MakeDef(record.field(i)));
    DescribeBlobSubTypes(q, fields);
    std::vector<QVariant> cells;
    const int columns = record.count();
    int rows = 0;
    while (q.next()) {
        for (int c = 0; c < columns; ++c) {
            QVariant v = q.value(c);
            const TFireBirdFieldDef& def = fields[static_cast<size_t>(c)];
            // The driver pads CHAR values to their byte length: cut them back to the
            // declared number of characters.
            if (def.Kind == TFireBirdFieldKind::FixedText && def.Size > 0 && !v.isNull()) {
                QString s = v.toString();
                if (s.size() > def.Size) {
                    s.truncate(def.Size);
                    v = s;
                }
            }
            // Cells lie row after row in one array; Value and VisitSourceRows compute positions
            // from that order.
            cells.push_back(std::move(v));
        }
        ++rows;
    }
    // next() answers false at the end and on an error alike, so the error has to be asked for
    // separately.
    if (q.lastError().isValid()) throw EFireBirdError(DriverMessage(q.lastError()));
    // The result is stored after the last row has arrived, so a failure midway leaves no partial
    // rows behind.
    fields_ = std::move(fields);
    cells_ = std::move(cells);
    rowCount_ = rows;
}

void TFireBirdQuery::SetKeepPrepared(bool keep) {
    keepPrepared_ = keep;
    // Turning it off frees the prepared statement at once.
    if (!keep) {
        kept_.reset();
        keptText_.clear();
    }
}

bool TFireBirdQuery::OpenQuery() {
    // Closing first drops the old rows and raises AfterClose if the query was open. An exception
    // from Run then leaves it closed.
    CloseQuery();
    Run(true);
    active_ = true;
    row_ = rowCount_ > 0 ? 0 : -1;
    bof_ = true;
    eof_ = rowCount_ == 0;
    // AfterOpen comes before the first AfterScroll, and both already see the first row, or no row
    // when the result is empty.
    if (AfterOpen) AfterOpen(*this);
    Scrolled();
    return true;
}

void TFireBirdQuery::ExecQuery() {
    CloseQuery();
    Run(false);
}

void TFireBirdQuery::CloseQuery() {
    // AfterClose runs while the query still counts as open, so a handler can read the last row.
    // The SQL text and parameters are kept for another open.
    if (active_ && AfterClose) AfterClose(*this);
    active_ = false;
    fields_.clear();
    cells_.clear();
    rowCount_ = 0;
    row_ = -1;
    bof_ = eof_ = true;
}

// Announces a new position, unless the query is closed or its controls are disabled.
void TFireBirdQuery::Scrolled() {
    if (active_ && !ControlsDisabled() && AfterScroll) AfterScroll(*this);
}

void TFireBirdQuery::First() {
    if (!active_) return;
    row_ = rowCount_ > 0 ? 0 : -1;
    bof_ = true;
    eof_ = rowCount_ == 0;
    Scrolled();
}

void TFireBirdQuery::Last() {
    if (!active_) return;
    // An empty result gives -1, the mark for no current row.
    row_ = rowCount_ - 1;
    bof_ = rowCount_ == 0;
    eof_ = true;
    Scrolled();
}

void TFireBirdQuery::Next() {
    if (!active_ || rowCount_ == 0) return;
    if (row_ + 1 < rowCount_) {
        ++row_;
        bof_ = eof_ = false;
        Scrolled();
    } else {
        // The end flag is set by trying to move past the last row, not by reaching it. With three
        // rows, the third Next stays on row 2, sets eof_ and raises no scroll event, so a loop
        // until the end visits each row once.
        eof_ = true;
    }
}

void TFireBirdQuery::Prior() {
    if (!active_ || rowCount_ == 0) return;
    if (row_ > 0) {
        --row_;
        bof_ = eof_ = false;
        Scrolled();
    } else {
        // The mirror of Next: the cursor stays on row 0 and only the flag changes.
        bof_ = true;
    }
}

bool TFireBirdQuery::MoveTo(int row) {
    if (!active_ || rowCount_ == 0) return false;
    const bool exists = row >= 0 && row < rowCount_;
    // A row outside the result is moved to the nearest one, and the answer is false: with five
    // rows, MoveTo(9) lands on row 4. ReopenAndLocate-style callers can thus stay near a lost
    // position.
    row_ = row < 0 ? 0 : (row >= rowCount_ ? rowCount_ - 1 : row);
    bof_ = eof_ = false;
    Scrolled();
    return exists;
}

void TFireBirdQuery::GotoBookmark(TBookmark bookmark) {
    if (!BookmarkValid(bookmark)) throw EFireBirdError(QStringLiteral("书签无效"));
    // A bookmark is used as a plain row number, so it has meaning only for the rows now loaded.
    MoveTo(bookmark);
}

QStringList TFireBirdQuery::FieldNames() const {
    QStringList names;
    for (const TFireBirdFieldDef& f : fields_) names << f.Name;
    return names;
}

int TFireBirdQuery::FieldIndex(const QString& name) const {
    const QString n = name.trimmed();
    // When a join returns two columns of one name, the first is found; the other can be reached by
    // its number.
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].Name.compare(n, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

TFireBirdField TFireBirdQuery::Field(int column) const {
    if (column < 0 || column >= FieldCount()) throw EFireBirdError(QStringLiteral("字段序号 %1 不存在").arg(column));
    return TFireBirdField(this, column);
}

TFireBirdField TFireBirdQuery::FieldByName(const QString& name) const {
    const int i = FieldIndex(name);
    if (i < 0) throw EFireBirdError(QStringLiteral("字段 '%1' 不存在").arg(name));
    return TFireBirdField(this, i);
}

TOrvoFieldDefs TFireBirdQuery::SourceFields() const {
    TOrvoFieldDefs defs;
    defs.reserve(static_cast<qsizetype>(fields_.size()));
    for (const TFireBirdFieldDef& f : fields_) defs.append(OrvoFieldDefOf(f));
    return defs;
}

// Passes the rows in order to visit until it answers false. The cursor does not move and no events
// are raised. The callback must not close or reopen this query, because the loop reads straight
// from its cell array.
void TFireBirdQuery::VisitSourceRows(const std::function<bool(const QVariantList&)>& visit) const {
    if (!active_) return;
    const size_t columns = fields_.size();
    // Worked out once per column, as the kinds do not change from row to row.
    std::vector<bool> textBlob(columns);
    for (size_t c = 0; c < columns; ++c)
        textBlob[c] = fields_[c].Kind == TFireBirdFieldKind::Blob && fields_[c].SubType == 1;
    // One list is refilled for each row, so a visitor that wants to keep a row has to copy it.
    QVariantList row;
    row.reserve(static_cast<qsizetype>(columns));
    for (int r = 0; r < rowCount_; ++r) {
        row.clear();
        // With three columns, row 2 starts at cell 6.
        const QVariant* cells = cells_.data() + static_cast<size_t>(r) * columns;
        for (size_t c = 0; c < columns; ++c) {
            const QVariant& v = cells[c];
            if (textBlob[c] && !v.isNull() && v.metaType().id() == QMetaType::QByteArray)
                row.append(QString::fromUtf8(v.toByteArray()));
            else
                row.append(v);
        }
        if (!visit(row)) return;
    }
}

QVariant TFireBirdQuery::Value(int row, int column) const {
    // A position outside the result answers a null value instead of raising, unlike Field, which
    // raises for a wrong column.
    if (row < 0 || row >= rowCount_ || column < 0 || column >= FieldCount()) return {};
    return cells_[static_cast<size_t>(row) * fields_.size() + static_cast<size_t>(column)];
}
